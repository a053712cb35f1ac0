#include "paneforge/text/UxTextField.h"

#include "basework/UxFormatter.h"
#include "paneforge/text/TextLayoutPrivate.h"
#include "paneforge/views/UxClipView.h"
#include "paneforge/windows/UxApplication.h"
#include "paneforge/windows/UxWindow.h"

namespace dayloom {

void UxTextField::init(UxRect frame)
{
    UxControl::init(frame);
    cell()->setEditable(true);
    cell()->setBezeled(true);
    cell()->setDrawsBackground(true);
}

Ref<UxTextField> UxTextField::labelWithString(std::string text, UxFont font, UxColor color)
{
    auto label = make<UxTextField>();
    label->setTranslatesAutoresizingMaskIntoConstraints(false);
    label->setEditable(false);
    label->setBezeled(false);
    label->setDrawsBackground(false);
    label->setFont(font);
    label->setTextColor(color);
    label->cell()->setLineBreakMode(UxLineBreakMode::TruncatingTail);
    label->setContentHuggingPriority(UxLayoutPriorityDefaultLow + 1, UxLayoutOrientation::Horizontal);
    label->setStringValue(std::move(text));
    return label;
}

void UxTextField::setDelegate(Weak<UxTextFieldDelegate> delegate)
{
    _delegate = std::move(delegate);
}

void UxTextField::setEditable(bool editable)
{
    cell()->setEditable(editable);
    _endEditingIfInert();
}

void UxTextField::setSelectable(bool selectable)
{
    cell()->setSelectable(selectable);
    _endEditingIfInert();
}

void UxTextField::setPlaceholderString(std::string text)
{
    cell()->setPlaceholderAttributedString(UxAttributedString(std::move(text)));
}

void UxTextField::setPreferredMaxLayoutWidth(double width)
{
    if (std::exchange(_preferredMaxLayoutWidth, width) != width)
        invalidateIntrinsicContentSize();
}

void UxTextField::selectText()
{
    if (const auto window = this->window(); window && window->makeFirstResponder(this) && currentEditor())
        currentEditor()->setSelectedRange(currentEditor()->attributedString().wholeRange());
}

Ref<UxTextView> UxTextField::currentEditor() const
{
    return cell()->currentEditor();
}

void UxTextField::textDidBeginEditing(const UxTextNotification& notification)
{
    if (const auto delegate = this->delegate())
        delegate->controlTextDidBeginEditing(notification);
}

bool UxTextField::textViewShouldChangeTextInRange(UxTextView& textView, UxRange range, const std::string& replacement)
{
    const auto& formatter = this->formatter();
    if (!formatter)
        return true;
    std::string newEditingString;
    std::string errorDescription;
    return formatter->isPartialStringValid(
        replacingRange(textView.string(), range, replacement), &newEditingString, &errorDescription);
}

void UxTextField::textDidChange(const UxTextNotification& notification)
{
    cellDidChange(UxCell::Change::Size);
    if (const auto delegate = this->delegate())
        delegate->controlTextDidChange(notification);
}

void UxTextField::textDidEndEditing(const UxTextNotification& notification)
{
    if (!currentEditor())
        return;
    cell()->_endEditing();
    _editorClipView->setDocumentView(nullptr);
    std::exchange(_editorClipView, nullptr)->removeFromSuperview();
    setNeedsDisplay();

    if (notification.movement == UxTextMovement::Return)
        sendAction();
    if (const auto delegate = this->delegate())
        delegate->controlTextDidEndEditing(notification);
}

void UxTextField::textDidRequestMovement(UxTextMovement movement)
{
    const auto window = this->window();
    if (!window)
        return;
    if (movement == UxTextMovement::Tab)
        window->selectKeyViewFollowingView(*this);
    else if (movement == UxTextMovement::Backtab)
        window->selectKeyViewPrecedingView(*this);

    // Return goes on to the default button. With nowhere else to go, the keyboard stays.
    if (const auto* event = UxApplication::currentEvent(); event && movement == UxTextMovement::Return)
        Ref(window->contentView())->performKeyEquivalent(*event);
    if (window->firstResponder() == window && acceptsFirstResponder() && !isHiddenOrHasHiddenAncestor())
        _beginEditing();
}

bool UxTextField::textViewDoCommand(UxTextView& textView, UxCommand command)
{
    const auto delegate = this->delegate();
    return delegate && delegate->controlTextViewDoCommand(*this, textView, command);
}

UxSize UxTextField::intrinsicContentSize() const
{
    const bool wraps = cell()->wraps() && _preferredMaxLayoutWidth > 0;
    const auto insets = alignmentRectInsets();
    const double padding = insets.left + insets.right;
    auto size =
        cell()->cellSizeForBounds({0, 0, wraps ? _preferredMaxLayoutWidth + padding : UxUnlimited, UxUnlimited});
    size.width = isEditable() && (!wraps || stringValue().empty()) ? UxViewNoIntrinsicMetric : size.width - padding;
    return size;
}

UxEdgeInsets UxTextField::alignmentRectInsets() const
{
    // Without a frame around it, the text itself is what lines up with other views.
    const double inset = cell()->isBezeled() || cell()->isBordered() ? 0 : UxCell::textPadding;
    return {.left = inset, .right = inset};
}

void UxTextField::setFrameSize(UxSize size)
{
    UxControl::setFrameSize(size);
    if (_editorClipView)
        _editorClipView->setFrame(cell()->titleRectForBounds(bounds()));
}

UxBezierPath UxTextField::focusRingMask() const
{
    return cell()->isBezeled() ? UxBezierPath::withRoundedRect(bounds(), UxControlCornerRadius) : UxBezierPath();
}

Ref<UxView> UxTextField::hitTest(UxPoint point)
{
    // The field passes clicks on to its editor, also those on the bezel around it.
    const auto hit = UxControl::hitTest(point);
    return hit && hit == _editorClipView ? refTo(this) : hit;
}

bool UxTextField::takesFocusOnClick() const
{
    return acceptsFirstResponder();
}

bool UxTextField::acceptsFirstResponder() const
{
    return isEnabled() && isSelectable();
}

bool UxTextField::canBecomeKeyView() const
{
    return isEditable() && UxControl::canBecomeKeyView();
}

bool UxTextField::becomeFirstResponder()
{
    if (isEnabled() && isSelectable())
        _beginEditing();
    return true;
}

void UxTextField::mouseDown(const UxEvent& event)
{
    if (const auto editor = currentEditor())
        editor->mouseDown(event);
    else
        UxControl::mouseDown(event);
}

void UxTextField::mouseDragged(const UxEvent& event)
{
    if (const auto editor = currentEditor())
        editor->mouseDragged(event);
    else
        UxControl::mouseDragged(event);
}

void UxTextField::mouseUp(const UxEvent& event)
{
    if (const auto editor = currentEditor())
        editor->mouseUp(event);
    else
        UxControl::mouseUp(event);
}

void UxTextField::resetCursorRects()
{
    if (!acceptsFirstResponder())
        return;
    addCursorRect(bounds(), UxCursor::IBeam);
    if (currentEditor())
        return;
    const auto area = cell()->titleRectForBounds(bounds()).insetBy(UxCell::textPadding, 0);
    const auto& text = cell()->storedText();
    if (std::ranges::none_of(text.runs(), [](const auto& run) { return run.attributes.link.has_value(); }))
        return;
    // Only links in view can be pointed at, and a long text is not laid out further for them.
    auto& layout = cell()->textLayout();
    layout.setWidth(area.width);
    const auto visible = layout.rangeOfLinesIn(visibleRect().offsetBy(-area.x, -area.y), text.wholeRange());
    for (const auto& run : text.runs()) {
        const auto first = std::max(run.range.location, visible.location);
        const auto last = std::min(run.range.end(), visible.end());
        if (!run.attributes.link || first >= last)
            continue;
        for (const auto& rect : layout.rectsForRange({first, last - first}))
            addCursorRect(rect.offsetBy(area.x, area.y), UxCursor::PointingHand);
    }
}

bool UxTextField::accessibilityIsIgnored() const
{
    return !isEditable() && stringValue().empty();
}

bool UxTextField::accessibilityIsAttributeSettable(UxAccessibilityAttribute attribute) const
{
    return attribute == UxAccessibilityAttribute::Value && isEditable() && isEnabled();
}

bool UxTextField::accessibilitySetValue(const UxAccessibilityValue& value, UxAccessibilityAttribute attribute)
{
    const auto* text = std::get_if<std::string>(&value);
    if (!text || !accessibilityIsAttributeSettable(attribute))
        return false;
    selectText();
    const auto editor = currentEditor();
    if (editor)
        editor->insertText(*text);
    return editor != nullptr;
}

Ref<UxCell> UxTextField::makeCell() const
{
    return make<UxTextFieldCell>();
}

void UxTextField::_beginEditing()
{
    const auto window = this->window();
    if (!window)
        return;
    if (!currentEditor()) {
        const auto editor = cell()->fieldEditorForView(*this);
        editor->setDelegate(refTo(this));
        cell()->_beginEditing(editor);
        _editorClipView = make<UxClipView>(cell()->titleRectForBounds(bounds()));
        addSubview(_editorClipView);
        _editorClipView->setDocumentView(editor);
        editor->_fitToClipView();
        editor->setSelectedRange(editor->attributedString().wholeRange());
    }
    window->makeFirstResponder(currentEditor());
}

void UxTextField::_endEditingIfInert()
{
    if (const auto window = this->window(); window && currentEditor() && !isSelectable())
        window->makeFirstResponder(nullptr);
}

}
