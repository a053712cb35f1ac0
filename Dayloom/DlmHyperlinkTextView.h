#pragma once

#include "paneforge/text/UxTextView.h"

namespace dayloom {

/// What a link in a hyperlink text view points at. It only marks the range: it is never opened.
inline constexpr std::string_view DlmHyperlinkActionURL = "x-vorlent-calendar://action";

/// Read-only text in which one range is a link that acts like a button: a click sends the action.
class DlmHyperlinkTextView : public UxTextView, public UxTextViewDelegate {
public:
    void init(const UxFont& font, UxTextAlignment alignment);

    /// Replaces the whole text; an empty range makes no link.
    void configureWithText(const std::string& text, UxRange linkRange);

    const UxFont& defaultFont() const { return _defaultFont; }
    void setDefaultFont(const UxFont& font) { _defaultFont = font; }
    UxTextAlignment defaultAlignment() const { return _defaultAlignment; }
    void setDefaultAlignment(UxTextAlignment alignment) { _defaultAlignment = alignment; }
    /// Sent with the view when the link is clicked. Make it with `weakly`.
    void setAction(std::function<void(DlmHyperlinkTextView& sender)> action) { _action = std::move(action); }

    bool textViewClickedOnLink(UxTextView& textView, const std::string& link, std::size_t index) override;
    /// The size of the text as it is laid out at the view's width.
    UxSize intrinsicContentSize() const override;
    void setFrameSize(UxSize size) override;

private:
    UxFont _defaultFont;
    UxTextAlignment _defaultAlignment = UxTextAlignment::Natural;
    std::function<void(DlmHyperlinkTextView&)> _action;
};

}
