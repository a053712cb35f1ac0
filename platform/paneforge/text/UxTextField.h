#pragma once

#include "paneforge/controls/UxControl.h"
#include "paneforge/text/UxTextFieldCell.h"
#include "paneforge/text/UxTextView.h"

namespace dayloom {

class UxClipView;

class UxTextFieldDelegate {
public:
    virtual ~UxTextFieldDelegate() = default;

    virtual void controlTextDidBeginEditing(const UxTextNotification&) {}
    virtual void controlTextDidChange(const UxTextNotification&) {}
    /// After Return, the field's action has been sent first.
    virtual void controlTextDidEndEditing(const UxTextNotification&) {}
    /// Sees each command before the editor does; answering true keeps it from the editor.
    virtual bool controlTextViewDoCommand(UxControl&, UxTextView&, UxCommand) { return false; }
};

/// Shows a text and lets the user edit it. It starts editable and bezeled. While it is being edited, its cell's field
/// editor lies in a clip view inside it and is first responder, with the field as its delegate.
class UxTextField : public UxControl, public UxTextViewDelegate {
public:
    void init(UxRect frame = {});
    /// A plain one-line text that is laid out by constraints and cannot be edited or selected.
    static Ref<UxTextField> labelWithString(std::string text, UxFont font = {}, UxColor color = UxColor::labelColor());

    UxTextFieldCell* cell() const { return static_cast<UxTextFieldCell*>(UxControl::cell()); }

    Ref<UxTextFieldDelegate> delegate() const { return _delegate.lock(); }
    virtual void setDelegate(Weak<UxTextFieldDelegate> delegate);

    bool isEditable() const { return cell()->isEditable(); }
    void setEditable(bool editable);
    bool isSelectable() const { return cell()->isSelectable(); }
    void setSelectable(bool selectable);
    void setBezeled(bool bezeled) { cell()->setBezeled(bezeled); }
    void setBordered(bool bordered) { cell()->setBordered(bordered); }
    void setDrawsBackground(bool drawsBackground) { cell()->setDrawsBackground(drawsBackground); }
    void setBackgroundColor(const UxColor& color) { cell()->setBackgroundColor(color); }
    const UxColor& textColor() const { return cell()->textColor(); }
    void setTextColor(const UxColor& color) { cell()->setTextColor(color); }
    void setPlaceholderString(std::string text);
    const Ref<UxFormatter>& formatter() const { return cell()->formatter(); }
    void setFormatter(Ref<UxFormatter> formatter) { cell()->setFormatter(std::move(formatter)); }

    /// The width at which the intrinsic size wraps the text; 0 for none.
    double preferredMaxLayoutWidth() const { return _preferredMaxLayoutWidth; }
    void setPreferredMaxLayoutWidth(double width);

    /// Begins editing with all of the text selected.
    void selectText();
    Ref<UxTextView> currentEditor() const override;

    void textDidBeginEditing(const UxTextNotification& notification) override;
    void textDidChange(const UxTextNotification& notification) override;
    /// Asks the formatter, when there is one.
    bool textViewShouldChangeTextInRange(UxTextView& textView, UxRange range, const std::string& replacement) override;
    void textDidEndEditing(const UxTextNotification& notification) override;
    void textDidRequestMovement(UxTextMovement movement) override;
    bool textViewDoCommand(UxTextView& textView, UxCommand command) override;

    /// An editable field has no intrinsic width unless it wraps at a preferred one.
    UxSize intrinsicContentSize() const override;
    UxEdgeInsets alignmentRectInsets() const override;
    void setFrameSize(UxSize size) override;
    UxBezierPath focusRingMask() const override;
    Ref<UxView> hitTest(UxPoint point) override;
    bool takesFocusOnClick() const override;
    bool acceptsFirstResponder() const override;
    bool canBecomeKeyView() const override;
    bool becomeFirstResponder() override;
    void mouseDown(const UxEvent& event) override;
    void mouseDragged(const UxEvent& event) override;
    void mouseUp(const UxEvent& event) override;
    void resetCursorRects() override;
    bool accessibilityIsIgnored() const override;
    bool accessibilityIsAttributeSettable(UxAccessibilityAttribute attribute) const override;
    bool accessibilitySetValue(const UxAccessibilityValue& value, UxAccessibilityAttribute attribute) override;

protected:
    Ref<UxCell> makeCell() const override;

private:
    void _beginEditing();
    void _endEditingIfInert();

    Weak<UxTextFieldDelegate> _delegate;
    Ref<UxClipView> _editorClipView;
    double _preferredMaxLayoutWidth = 0;
};

}
