/*
 * Builds and drives the two parts of a row of people: a field of tokens and a line for typing new
 * ones. The functions keep no state; the calling row holds the views, sets their delegates and
 * hands them back for each operation. Keyboard handling works on a selection in token positions
 * and either selects a neighbouring token, gives the focus to the typing field, or reports that
 * nothing was done.
 */
#include "Dayloom/people/PnUIPeopleTokenRow.h"

#include "Dayloom/DlmAutoLayout.h"
#include "Dayloom/Pendraview/PnUIGadget.h"
#include "Dayloom/Pendraview/PnViewController.h"
#include "Dayloom/PnUIPlusButton.h"
#include "basework/UxFormat.h"
#include "paneforge/controls/UxButtonCell.h"
#include "paneforge/controls/UxProgressIndicator.h"
#include "paneforge/windows/UxWindow.h"

namespace dayloom {

Ref<PnUITokenField> PnUIPeopleTokenRow::makeTokenField(
    const Ref<PnUIGadget>& gadget, const Ref<PnViewController>& controller)
{
    const auto field = make<PnUITokenField>();
    field->setIsInsideExpandableContainer(true);
    field->registerForDraggedTypes({});
    field->setTokenTextColor(PnUIInspectorContext::contentTextColor());
    field->setFont(controller->gadgetFont());
    field->setEditable(false);
    field->setSelectable(true);
    field->setDrawsBackground(false);
    field->setBordered(false);
    field->setBezeled(false);
    field->setGadget(gadget);
    field->setContentCompressionResistancePriority(1000, UxLayoutOrientation::Vertical);
    field->setAlignment(UxTextAlignment::Natural);
    return field;
}

PnUIPeopleTokenRow::EditingLine PnUIPeopleTokenRow::makeEditingLine(const Ref<PnUIGadget>& gadget,
    const Ref<PnViewController>& controller, const std::string& placeholder, const std::string& plusButtonLabel,
    std::function<void()> plusAction)
{
    // The initializers follow the order of the members of EditingLine: view, field, spinner, plus
    // button.
    EditingLine line{make<UxView>(), make<PnUIEditingField>(std::static_pointer_cast<PnUIGadgetContext>(gadget)),
        make<UxProgressIndicator>(), make<PnUIPlusButton>()};
    const auto& field = line.field;
    field->setEditable(true);
    field->setSelectable(true);
    field->setDrawsBackground(false);
    field->setBordered(false);
    field->setBezeled(false);
    field->setFocusRingType(UxFocusRingType::None);
    field->setFont(controller->gadgetFont());
    field->setTextColor(PnUIInspectorContext::contentTextColor());
    field->setAlignment(UxTextAlignment::Natural);
    field->setStringValue({});
    auto attributes = controller->placeholderTextAttributes();
    attributes.font = controller->gadgetFont();
    field->cell()->setPlaceholderAttributedString(UxAttributedString(placeholder, attributes));

    line.progressIndicator->setControlSize(UxControlSize::Small);
    line.progressIndicator->setDisplayedWhenStopped(false);
    line.progressIndicator->setHidden(true);
    line.plusButton->setAction(std::move(plusAction));
    line.plusButton->setAccessibilityLabel(plusButtonLabel);

    for (const auto& view : std::vector<Ref<UxView>>{line.plusButton, field, line.progressIndicator}) {
        // Has to be off before the constraints below are installed, or those made from the
        // autoresizing mask would conflict with them.
        view->setTranslatesAutoresizingMaskIntoConstraints(false);
        line.view->addSubview(view);
    }
    const UxLayoutViews views{
        {"_editingField", field}, {"_progressIndicator", line.progressIndicator}, {"_plusButton", line.plusButton}};
    const UxLayoutMetrics metrics{
        {"plusButtonMarginLeft", 10}, {"progressIndicatorWidth", 18}, {"progressIndicatorHeight", 18}};
    // None of these formats ties the leading edge of the field. Where it starts depends on whether
    // the plus button shows, so the row adds that constraint itself, as the sharees row does in
    // updateConstraints.
    for (const auto* format : {"H:[_editingField]-(2)-[_progressIndicator(progressIndicatorWidth)]|",
             "V:[_progressIndicator(progressIndicatorHeight)]", "V:|[_editingField]|",
             "H:|-(plusButtonMarginLeft)-[_plusButton]"})
        DlmAutoLayout::installConstraintsWithVisualFormat(format, views, metrics);
    DlmAutoLayout::requireIntrinsicSizeForView(field);
    // Set after the call above, so that they have the last word horizontally: the field stretches
    // and shrinks with the row instead of insisting on the width of its text.
    field->setContentHuggingPriority(UxLayoutPriorityDefaultLow, UxLayoutOrientation::Horizontal);
    field->setContentCompressionResistancePriority(UxLayoutPriorityDefaultLow, UxLayoutOrientation::Horizontal);
    DlmAutoLayout::alignView(line.progressIndicator, field, UxLayoutAttribute::CenterY);
    DlmAutoLayout::alignView(line.plusButton, field, UxLayoutAttribute::CenterY);
    return line;
}

void PnUIPeopleTokenRow::fitTokenFieldToWidth(PnUITokenField& field, double width)
{
    // The height offered is practically unlimited, so the width alone decides how the tokens wrap,
    // and the cell answers with the height they then need.
    const auto size = field.cell()->cellSizeForBounds({0, 0, width, 3.4e38});
    field.setIntrinsicContentSize({width, size.height});
    field.invalidateIntrinsicContentSize();
}

void PnUIPeopleTokenRow::selectLastToken(PnUITokenField& field)
{
    if (const auto count = field.numberOfTokens())
        field.selectTokensInRange({count - 1, 1});
}

bool PnUIPeopleTokenRow::selectAllTokens(PnUITokenField& field)
{
    const auto count = field.numberOfTokens();
    if (count == 0)
        return false;
    field.selectTokensInRange({0, count});
    return true;
}

void PnUIPeopleTokenRow::editingTextDidChange(const EditingLine& line)
{
    line.plusButton->cell()->setShowsHighlight(!line.field->stringValue().empty());
}

std::optional<bool> PnUIPeopleTokenRow::moveSelection(
    PnUITokenField& field, PnUIEditingField& editingField, UxCommand command, UxRange selection, bool editable)
{
    switch (command) {
    case UxCommand::MoveUp:
    case UxCommand::MoveLeft:
        if (selection.location == 0)
            return false;
        // Counts from the start of the selection, so several selected tokens shrink to the one
        // before them: {2, 3} becomes {1, 1}.
        field.selectTokensInRange({selection.location - 1, 1});
        return true;
    case UxCommand::MoveDown:
    case UxCommand::MoveRight: {
        // Signed, so that an empty field does not wrap around.
        const auto end = static_cast<std::ptrdiff_t>(selection.end());
        const auto count = static_cast<std::ptrdiff_t>(field.numberOfTokens());
        // The end of the selection is the position of the token after it. With three tokens, {0,
        // 1} ends at 1 and moves on to {1, 1}, while {2, 1} ends at 3, which equals the count, and
        // leads into the editing field.
        if (end < count) {
            field.selectTokensInRange({static_cast<std::size_t>(end), 1});
            return true;
        }
        const auto window = field.window();
        if (end == count && editable && window) {
            window->makeFirstResponder(refTo(&editingField));
            return true;
        }
        return false;
    }
    default: return std::nullopt;
    }
}

}
