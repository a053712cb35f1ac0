/*
 * Makes the images that stand for events and keeps those worth sharing. Tiles are cached by colour
 * and options, tinted icons by name, icon and colour, while plain dots are made anew on each call.
 * Account dots come from a table that the setter fills. The birthday images go through the icon
 * cache like other icons. The tables are static and have no lock, which is why calls must stay on
 * one thread.
 */
#include "zebdraw/ZebDrawImageRendering.h"

#include "paneforge/drawing/UxGraphicsContext.h"
#include "zebdraw/ZebDrawColorUtils.h"

#include <map>

namespace dayloom {
namespace {

// Dragging through a colour picker makes ever new colours, so the caches start afresh when they are this full.
constexpr std::size_t mostTiles = 1024;
// The limit holds for each icon name separately, not for the whole cache.
constexpr std::size_t mostTintsOfAnIcon = 64;

std::map<std::string, Ref<UxImage>>& accountDots()
{
    // Allocated and never deleted, so the table still exists while other static objects are
    // destroyed at exit. The two caches below do the same.
    static auto& dots = *new std::map<std::string, Ref<UxImage>>;
    return dots;
}

Ref<UxImage> gift(std::string_view name, const UxColor& color)
{
    // The colour is taken exactly as given, without the luminance limits that calendar colours go
    // through.
    return ZebDrawImageRendering::eventIcon(
        UxImage::imageNamed(name), name, ZebDrawOccurrenceColor::colorForRwColor(color));
}

}

Ref<ZebDrawOccurrenceColorImage> ZebDrawImageRendering::cachedOccurrenceImageForCalendarColor(
    RwColor color, const ZebDrawTileOptions& options)
{
    using Key = std::tuple<double, double, double, ZebDrawTileOptions>;
    static auto& tiles = *new std::map<Key, Ref<ZebDrawOccurrenceColorImage>>;

    // Alpha can stay out of the key because the adjusted colour is made opaque whatever it was.
    const Key key{color.red, color.green, color.blue, options};
    if (const auto known = tiles.find(key); known != tiles.end())
        return known->second;
    // Clearing drops only the cache's own references; a tile that a caller still holds lives on,
    // but the next request for it makes a new instance.
    if (tiles.size() == mostTiles)
        tiles.clear();
    return tiles[key] = make<ZebDrawOccurrenceColorImage>(
               ZebDrawOccurrenceColor::adjustedUIOccurrenceColorForUnadjustedCalendarColor(color), options);
}

Ref<UxImage> ZebDrawImageRendering::eventIcon(
    const Ref<UxImage>& icon, std::string_view name, const ZebDrawOccurrenceColor& color)
{
    struct Tint {
        Ref<UxImage> icon;
        UxColor color;
        Ref<UxImage> result;
    };
    static auto& tintsByName = *new std::map<std::string, std::vector<Tint>>;

    if (!icon)
        return nullptr;
    auto& tints = tintsByName[std::string(name)];
    // The name only narrows the search. Another icon under the same name, or another colour, gets
    // a tint of its own.
    for (const auto& tint : tints) {
        if (tint.icon == icon && tint.color == color.baseColor())
            return tint.result;
    }
    if (tints.size() == mostTintsOfAnIcon)
        tints.clear();
    // The entry holds the icon as well as the result, so the icon it is compared with stays alive
    // as long as the entry.
    tints.push_back(
        {icon, color.baseColor(), ZebDrawColorUtils::imageFromColor(color.baseColor(), icon, icon->size())});
    return tints.back().result;
}

Ref<UxImage> ZebDrawImageRendering::dotImageForOccurrenceColor(
    const ZebDrawOccurrenceColor& color, double diameter, double strokeWidth, const ZebDrawTileOptions& options)
{
    // Captures by value, since the drawing can run after this call and its arguments are gone.
    return make<UxImage>(UxSize{diameter, diameter}, [=](UxGraphicsContext& context, UxRect rect) {
        if (options.selected) {
            context.fill(UxBezierPath::withOvalInRect(rect), UxColor::whiteColor());
            // The white oval fills the whole rect and the coloured one is drawn over it: diameter
            // 10 with a stroke of 1 leaves a coloured circle of 8.
            rect = rect.insetBy(strokeWidth, strokeWidth);
        }
        context.fill(UxBezierPath::withOvalInRect(rect), color.baseColor());
    });
}

Ref<UxImage> ZebDrawImageRendering::accountDotImageWithIdentifier(const std::string& providerIdentifier)
{
    const auto dot = accountDots().find(providerIdentifier);
    return dot != accountDots().end() ? dot->second : nullptr;
}

void ZebDrawImageRendering::setAccountDotImage(const std::string& providerIdentifier, Ref<UxImage> image)
{
    // Replaces an earlier image for the same provider; setting null has the same effect for
    // readers as never setting one.
    accountDots()[providerIdentifier] = std::move(image);
}

Ref<UxImage> ZebDrawImageRendering::birthdayDotImage()
{
    return gift("BirthdayDot", UxColor::systemPinkColor());
}

Ref<UxImage> ZebDrawImageRendering::birthdaySmallDotImage()
{
    return gift("BirthdaySmallDot", UxColor::systemPinkColor());
}

Ref<UxImage> ZebDrawImageRendering::birthdaySmallSelectedDotImage()
{
    // Shares its name with the unselected small dot, so both tints sit side by side in one cache
    // entry.
    return gift("BirthdaySmallDot", UxColor::whiteColor());
}

}
