/*
 * Builds the text attributes for an event from its font, line breaking, colour and cancelled state
 * in one stateless step, with a fallback for the font alone.
 */
#include "zebdraw/ZebDrawOccurrence.h"

namespace dayloom {

UxTextAttributes ZebDrawOccurrence::attributeDictionaryForFontRef(
    const std::optional<UxFont>& font, UxLineBreakMode lineBreakMode, const UxColor& textColor, bool isCancelled)
{
    return {.font = font.value_or(UxFont::systemFontOfSize(UxFont::systemFontSizeForControlSize(UxControlSize::Small))),
        .foregroundColor = textColor,
        .paragraphStyle = UxParagraphStyle{.lineBreakMode = lineBreakMode},
        .isStruckThrough = isCancelled};
}

}
