#pragma once

#include "Dayloom/Pendraview/PnUISingleViewGadget.h"

#include <array>

namespace dayloom {

class PnUIButton;

/// A row of up to three push buttons: the first at the leading edge, the other two at the trailing edge. A button
/// shows while it has a title that is not empty.
class PnUIThreeButtonGadget : public PnUISingleViewGadget {
public:
    using Title = std::optional<std::string>;
    using Titles = std::vector<std::string>;

    void init(const Ref<PnViewController>& viewController);

    virtual Title firstButtonTitle() const { return std::nullopt; }
    virtual Title secondButtonTitle() const { return std::nullopt; }
    virtual Title thirdButtonTitle() const { return std::nullopt; }
    /// Every title that the button may come to have, so that the row can ask for enough room.
    virtual Titles firstButtonTitles() const { return {}; }
    virtual Titles secondButtonTitles() const { return {}; }
    virtual Titles thirdButtonTitles() const { return {}; }
    virtual void firstButtonClicked() {}
    virtual void secondButtonClicked() {}
    virtual void thirdButtonClicked() {}

    const Ref<PnUIButton>& firstButton() const { return _buttons[0]; }
    const Ref<PnUIButton>& secondButton() const { return _buttons[1]; }
    const Ref<PnUIButton>& thirdButton() const { return _buttons[2]; }
    void updateButtons();
    /// The first of the widest.
    static Title longestStringFromArray(const Titles& titles);

    Ref<UxView> control() const override { return _control; }
    void updateWithChanges(const PnChangeSummary* changes) override;
    void updateConstraints() override;
    bool needsExpansion() const override { return false; }
    double preferredWidth() const override;

private:
    Ref<PnUIButton> _buttonWithTitle(const Title& title) const;
    UxLayoutConstraints _constraintsForShownButtons() const;

    Ref<UxView> _control;
    std::array<Ref<PnUIButton>, 3> _buttons;
    UxLayoutConstraints _buttonConstraints;
};

/// The one button that commits a reminder or a calendar.
class PnUIDoneButtonGadget : public PnUIThreeButtonGadget {
public:
    std::optional<PnChangeSummary> interestedChangeKeys() const override { return PnChangeSummary(); }
    bool shouldDisplay() const override { return true; }
    Title thirdButtonTitle() const override;
    void thirdButtonClicked() override;
};

}
