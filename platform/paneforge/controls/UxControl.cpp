/*
 * Connects a view to the cell that holds its value and look. Setters forward to the cell, the cell
 * reports back through cellDidChange, and that schedules drawing and, for a Size change, new
 * layout. Since nearly everything here uses the cell without a null check, init must run before
 * the control is used.
 */
#include "paneforge/controls/UxControl.h"

#include "paneforge/windows/UxWindow.h"

namespace dayloom {

void UxControl::init(UxRect frame)
{
    UxView::init(frame);
    setContentHuggingPriority(UxLayoutPriorityDefaultHigh, UxLayoutOrientation::Vertical);
    // makeCell is virtual, so a subclass supplies its own cell here; a call from a constructor
    // would not reach the override.
    setCell(makeCell());
}

void UxControl::setCell(Ref<UxCell> cell)
{
    UxAssert(cell != nullptr, "A control needs a cell");
    _cell = std::move(cell);
    // The cell must know its view before it can report changes. The notice below then has the
    // control measured for the new content.
    _cell->setControlView(this);
    cellDidChange(UxCell::Change::Size);
}

void UxControl::setAction(std::function<void()> action)
{
    _action = std::move(action);
}

bool UxControl::sendAction()
{
    // The action may replace itself, or release the control.
    const auto self = refTo(this);
    // The copy keeps the running function alive if the action is replaced meanwhile, and the
    // answer refers to the action that ran.
    const auto action = _action;
    if (action)
        action();
    return action != nullptr;
}

void UxControl::setStringValue(std::string text)
{
    _cell->setStringValue(std::move(text));
}

void UxControl::setAttributedStringValue(UxAttributedString text)
{
    _cell->setAttributedStringValue(std::move(text));
}

void UxControl::setFont(const UxFont& font)
{
    _cell->setFont(font);
}

void UxControl::setEnabled(bool enabled)
{
    _cell->setEnabled(enabled);
    // While text is edited the focus may lie with the field editor instead of the control, so both
    // are checked.
    if (!enabled && (isFirstResponder() || currentEditor()) && window())
        window()->makeFirstResponder(nullptr);
}

Ref<UxTextView> UxControl::currentEditor() const
{
    return nullptr;
}

void UxControl::sizeToFit()
{
    setFrameSize(_cell->cellSize());
}

void UxControl::cellDidChange(UxCell::Change change)
{
    if (change == UxCell::Change::Size)
        invalidateIntrinsicContentSize();
    setNeedsDisplay();
}

UxSize UxControl::intrinsicContentSize() const
{
    // Layout works with alignment rectangles, so the insets come off the cell's size. The baseline
    // offsets below lose them too: a baseline at 15 with a top inset of 2 is reported as 13.
    return alignmentRectForFrame(UxRect::withSize(_cell->cellSize())).size();
}

double UxControl::firstBaselineOffsetFromTop() const
{
    return _cell->firstBaselineOffsetFromTop() - alignmentRectInsets().top;
}

double UxControl::lastBaselineOffsetFromBottom() const
{
    return _cell->lastBaselineOffsetFromBottom() - alignmentRectInsets().bottom;
}

void UxControl::drawRect(UxGraphicsContext& context, UxRect)
{
    _cell->drawWithFrame(context, bounds(), *this);
}

bool UxControl::takesFocusOnClick() const
{
    return false;
}

void UxControl::mouseEntered(const UxEvent& event)
{
    _cell->mouseEntered(event);
}

void UxControl::mouseExited(const UxEvent& event)
{
    _cell->mouseExited(event);
}

bool UxControl::accessibilityIsIgnored() const
{
    return false;
}

UxAccessibilityValue UxControl::accessibilityAttributeValue(UxAccessibilityAttribute attribute)
{
    switch (attribute) {
    case UxAccessibilityAttribute::Role:
    case UxAccessibilityAttribute::Title:
    case UxAccessibilityAttribute::Value:
    case UxAccessibilityAttribute::Placeholder:
    case UxAccessibilityAttribute::Enabled: return _cell->accessibilityAttributeValue(attribute);
    case UxAccessibilityAttribute::Focused: return isFirstResponder() || currentEditor();
    // Position and size must come from the view, because the cell asks its view for them in turn.
    default: return UxView::accessibilityAttributeValue(attribute);
    }
}

Ref<UxCell> UxControl::makeCell() const
{
    return make<UxCell>();
}

}
