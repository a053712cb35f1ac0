#pragma once

#include "Dayloom/PnUIEditingField.h"
#include "Dayloom/PnUITokenField.h"

namespace dayloom {

class PnUIGadget;
class PnUIPlusButton;
class PnViewController;
class UxProgressIndicator;

/// The token field and the editing line below it, which the invitees and the sharees rows share, and what the
/// keyboard does in them.
struct PnUIPeopleTokenRow {
    /// The line in which new people are typed: the field, the spinner of a running search and the plus button.
    struct EditingLine {
        Ref<UxView> view;
        Ref<PnUIEditingField> field;
        Ref<UxProgressIndicator> progressIndicator;
        Ref<PnUIPlusButton> plusButton;
    };

    /// Tokens that are selected but not typed into, in the row's font, which the row's expansion governs.
    static Ref<PnUITokenField> makeTokenField(const Ref<PnUIGadget>& gadget, const Ref<PnViewController>& controller);
    /// The delegates are the row's; the plus button puts the keyboard into the field.
    static EditingLine makeEditingLine(const Ref<PnUIGadget>& gadget, const Ref<PnViewController>& controller,
        const std::string& placeholder, const std::string& plusButtonLabel, std::function<void()> plusAction);

    /// The last token, as Backspace in an empty field or Up select it.
    static void selectLastToken(PnUITokenField& field);
    /// Answers whether there was a token to select.
    static bool selectAllTokens(PnUITokenField& field);
    /// The plus button stands out while something is typed.
    static void editingTextDidChange(const EditingLine& line);
    /// The arrows move the selection from token to token, and from the last one into the editing field while the row
    /// is editable. Answers whether the command was taken; none for a command that is not an arrow.
    static std::optional<bool> moveSelection(
        PnUITokenField& field, PnUIEditingField& editingField, UxCommand command, UxRange selection, bool editable);
};

}
