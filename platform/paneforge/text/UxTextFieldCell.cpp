#include "paneforge/text/UxTextFieldCell.h"

#include "basework/UxQueue.h"
#include "paneforge/drawing/UxGraphicsContext.h"
#include "paneforge/text/TextViewPrivate.h"

namespace dayloom {

void UxTextFieldCell::init(std::string text)
{
    UxCell::init(std::move(text));
}

void UxTextFieldCell::setTextColor(const UxColor& color)
{
    setProperty(_textColor, color, Change::Looks);
}

void UxTextFieldCell::setBackgroundColor(const UxColor& color)
{
    setProperty(_backgroundColor, color, Change::Looks);
}

void UxTextFieldCell::setDrawsBackground(bool drawsBackground)
{
    setProperty(_drawsBackground, drawsBackground, Change::Looks);
}

void UxTextFieldCell::setPlaceholderAttributedString(UxAttributedString placeholder)
{
    setProperty(_placeholder, std::move(placeholder), Change::Size);
}

Ref<UxTextView> UxTextFieldCell::fieldEditorForView(UxView&)
{
    if (!_ownEditor)
        _ownEditor = make<UxTextView>();
    return _ownEditor;
}

void UxTextFieldCell::setAttributedStringValue(UxAttributedString text)
{
    if (!_currentEditor)
        return UxCell::setAttributedStringValue(std::move(text));
    if (text == _currentEditor->attributedString())
        return;
    _currentEditor->setAttributedString(std::move(text));
    propertiesDidChange(Change::Size);
}

UxTextAttributes UxTextFieldCell::baseAttributes() const
{
    auto attributes = UxCell::baseAttributes();
    if (isEnabled() && interiorBackgroundStyle() == UxBackgroundStyle::Normal)
        attributes.foregroundColor = _textColor;
    return attributes;
}

UxSize UxTextFieldCell::cellSizeForBounds(UxRect bounds) const
{
    auto size = UxCell::cellSizeForBounds(bounds);
    if (storedText().isEmpty() && !_placeholder.isEmpty())
        size.width += _shownPlaceholder().size().width;
    return size;
}

void UxTextFieldCell::drawWithFrame(UxGraphicsContext& context, UxRect frame, UxView& view)
{
    const double radius = isBezeled() ? UxControlCornerRadius : 0;
    if (_drawsBackground)
        context.fill(UxBezierPath::withRoundedRect(frame, radius), _backgroundColor);
    if (isBezeled() || isBordered()) {
        context.stroke(UxBezierPath::withRoundedRect(frame.insetBy(0.5, 0.5), radius - 0.5),
            isEnabled() ? UxColor::controlBorderColor() : UxColor::quaternaryLabelColor());
    }
    drawInteriorWithFrame(context, frame, view);
}

void UxTextFieldCell::drawInteriorWithFrame(UxGraphicsContext& context, UxRect frame, UxView& view)
{
    const bool isComposing = _currentEditor && !_currentEditor->_state->markedText.empty();
    if (storedText().isEmpty() && !_placeholder.isEmpty() && !isComposing)
        _shownPlaceholder().drawInRect(context, titleRectForBounds(frame).insetBy(textPadding, 0));
    else if (!_currentEditor)
        UxCell::drawInteriorWithFrame(context, frame, view);
    // The lines of a long text are laid out as they come into view, and its height was partly a guess.
    if (!_currentEditor && textLayout().takeSizeChange())
        UxQueue::main().async(weakly(&view, [&view] { view.invalidateIntrinsicContentSize(); }));
}

UxAccessibilityValue UxTextFieldCell::accessibilityAttributeValue(UxAccessibilityAttribute attribute)
{
    switch (attribute) {
    case UxAccessibilityAttribute::Role:
        return isEditable() ? UxAccessibilityRole::TextField : UxAccessibilityRole::StaticText;
    case UxAccessibilityAttribute::Placeholder: return _placeholder.string();
    default: return UxCell::accessibilityAttributeValue(attribute);
    }
}

const UxAttributedString& UxTextFieldCell::storedText() const
{
    return _currentEditor ? _currentEditor->attributedString() : UxCell::storedText();
}

UxSize UxTextFieldCell::textSizeForWidth(double width) const
{
    return _currentEditor ? _currentEditor->_layout().sizeForWidth(width) : UxCell::textSizeForWidth(width);
}

void UxTextFieldCell::propertiesDidChange(Change change)
{
    if (_currentEditor)
        _configureEditor();
    UxCell::propertiesDidChange(change);
}

void UxTextFieldCell::_beginEditing(Ref<UxTextView> editor)
{
    editor->setFieldEditor(true);
    editor->setAttributedString(storedText());
    editor->_state->undoStack.clear();
    editor->_state->redoStack.clear();
    _currentEditor = std::move(editor);
    _configureEditor();
}

void UxTextFieldCell::_endEditing()
{
    UxCell::setAttributedStringValue(std::exchange(_currentEditor, nullptr)->attributedString());
}

void UxTextFieldCell::_configureEditor()
{
    _currentEditor->setDefaultAttributes(baseAttributes());
    _currentEditor->setWraps(wraps());
    _currentEditor->setEditable(isEditable() && isEnabled());
}

UxAttributedString UxTextFieldCell::_shownPlaceholder() const
{
    // A placeholder keeps to one line, which is all the room that an empty field asks for.
    auto attributes =
        _placeholder.attributesAtIndex(0).over({.font = font(), .foregroundColor = UxColor::tertiaryLabelColor()});
    attributes.paragraphStyle = {.alignment = alignment(), .lineBreakMode = UxLineBreakMode::TruncatingTail};
    return UxAttributedString(_placeholder.string(), attributes);
}

}
