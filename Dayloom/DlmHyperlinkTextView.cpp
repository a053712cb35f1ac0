/*
 * Shows wrapped text whose height follows its width, and turns a click on its link into a call of
 * the stored action. New text or a new width invalidates the intrinsic size.
 */
#include "Dayloom/DlmHyperlinkTextView.h"

namespace dayloom {

void DlmHyperlinkTextView::init(const UxFont& font, UxTextAlignment alignment)
{
    UxTextView::init();
    _defaultFont = font;
    _defaultAlignment = alignment;
    setEditable(false);
    setSelectable(true);
    setFont(font);
    setLinkColor(UxColor::linkColor());
    setContentHuggingPriority(UxLayoutPriorityRequired, UxLayoutOrientation::Vertical);
    // Low resistance lets the layout squeeze the view narrower than its text, which then wraps.
    setContentCompressionResistancePriority(UxLayoutPriorityDefaultLow, UxLayoutOrientation::Horizontal);
    setDelegate(refTo(this));
}

void DlmHyperlinkTextView::configureWithText(const std::string& text, UxRange linkRange)
{
    UxAttributedString string(
        text, {.font = _defaultFont, .paragraphStyle = UxParagraphStyle{.alignment = _defaultAlignment}});
    if (linkRange.length > 0)
        string.addAttributes({.link = std::string(DlmHyperlinkActionURL)}, linkRange);
    setAttributedString(std::move(string));
    invalidateIntrinsicContentSize();
}

bool DlmHyperlinkTextView::textViewClickedOnLink(UxTextView&, const std::string&, std::size_t)
{
    if (_action) {
        // The action may drop the last outside reference to this view; this one keeps it alive
        // until the call returns.
        const auto keepAlive = refTo(this);
        _action(*this);
    }
    // Reported as handled even without an action, since the link's address is only a marker.
    return true;
}

UxSize DlmHyperlinkTextView::intrinsicContentSize() const
{
    return usedSize();
}

void DlmHyperlinkTextView::setFrameSize(UxSize size)
{
    const double oldWidth = frame().width;
    UxTextView::setFrameSize(size);
    // Wrapping at another width makes the text another height.
    if (size.width != oldWidth)
        invalidateIntrinsicContentSize();
}

}
