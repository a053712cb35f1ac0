#pragma once

#include "Dayloom/Pendraview/PnUIThreeButtonGadget.h"
#include "basework/UxFormat.h"

namespace dayloom {

/// The buttons for an event's uncommitted edits: one that sends or applies them, one that takes them back, and one
/// that has the host show the event.
class PnUISendRevertGadget : public PnUIThreeButtonGadget {
public:
    static std::string showTitle() { return localizedString("Show", {}, "iTIP"); }
    static std::string showOriginalTitle() { return localizedString("Show Original", {}, "iTIP"); }
    static std::string revertTitle() { return localizedString("Revert", {}, "iTIP"); }
    static std::string deleteTitle() { return localizedString("Delete", {}, "iTIP"); }
    static std::string replyTitle() { return localizedString("Reply", {}, "iTIP"); }
    static std::string sendTitle() { return localizedString("Send", {}, "iTIP"); }
    static std::string updateTitle() { return localizedString("Update", {}, "iTIP"); }
    static std::string applyTitle() { return localizedString("Apply", {}, "iTIP"); }
    static std::string proposeTitle() { return localizedString("Propose", {}, "iTIP"); }
    static std::string forwardTitle() { return localizedString("Forward", {}, "iTIP"); }
    static std::string cancelTitle() { return localizedString("Cancel", {}, "iTIP"); }

    bool shouldDisplay() const override;
    Title firstButtonTitle() const override;
    Title secondButtonTitle() const override { return _secondButton().title; }
    Title thirdButtonTitle() const override { return _thirdButton().title; }
    Titles firstButtonTitles() const override { return {showTitle(), showOriginalTitle()}; }
    Titles secondButtonTitles() const override { return {deleteTitle(), revertTitle()}; }
    Titles thirdButtonTitles() const override;
    void firstButtonClicked() override;
    void secondButtonClicked() override { _perform(_secondButton().action); }
    void thirdButtonClicked() override { _perform(_thirdButton().action); }

private:
    enum class Action { None, Commit, Revert, Delete, CancelProposal };
    /// Title and action are chosen together, so that a button always does what it says.
    struct Button {
        Title title;
        Action action = Action::None;
    };
    struct Offers;

    Offers _offers() const;
    Button _secondButton() const;
    Button _thirdButton() const;
    void _perform(Action action);
};

}
