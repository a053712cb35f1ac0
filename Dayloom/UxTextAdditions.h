#pragma once

#include "basework/UxURL.h"
#include "paneforge/text/UxTextField.h"

namespace dayloom {

/// How links look. Without a colour they are plain blue.
struct ZebLinkStyle {
    std::optional<UxColor> color;
    bool underline = false;
};

/// The text with the range made a link. Without a URL the range only looks like one.
UxAttributedString stringWithRangeFormattedWithURL(
    UxAttributedString text, UxRange range, const std::optional<UxURL>& url, const ZebLinkStyle& style);
/// The "Show in…" title for a URL of the mail, address-book or messages application; none for any other text.
std::optional<std::string> appSpecificHyperlinkTitle(std::string_view text);
/// That title, linked to the text; none unless the whole text is such a URL.
std::optional<UxAttributedString> stringWithOneURLFormattedAsAppSpecificHyperlink(
    const UxAttributedString& text, const ZebLinkStyle& style);
/// The text with each web address and phone number in it made a link.
UxAttributedString stringWithURLsFormattedAsHyperlinks(UxAttributedString text, const ZebLinkStyle& style);
/// The title form where there is one, else the text with its links.
UxAttributedString stringWithURLsFormattedAsAppSpecificHyperlinks(
    const UxAttributedString& text, const ZebLinkStyle& style);

/// In whole points; 0 for no strings. Safe on any thread.
double zeb_maximumWidthForStrings(const std::vector<std::string>& strings, const UxTextAttributes& attributes);

/// Gives the field's frame the height of its text, up to the maximum.
void shrinkHeightForMaxHeight(UxTextField& field, double maxHeight, double width);
/// The field's largest intrinsic width with any of the strings as its text; 0 for no strings.
double maximumIntrinsicWidthForStrings(UxTextField& field, const std::vector<std::string>& strings);

/// The attributes that a fresh field of the class gives its text.
template<class Field = UxTextField>
UxTextAttributes zeb_baseAttributes()
{
    const auto field = make<Field>();
    field->setStringValue(" ");
    return field->attributedStringValue().attributesAtIndex(0);
}

}
