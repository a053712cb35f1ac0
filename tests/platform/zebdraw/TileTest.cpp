/*
 * Checks the tiles that paint event boxes, the colours they are made from, and the small dots and
 * icons beside them. The tile tests request an image from the rendering cache, put it into a
 * view's layer the way an event box does, and read back single pixels. Cached images are compared
 * by identity, so equal requests must return the very same object. The colour tests need no view
 * and work on luminance values directly.
 */
#include "paneforge/drawing/UxAppearance.h"
#include "paneforge/views/LxLayer.h"
#include "paneforge/windows/UxApplication.h"
#include "support/ui/WindowFixture.h"
#include "zebdraw/ZebDrawColorUtils.h"
#include "zebdraw/ZebDrawImageRendering.h"
#include "zebdraw/ZebDrawOccurrence.h"

#include <gtest/gtest.h>
#include <set>

namespace dayloom {
namespace {

constexpr RwColor blue = RwColor::fromHex(0x2f7fe8);

/// A view that shows a tile as an event box does: the bar kept, the rest stretched or repeated.
/// Points are the lower left corners of the pixels that are looked at.
struct Tiles : testing::Test, WindowFixture {
    // Builds a view of the given size around the cached tile and shows it, so that the pixels read
    // later have been through the layer's scaling.
    Ref<UxView> show(const ZebDrawTileOptions& options, UxSize size = {48, 24})
    {
        const auto image = ZebDrawImageRendering::cachedOccurrenceImageForCalendarColor(blue, options);
        const double width = image->size().width;
        const double bar = ZebDrawOccurrenceColorImage::colorBarWidth;
        auto view = make<UxView>(UxRect::withSize(size));
        view->layer()->setContents(image);
        // The centre is given in fractions of the image and is the part that may grow. It leaves
        // out just the bar, which lies at the left end, or at the right end when flipped, and so
        // keeps its width in a box of any size.
        view->layer()->setContentsCenter({options.flippedForRTL ? 0 : bar / width, 0, (width - bar) / width, 1});
        // A hatch has to be repeated, because stretching would change the slope and spacing of its
        // bands.
        view->layer()->setContentsScaling(options.isHatched() ? LxContentsScaling::Repeat : LxContentsScaling::Stretch);
        showLoose(view);
        return view;
    }

    // Adds up the differences of the three channels, so equal colours give 0 and a small shift in
    // each of them counts in full.
    static double distance(RwColor one, RwColor other)
    {
        return std::abs(one.red - other.red) + std::abs(one.green - other.green) + std::abs(one.blue - other.blue);
    }
};

TEST_F(Tiles, EqualRequestsShareOneTile)
{
    const ZebDrawTileOptions plain{.colorBar = true};
    const auto tile = ZebDrawImageRendering::cachedOccurrenceImageForCalendarColor(blue, plain);
    EXPECT_EQ(tile, ZebDrawImageRendering::cachedOccurrenceImageForCalendarColor(blue, plain));
    // Other options or another calendar colour must lead to a different tile, or boxes would be
    // painted in the wrong state or colour.
    EXPECT_NE(tile, ZebDrawImageRendering::cachedOccurrenceImageForCalendarColor(blue, {.selected = true}));
    EXPECT_NE(tile, ZebDrawImageRendering::cachedOccurrenceImageForCalendarColor(RwColor::fromHex(0x2fa852), plain));
}

TEST_F(Tiles, EveryStateLooksDifferentOnLightAndOnDarkPaper)
{
    const ZebDrawTileOptions states[] = {{.colorBar = true}, {.selected = true}, {.dimmed = true, .colorBar = true},
        {.declined = true, .colorBar = true}, {.canceled = true, .colorBar = true},
        {.needsReply = true, .colorBar = true}, {.maybe = true, .colorBar = true}};
    for (const auto palette : {UxPalette::Light, UxPalette::Dark}) {
        // The palette is switched before the tiles are requested, so that they are drawn for the
        // paper under test.
        UxApplication::usePalette(palette);
        std::vector<RwColor> grounds;
        for (const auto& options : states) {
            const auto view = show(options);
            grounds.push_back(colorAt(view, {30, 2}));
        }
        // Compares each pair once: seven states make 21 pairs for each palette.
        for (std::size_t one = 0; one < grounds.size(); ++one) {
            for (std::size_t other = one + 1; other < grounds.size(); ++other)
                EXPECT_GT(distance(grounds[one], grounds[other]), 0.02) << one << " and " << other;
        }
    }
}

TEST_F(Tiles, TheBarStandsOnTheLeadingEdgeAndKeepsItsWidth)
{
    const ZebDrawTileOptions leftToRight{.colorBar = true};
    auto view = show(leftToRight, {120, 30});
    const auto tile = ZebDrawImageRendering::cachedOccurrenceImageForCalendarColor(blue, leftToRight);
    // The box is 120 points wide. Pixel 1 lies in the bar and pixel 3 already beyond it, so the
    // bar has not been stretched with the rest.
    EXPECT_TRUE(looksLike(colorAt(view, {1, 15}), tile->stripeColor()));
    EXPECT_TRUE(looksLike(colorAt(view, {3, 15}), tile->mainColor()));
    EXPECT_TRUE(looksLike(colorAt(view, {118, 15}), tile->mainColor()));

    const ZebDrawTileOptions rightToLeft{.colorBar = true, .flippedForRTL = true};
    view = show(rightToLeft, {120, 30});
    // These are the mirrored places: in a row of 120 pixels, 1 becomes 118 and 3 becomes 116.
    EXPECT_TRUE(looksLike(colorAt(view, {118, 15}), tile->stripeColor()));
    EXPECT_TRUE(looksLike(colorAt(view, {116, 15}), tile->mainColor()));
    EXPECT_TRUE(looksLike(colorAt(view, {1, 15}), tile->mainColor()));

    // Without a bar the edge has to look like the middle.
    view = show({.selected = true}, {120, 30});
    EXPECT_TRUE(looksLike(colorAt(view, {1, 15}), colorAt(view, {60, 15})));
}

TEST_F(Tiles, TheHatchRunsOnAcrossTheSeamsOfItsRepeats)
{
    for (const auto& options : {ZebDrawTileOptions{.needsReply = true, .colorBar = true},
             ZebDrawTileOptions{.maybe = true, .colorBar = true, .flippedForRTL = true}}) {
        const auto view = show(options, {40, 20});
        // The flipped tile has its bar on the right and its bands lean the other way, so the walk
        // starts at 35 and goes left. Both directions stay between 3 and 35, clear of the bar.
        const double step = options.flippedForRTL ? -1 : 1;
        const double start = options.flippedForRTL ? 35 : 3;
        std::set<std::tuple<int, int, int>> shades;
        for (double x = start; x >= 3 && x <= 35; x += step) {
            // Going from row 7 to row 8 crosses a seam between repeats, while rows 2 and 13 lie
            // inside a square.
            for (const double y : {2.0, 7.0, 8.0, 13.0}) {
                const auto here = colorAt(view, {x, y});
                // The bands climb at 45 degrees; the repeats of the square are 8 points apart.
                EXPECT_LT(distance(here, colorAt(view, {x + step, y + 1})), 0.05) << x << ", " << y;
                shades.insert({int(here.red * 40), int(here.green * 40), int(here.blue * 40)});
            }
        }
        // A plain fill would also pass the diagonal comparison. Requiring two coarse shades proves
        // that there are bands at all.
        EXPECT_GE(shades.size(), 2u);
    }
}

TEST(TileColors, LightAndDarkAdjustmentsKeepTheHue)
{
    const auto dark = ZebDrawColorUtils::darkenedToLuminance(RwColor::fromHex(0xffd54a), 0.3);
    EXPECT_NEAR(ZebDrawColorUtils::luminance(dark), 0.3, 0.01);
    EXPECT_GT(dark.red, dark.blue);
    const auto navy = RwColor::fromHex(0x102040);
    // Navy is already darker than 0.5, so it comes back unchanged: darkening sets an upper limit
    // and does not lift a colour to the target.
    EXPECT_EQ(ZebDrawColorUtils::darkenedToLuminance(navy, 0.5), navy);
    EXPECT_NEAR(ZebDrawColorUtils::luminance(ZebDrawColorUtils::lightenedToLuminance(navy, 0.4)), 0.4, 0.01);

    const auto adjusted =
        ZebDrawOccurrenceColor::adjustedUIOccurrenceColorForUnadjustedCalendarColor(RwColor::fromHex(0xfff27a));
    // A pale yellow is brought down to a luminance of at most 0.43, whereas colorForRwColor keeps
    // the colour it is given.
    EXPECT_LE(ZebDrawColorUtils::luminance(adjusted.baseColor().rwColor()), 0.43);
    EXPECT_EQ(ZebDrawOccurrenceColor::colorForRwColor(UxColor(blue)).baseColor(), UxColor(blue));
}

TEST(TileColors, DotsAndIconsComeFromTheirShapes)
{
    // An account dot exists only once it has been registered under its identifier, and the same
    // object is then handed back.
    EXPECT_FALSE(ZebDrawImageRendering::accountDotImageWithIdentifier("nobody"));
    const auto dot = make<UxImage>(UxSize{8, 8});
    ZebDrawImageRendering::setAccountDotImage("provider", dot);
    EXPECT_EQ(ZebDrawImageRendering::accountDotImageWithIdentifier("provider"), dot);

    ASSERT_TRUE(ZebDrawImageRendering::birthdaySmallDotImage());
    EXPECT_NE(ZebDrawImageRendering::birthdaySmallDotImage(), ZebDrawImageRendering::birthdaySmallSelectedDotImage());

    const auto clip = UxImage::imageNamed("Paperclip");
    const auto red = ZebDrawOccurrenceColor::colorForRwColor(UxColor::systemRedColor());
    const auto tinted = ZebDrawImageRendering::eventIcon(clip, "Paperclip", red);
    EXPECT_EQ(tinted, ZebDrawImageRendering::eventIcon(clip, "Paperclip", red));
    // The tint is part of what tells cached icons apart, so the same clip in black is another
    // image.
    EXPECT_NE(tinted,
        ZebDrawImageRendering::eventIcon(
            clip, "Paperclip", ZebDrawOccurrenceColor::colorForRwColor(UxColor::blackColor())));
    EXPECT_EQ(tinted->size(), clip->size());
    // No source image means no icon, even though the same name and colour were served just before.
    EXPECT_FALSE(ZebDrawImageRendering::eventIcon(nullptr, "Paperclip", red));

    const auto text = ZebDrawOccurrence::attributeDictionaryForFontRef(
        std::nullopt, UxLineBreakMode::TruncatingTail, UxColor::labelColor(), true);
    EXPECT_TRUE(text.isStruckThrough);
    EXPECT_EQ(text.paragraphStyle->lineBreakMode, UxLineBreakMode::TruncatingTail);
}

}
}
