/*
 * Turns text into links and measures text for layout. The app-specific form first tries the whole
 * text as one known URL and shows a title in its place; failing that, the matches of the data
 * detector are linked one by one. Both ways end in `stringWithRangeFormattedWithURL`, which sets
 * colour, underline and target together.
 */
#include "Dayloom/UxTextAdditions.h"

#include "basework/UxDataDetector.h"
#include "basework/UxFormat.h"
#include "zebcore/ZebAddresses.h"

#include <cmath>

namespace dayloom {

UxAttributedString stringWithRangeFormattedWithURL(
    UxAttributedString text, UxRange range, const std::optional<UxURL>& url, const ZebLinkStyle& style)
{
    text.addAttributes({.foregroundColor = style.color.value_or(UxColor::blueColor()),
                           .link = url ? std::optional(url->absoluteString()) : std::nullopt,
                           .isUnderlined = style.underline},
        range);
    return text;
}

std::optional<std::string> appSpecificHyperlinkTitle(std::string_view text)
{
    if (isMailURL(text))
        return localizedString("Show in Inkpost\\U2026", "Show in Inkpost…");
    if (isWqbookURL(text))
        return localizedString("Show in Rolodeck\\U2026", "Show in Rolodeck…");
    if (isMessagesURL(text))
        return localizedString("Show in Parlo\\U2026", "Show in Parlo…");
    return std::nullopt;
}

std::optional<UxAttributedString> stringWithOneURLFormattedAsAppSpecificHyperlink(
    const UxAttributedString& text, const ZebLinkStyle& style)
{
    const auto title = appSpecificHyperlinkTitle(text.string());
    if (!title)
        return std::nullopt;
    auto url = UxURL::withString(text.string());
    // A mail URL that does not parse is tried once more with escapes. One that parses is left
    // alone, so its existing escapes are not escaped again. If there is still no URL, the title
    // looks like a link but has no target.
    if (!url && isMailURL(text.string()))
        url = UxURL::withString(addingPercentEscapes(text.string()));
    // The whole title takes the attributes of the text's first character; formatting further along
    // is not carried over.
    const UxAttributedString shown(*title, text.attributesAtIndex(0));
    return stringWithRangeFormattedWithURL(shown, shown.wholeRange(), url, style);
}

UxAttributedString stringWithURLsFormattedAsHyperlinks(UxAttributedString text, const ZebLinkStyle& style)
{
    // Adding attributes leaves the characters alone, so the ranges of later matches stay valid
    // while earlier ones are applied.
    for (const auto& match : UxDataDetector::matchesInString(text.string())) {
        const auto url = match.phoneNumber
            ? UxURL::withString(stringWithFormat("tel://%@", addingPercentEscapes(*match.phoneNumber)))
            : match.URL;
        // A match that yields no URL stays as it was, rather than looking like a link.
        if (url)
            text = stringWithRangeFormattedWithURL(std::move(text), match.range, url, style);
    }
    return text;
}

UxAttributedString stringWithURLsFormattedAsAppSpecificHyperlinks(
    const UxAttributedString& text, const ZebLinkStyle& style)
{
    const auto title = stringWithOneURLFormattedAsAppSpecificHyperlink(text, style);
    return title ? *title : stringWithURLsFormattedAsHyperlinks(text, style);
}

double zeb_maximumWidthForStrings(const std::vector<std::string>& strings, const UxTextAttributes& attributes)
{
    double widest = 0;
    // Each width is rounded up, so 41.2 counts as 42 and a column of the resulting width does not
    // cut off the widest string.
    for (const auto& string : strings)
        widest = std::max(widest, std::ceil(UxAttributedString(string, attributes).size().width));
    return widest;
}

void shrinkHeightForMaxHeight(UxTextField& field, double maxHeight, double width)
{
    // During editing the current text lives in the editor, so the height is taken there and
    // capped; otherwise the cell is measured in a box of the given width and the maximum height.
    const auto editor = field.currentEditor();
    const double height = editor ? std::min(editor->usedSize().height, maxHeight)
                                 : field.cell()->cellSizeForBounds({0, 0, width, maxHeight}).height;
    // The `width` argument serves only for measuring; the frame keeps its own width.
    field.setFrameSize({field.frame().width, height});
}

double maximumIntrinsicWidthForStrings(UxTextField& field, const std::vector<std::string>& strings)
{
    // The field itself is the ruler, so its text is kept here and put back after the loop. Widths
    // of 40, 75 and 60 give 75.
    const auto original = field.stringValue();
    double widest = 0;
    for (const auto& string : strings) {
        field.setStringValue(string);
        widest = std::max(widest, field.intrinsicContentSize().width);
    }
    field.setStringValue(original);
    return widest;
}

}
