/*
 * Turns an event's colour and state into a small tile image. The state first picks three shades,
 * for ground, hatch and bar, and each thin shade is worked out for light and for dark paper. The
 * initializer keeps the ground and bar colours for callers and hands all three to the drawing
 * handler. The tile is one bar width plus one hatch period wide and one period high, so that the
 * hatch joins up when the square is repeated.
 */
#include "zebdraw/ZebDrawOccurrenceColorImage.h"

#include "paneforge/drawing/UxAppearance.h"
#include "paneforge/drawing/UxGraphicsContext.h"

namespace dayloom {
namespace {

constexpr double hatchPeriod = 8;
constexpr RwColor lightPaper = RwColor::fromHex(0xffffff);
constexpr RwColor darkPaper = RwColor::fromHex(0x202226);
constexpr RwColor neutralInk = RwColor::fromHex(0x8a8f98);

struct Shades {
    UxColor ground;
    UxColor hatch;
    UxColor bar;
};

/// What the colour is on light or on dark paper.
RwColor resolved(const UxColor& color, std::string_view appearanceName)
{
    // The colour is read through the current appearance, so that is switched for the one read and
    // then put back; otherwise later drawing would use the wrong variant.
    const auto previous = UxAppearance::currentAppearance();
    UxAppearance::setCurrentAppearance(make<UxAppearance>(appearanceName));
    const auto result = color.rwColor();
    UxAppearance::setCurrentAppearance(previous);
    return result;
}

/// The ink thinned to the strength: opaque, so that the grid's lines stay out of the text, unless the ground is
/// unknown.
UxColor wash(const UxColor& ink, double strength, const ZebDrawTileOptions& options)
{
    // Dark paper swallows more of a thin ink.
    const double darkStrength = 1 - (1 - strength) * (1 - strength * 0.7);
    // At strength 0.2 the dark strength is 1 - 0.8 * 0.86 = 0.312; at 0 and at 1 both strengths
    // agree.
    auto light = resolved(ink, UxAppearanceNameLight);
    auto dark = resolved(ink, UxAppearanceNameDark);
    // The ground behind the tile is not known here, so the strength becomes alpha instead of a
    // blend with paper.
    if (options.darkBackground) {
        light.alpha = strength;
        dark.alpha = darkStrength;
        return UxColor::adaptive(light, dark);
    }
    return UxColor::adaptive(UxColor(lightPaper).blendedColorWithFraction(strength, light).rwColor(),
        UxColor(darkPaper).blendedColorWithFraction(darkStrength, dark).rwColor());
}

Shades selectedShades(const ZebDrawOccurrenceColor& color, const ZebDrawTileOptions& options)
{
    // A selected event that is cancelled or declined loses its calendar colour to the neutral ink.
    const bool isOff = options.canceled || options.declined;
    const auto ink = (isOff ? ZebDrawOccurrenceColor::colorForRwColor(neutralInk) : color).selectionColor();
    // The bar keeps the event's own base colour here, even when the ground has turned neutral.
    if (options.darkBackground)
        return {wash(ink, options.dimmed ? 0.35 : 0.5, options), ink.colorWithAlphaComponent(0.3), color.baseColor()};
    // The ground is the full ink under white text, so the hatch is a thin black and the bar is the
    // ink mixed with 55 percent white to stand out.
    return {options.dimmed ? ink.colorWithAlphaComponent(0.85) : ink, UxColor::withWhite(0, 0.14),
        ink.blendedColorWithFraction(0.55, UxColor::whiteColor())};
}

Shades shadesFor(const ZebDrawOccurrenceColor& color, const ZebDrawTileOptions& options)
{
    if (options.selected)
        return selectedShades(color, options);

    // Fading multiplies each strength: a ground of 0.2 becomes 0.08 when dimmed.
    const double fade = options.dimmed ? 0.4 : 1;
    const auto thinned = [&](const UxColor& ink, double strength) { return wash(ink, strength * fade, options); };
    const auto& ink = color.baseColor();
    const auto hatch = (options.needsReply ? UxColor(neutralInk) : ink).colorWithAlphaComponent(0.18 * fade);
    // The order of these cases is the precedence: cancelled beats declined, which beats an open
    // reply, which beats maybe. The hatch is returned in each, but drawn only if the options ask
    // for it.
    if (options.canceled)
        return {thinned(neutralInk, 0.2), hatch, thinned(neutralInk, 1)};
    if (options.declined)
        return {thinned(neutralInk, 0.08), hatch, thinned(ink, 0.4)};
    // The ground is neutral until the event is answered, while the bar already shows the
    // calendar's colour.
    if (options.needsReply)
        return {thinned(neutralInk, 0.06), hatch, thinned(ink, 1)};
    return {thinned(ink, options.maybe ? 0.08 : 0.2), hatch, thinned(ink, 1)};
}

/// Diagonal bands, half a period wide, that continue across the edges of the square.
UxBezierPath hatchIn(UxRect square, bool isMirrored)
{
    UxBezierPath path;
    const double low = isMirrored ? square.maxY() : square.y;
    const double high = isMirrored ? square.y : square.maxY();
    // Each band moves one full period sideways over the height, so its end at the high edge meets
    // the start of the next band at the low edge. With the square from 3 to 11, the band starting
    // at 3 ends at 11, where the next one starts.
    for (const double x : {square.x - 2 * hatchPeriod, square.x - hatchPeriod, square.x, square.maxX()}) {
        path.moveToPoint({x, low});
        path.lineToPoint({x + hatchPeriod / 2, low});
        path.lineToPoint({x + hatchPeriod * 1.5, high});
        path.lineToPoint({x + hatchPeriod, high});
        path.closePath();
    }
    return path;
}

void drawTile(UxGraphicsContext& context, UxRect rect, const Shades& shades, const ZebDrawTileOptions& options)
{
    constexpr double barWidth = ZebDrawOccurrenceColorImage::colorBarWidth;
    const bool isMirrored = options.flippedForRTL;
    // The bar takes x from 0 to 3 and the square 3 to 11; mirrored, the square takes 0 to 8 and
    // the bar 8 to 11.
    const UxRect square{isMirrored ? 0 : barWidth, 0, hatchPeriod, hatchPeriod};
    context.fillRect(rect, shades.ground);
    if (options.isHatched())
        context.fill(hatchIn(square, isMirrored), shades.hatch);
    // Drawn last because the bands are not clipped to the square and also run through the bar's
    // strip.
    if (options.colorBar)
        context.fillRect({isMirrored ? hatchPeriod : 0, 0, barWidth, rect.height}, shades.bar);
}

}

void ZebDrawOccurrenceColorImage::init(const ZebDrawOccurrenceColor& color, const ZebDrawTileOptions& options)
{
    // The shades are settled once here and captured by value, so drawing needs neither the colour
    // nor this object.
    const auto shades = shadesFor(color, options);
    _mainColor = shades.ground;
    _stripeColor = shades.bar;
    UxImage::init({colorBarWidth + hatchPeriod, hatchPeriod},
        [=](UxGraphicsContext& context, UxRect rect) { drawTile(context, rect, shades, options); });
}

}
