/*
 * Derives the shades of one event colour from two stored values: the base colour, and an opaque
 * hue from which the other shades are computed on demand. Each shade is the hue pushed to a
 * luminance limit, with separate limits for light and dark where it adapts.
 */
#include "zebdraw/ZebDrawOccurrenceColor.h"

#include "zebdraw/ZebDrawColorUtils.h"

namespace dayloom {

ZebDrawOccurrenceColor ZebDrawOccurrenceColor::colorForRwColor(const UxColor& color)
{
    ZebDrawOccurrenceColor result;
    result._baseColor = color;
    result._hue = color.rwColor();
    // Opaque even if the base is translucent, so the text and selection shades never let the
    // ground through.
    result._hue.alpha = 1;
    return result;
}

ZebDrawOccurrenceColor ZebDrawOccurrenceColor::adjustedUIOccurrenceColorForUnadjustedCalendarColor(RwColor color)
{
    auto result = colorForRwColor(color);
    // The light variant is capped at 0.42 and the dark one raised to 0.22; a hue between the two
    // is the same in both.
    result._baseColor = UxColor::adaptive(ZebDrawColorUtils::darkenedToLuminance(result._hue, 0.42),
        ZebDrawColorUtils::lightenedToLuminance(result._hue, 0.22));
    return result;
}

UxColor ZebDrawOccurrenceColor::foregroundColor() const
{
    return UxColor::adaptive(
        ZebDrawColorUtils::darkenedToLuminance(_hue, 0.075), ZebDrawColorUtils::lightenedToLuminance(_hue, 0.62));
}

UxColor ZebDrawOccurrenceColor::selectionColor() const
{
    return ZebDrawColorUtils::darkenedToLuminance(_hue, 0.18);
}

}
