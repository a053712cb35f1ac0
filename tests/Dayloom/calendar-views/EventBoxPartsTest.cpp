/*
 * Checks the smaller pieces that an event box is put together from: the row that orders icons, the
 * band that shows travel time, and the lookup helpers for fonts, zones and hosts. The first two
 * have fixtures that lay a single view out in a window, so their constraints are really solved.
 * The helper tests need no window, but they change process-wide state, the active time zone and
 * the main bundle's identifier, before they ask.
 */
#include "Dayloom/DlmAXViews.h"
#include "Dayloom/UxViewAdditions.h"
#include "Dayloom/calendar-views/DlmBoxOccurrenceTravelTimeView.h"
#include "Dayloom/calendar-views/DlmOccurrenceUtilities.h"
#include "Dayloom/calendar-views/DlmRowView.h"
#include "basework/UxBundle.h"
#include "paneforge/controls/UxImageView.h"
#include "paneforge/drawing/UxImage.h"
#include "paneforge/views/LxLayer.h"
#include "support/TestDates.h"
#include "support/ui/WindowFixture.h"
#include "zebcore/ZebChronometry.h"
#include "zebcore/ZebRouteType.h"

#include <gmock/gmock.h>

namespace dayloom {
namespace {

// Holds one empty row per test. The row joins a window only at the first lay, so tests about order
// alone can work without a layout pass.
struct IconRow : testing::Test, WindowFixture {
    Ref<UxView> icon(double side = 16)
    {
        auto view = make<DlmLayerBackedViewForTest>();
        view->setIntrinsicContentSize({side, side});
        return view;
    }

    // May be called again after each change: the row is put into the window only once. The pass
    // starts at the superview, because the row's own frame is settled by constraints from outside
    // it.
    void lay()
    {
        if (!row->superview())
            showLoose(row);
        row->superview()->layoutSubtreeIfNeeded();
    }

    struct DlmLayerBackedViewForTest : UxView {
        UxSize intrinsicContentSize() const override { return size; }
        // The size is stored before the invalidation, so that whoever measures again finds the new
        // value.
        void setIntrinsicContentSize(UxSize newSize)
        {
            size = newSize;
            invalidateIntrinsicContentSize();
        }
        UxSize size;
    };

    // Sized by constraints and not by its frame, which lets the row grow and shrink with its
    // views.
    Ref<DlmRowView> row = [] {
        auto row = make<DlmRowView>();
        row->setTranslatesAutoresizingMaskIntoConstraints(false);
        return row;
    }();
};

// The value given at insertion is a sort key, not an index. There is always one spacing constraint
// fewer than there are views, and the outer two hold the first and the last view to the row's
// edges.
TEST_F(IconRow, ViewsStandInTheOrderOfTheirValues)
{
    const auto attendees = icon();
    const auto attachment = icon();
    const auto same = icon();
    row->insertView(attendees, 2);
    row->insertView(attachment, 1);
    EXPECT_EQ(row->views(), (std::vector{attachment, attendees}));
    EXPECT_EQ(row->spacingConstraints().size(), 1u);
    EXPECT_TRUE(row->leadingConstraint() && row->trailingConstraint());

    // Of two views with the same value, the later one goes in front: "same" lands before
    // "attendees", both of value 2.
    row->insertView(same, 2);
    EXPECT_EQ(row->views(), (std::vector{attachment, same, attendees}));

    // Inserting again moves.
    row->insertView(attachment, 3);
    EXPECT_EQ(row->views(), (std::vector{same, attendees, attachment}));
    // Moving must not leave the constraints of the old place behind: three views still have just
    // two gaps.
    EXPECT_EQ(row->spacingConstraints().size(), 2u);

    row->removeView(attendees);
    EXPECT_EQ(row->views(), (std::vector{same, attachment}));
    EXPECT_EQ(row->spacingConstraints().size(), 1u);
    EXPECT_FALSE(attendees->superview());
    // Removing a view that is no longer in the row changes nothing.
    row->removeView(attendees);
    EXPECT_EQ(row->views().size(), 2u);
}

// Traces the row's size through padding, spacing and removal. The width is the sum of the parts,
// the height that of the tallest view.
TEST_F(IconRow, TheRowIsAsLargeAsItsViewsNeed)
{
    lay();
    EXPECT_EQ(row->frame().size(), (UxSize{0, 0}));

    row->setPadding(4);
    const auto first = icon();
    row->insertView(first, 1);
    lay();
    // 4 + 16 + 4 = 24 wide. The padding counts only at the two ends, so the height stays 16.
    EXPECT_EQ(row->frame().size(), (UxSize{24, 16}));
    EXPECT_EQ(first->frame(), (UxRect{4, 0, 16, 16}));

    row->setSpacing(3);
    const auto second = icon(10);
    row->insertView(second, 2);
    lay();
    EXPECT_EQ(row->frame().size(), (UxSize{4 + 16 + 3 + 10 + 4, 16}));
    // x is 4 + 16 + 3 = 23. The smaller view is centred in the height of 16: (16 - 10) / 2 = 3.
    EXPECT_EQ(second->frame(), (UxRect{23, 3, 10, 10}));
    EXPECT_EQ(row->intrinsicContentSize(), row->frame().size());

    // Index 0 twice, since the second view moves up once the first is gone.
    row->removeViewAtIndex(0);
    row->removeViewAtIndex(0);
    lay();
    // The padding is still 4, but an empty row takes no room at all and keeps no edge constraints.
    EXPECT_EQ(row->frame().size(), (UxSize{0, 0}));
    EXPECT_FALSE(row->leadingConstraint() || row->trailingConstraint());
}

// Unlike the icon row, the band gets its size from the test: the frame is translated into
// constraints, so the layout inside has to cope with exactly the size given.
struct TravelBand : testing::Test, WindowFixture {
    void show(UxSize size)
    {
        band->setTranslatesAutoresizingMaskIntoConstraints(true);
        band->setFrame(UxRect::withSize(size));
        showLoose(band);
        band->layoutSubtreeIfNeeded();
    }

    Ref<DlmBoxOccurrenceTravelTimeView> band = make<DlmBoxOccurrenceTravelTimeView>();
};

// Before a route is set, the icon's width is held at 0 and it takes no room; any call of
// setTravelType, even without a route, opens it to 15. No route and an unknown one such as
// "cycling" both fall back to the car, which counts as neither walking nor transit.
TEST_F(TravelBand, TheRouteChoosesTheIcon)
{
    EXPECT_EQ(band->iconWidthConstraint()->constant(), 0);
    const struct {
        std::optional<std::string> route;
        const char* image;
        bool walking;
        bool transit;
    } cases[] = {
        {std::nullopt, "TravelTimeCar", false, false},
        {std::string(ZebRouteType_Driving), "TravelTimeCar", false, false},
        {std::string("cycling"), "TravelTimeCar", false, false},
        {std::string(ZebRouteType_Walking), "TravelTimeWalking", true, false},
        {std::string(ZebRouteType_Transit), "TravelTimeTransit", false, true},
    };
    for (const auto& [route, image, walking, transit] : cases) {
        band->setTravelType(route);
        // A missing picture would be null on both sides of the next comparison and pass unnoticed,
        // so it is ruled out first.
        ASSERT_TRUE(band->icon()->image()) << image;
        EXPECT_EQ(band->icon()->image(), UxImage::imageNamed(image));
        EXPECT_EQ(band->isWalking(), walking);
        EXPECT_EQ(band->isTransit(), transit);
        EXPECT_EQ(band->iconWidthConstraint()->constant(), 15);
    }
}

// The duration is in seconds: 7200 make 2 hours. The icon's offset is looked up by exact font
// size, so 10.5 is not placed between 9 and 11 but gets 3, the same as the 20 points further on.
// Attributes without a font give 0.
TEST_F(TravelBand, TheTextSaysHowLongAndAlignsTheIconByTheFont)
{
    band->setTravelDuration(7200);
    EXPECT_EQ(band->text()->stringValue(), "2 hours travel time");

    const struct {
        std::optional<double> size;
        double constant;
    } cases[] = {{std::nullopt, 0}, {11, 0}, {9, 1}, {16, -1}, {20, 3}, {10.5, 3}};
    for (const auto& [size, constant] : cases) {
        band->setStringAttributes(
            size ? UxTextAttributes{.font = UxFont::systemFontOfSize(*size)} : UxTextAttributes{});
        EXPECT_EQ(band->iconTextAlignmentConstraint()->constant(), constant);
        // New attributes restyle the text and must not lose the wording set earlier.
        EXPECT_EQ(band->text()->stringValue(), "2 hours travel time");
    }
}

// Label and icon are judged separately against the room the band leaves, which is its height less
// 4.
TEST_F(TravelBand, WhatDoesNotFitIsHidden)
{
    band->setStringAttributes({.font = UxFont::systemFontOfSize(9)});
    band->setTravelType(std::nullopt);
    band->setTravelDuration(900);
    const double textHeight = band->text()->fittingSize().height;
    // These two assertions hold the premises of the sizes below: a label of at most 13 less 4 is
    // at most 9, and the icon is 10, so both fit in 14 - 4 = 10.
    ASSERT_LE(textHeight, 13);
    ASSERT_EQ(band->icon()->image()->size().height, 10);
    // Neither the label less 4 nor the icon exceeds the 10 points that a band of 14 leaves.
    show({160, 14});
    EXPECT_FALSE(band->text()->isHidden());
    EXPECT_FALSE(band->icon()->isHidden());

    // 12 - 4 = 8 is less than the icon's 10, and the label no longer fits either.
    show({160, 12});
    EXPECT_TRUE(band->text()->isHidden());
    EXPECT_TRUE(band->icon()->isHidden());

    // Too narrow for the label, though the icon fits.
    show({34, 14});
    EXPECT_TRUE(band->text()->isHidden());
    EXPECT_FALSE(band->icon()->isHidden());
}

// Reads the drawn pixels as well as the layer's settings, because a repeating pattern may be set
// up correctly and still come out stretched.
TEST_F(TravelBand, TheBarRepeatsTheTwoColours)
{
    band->setStringAttributes({.foregroundColor = UxColor::systemRedColor()});
    // Gives the band its icon, whose colour is sampled at the end.
    band->setTravelType(std::nullopt);
    // In this order: green for the divider, white for the ground and black for the stripe.
    band->setDividerColorBackgroundColorStripeColor(
        UxColor::systemGreenColor(), UxColor::whiteColor(), UxColor::blackColor());
    show({120, 30});
    EXPECT_EQ(band->divider()->layer()->backgroundColor(), UxColor::systemGreenColor());
    EXPECT_EQ(band->colorBar()->layer()->contentsScaling(), LxContentsScaling::Repeat);
    EXPECT_EQ(band->colorBar()->frame().width, 2);
    EXPECT_EQ(band->divider()->frame(), (UxRect{0, 0, 120, 1}));
    // Down the bar: three points of ground, then two of stripe, again and again.
    std::string pattern;
    // Samples the middle of each point, at x 1 inside the bar 2 wide. y grows upwards, so the loop
    // runs down from the top. It takes 20 samples, four periods of five, which is enough to
    // contain two whole periods wherever the pattern begins.
    for (double y = 29.5; y > 10; y -= 1)
        pattern += looksLike(colorAt(band, {1, y}), UxColor::blackColor()) ? 's' : 'g';
    EXPECT_THAT(pattern, testing::HasSubstr("gggssgggss"));
    // The icon is tinted with the text's foreground colour, red here.
    EXPECT_TRUE(looksLike(colorAt(band, {12, band->icon()->frame().center().y}), UxColor::systemRedColor()));
}

// Days and font sizes without an entry must give 0 and not the value of a neighbour.
TEST(OccurrenceUtilities, TablesHaveTheirEntriesAndNothingElse)
{
    for (const auto& [number, nudge] : std::vector<std::pair<const char*, double>>{
             {"3", -1}, {"17", -0.5}, {"29", -0.5}, {"7", 0}, {"31", 0}, {"", 0}})
        EXPECT_EQ(DlmOccurrenceUtilities::horizontalStringAdjustment(number), nudge) << number;
    // Rounded to whole pixels of the screen.
    EXPECT_EQ(ZebOffsetToCenterNumberWithFont("4"), -1);
    EXPECT_EQ(ZebOffsetToCenterNumberWithFont("12"), 0);
    EXPECT_EQ(ZebOffsetToCenterNumberWithFont("not a day"), 0);

    const auto dots = DlmOccurrenceUtilities::dotIconTextDifferencesForFontSize();
    // Sizes match exactly: 10.5 lies between the entries for 8 and 11 and 17 just past the one for
    // 16, and both give 0.
    EXPECT_EQ(dots.forFontSize(8), -2);
    EXPECT_EQ(dots.forFontSize(11.0), -3);
    EXPECT_EQ(dots.forFontSize(16), -4);
    EXPECT_EQ(dots.forFontSize(17), 0);
    EXPECT_EQ(dots.forFontSize(10.5), 0);
    EXPECT_EQ(DlmOccurrenceUtilities::timeTitleDifferenceForFontSize().forFontSize(15), -1);
    EXPECT_EQ(DlmOccurrenceUtilities::lineHeightPaddingForFontSize().forFontSize(10), 0);
}

// An event's zone is spelled out only if its clocks differ from those of the active zone. No zone
// and UTC are never clarified, although UTC's clocks do differ from Berlin's.
TEST(OccurrenceUtilities, AZoneIsClarifiedWhenItsClocksDifferFromTheActiveOnes)
{
    const auto berlin = zoneNamed("Europe/Berlin");
    const auto paris = zoneNamed("Europe/Paris");
    ZebChronometry::setActiveTimeZone(berlin);
    EXPECT_FALSE(DlmOccurrenceUtilities::shouldClarifyTimeZone(std::nullopt));
    EXPECT_FALSE(DlmOccurrenceUtilities::shouldClarifyTimeZone(UxTimeZone::utc()));
    EXPECT_FALSE(DlmOccurrenceUtilities::shouldClarifyTimeZone(berlin));
    EXPECT_TRUE(DlmOccurrenceUtilities::shouldClarifyTimeZone(zoneNamed("America/New_York")));

    // The same zone gets the opposite answer once another zone is active, so the answer must not
    // be kept from an earlier call.
    ZebChronometry::setActiveTimeZone(zoneNamed("Asia/Tokyo"));
    EXPECT_TRUE(DlmOccurrenceUtilities::shouldClarifyTimeZone(berlin));
    ZebChronometry::setActiveTimeZone(berlin);
    EXPECT_FALSE(DlmOccurrenceUtilities::shouldClarifyTimeZone(berlin));
    // Whether two zones are equivalent depends on the zone data, so the expected value is asked
    // for and not written down.
    EXPECT_EQ(DlmOccurrenceUtilities::shouldClarifyTimeZone(paris), !paris.isEquivalentTo(berlin));
}

// The identifier is compared as a whole and by case: the host application itself does not count,
// nor does a widget's name in lower case.
TEST(OccurrenceUtilities, OnlyTheThreeWidgetHostsCount)
{
    for (const auto& [identifier, isWidget] :
        std::vector<std::pair<std::optional<std::string>, bool>>{{std::nullopt, false}, {"com.vorlent.Tempix", false},
            {"com.vorlent.Tempix.tdp", true}, {"com.vorlent.Tempix.Todaypane", true},
            {"com.vorlent.VocariQdService", true}, {"com.vorlent.tempix.todaypane", false}}) {
        // Set anew before each question; the function has to read the current identifier every
        // time.
        UxBundle::setMainBundleIdentifier(identifier);
        EXPECT_EQ(DlmIsRunningInWidgetApplication(), isWidget) << identifier.value_or("none");
    }
}

}
}
