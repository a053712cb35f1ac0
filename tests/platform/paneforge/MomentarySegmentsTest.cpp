/*
 * Checks three small behaviours of segmented controls and popover items: what a momentary segment
 * reports when tapped, how an image stands in for a label, and how much room a chevron takes. The
 * first test lays the control out in a window and clicks it. The other two show no window and
 * compare intrinsic widths before and after a setting changes.
 */
#include "paneforge/controls/UxButton.h"
#include "paneforge/controls/UxPopoverKeystripItem.h"
#include "paneforge/controls/UxSegmentedControl.h"
#include "paneforge/drawing/UxImage.h"
#include "support/ui/WindowFixture.h"

#include <gtest/gtest.h>

namespace dayloom {
namespace {

struct MomentarySegments : testing::Test, WindowFixture {};

TEST_F(MomentarySegments, ASegmentIsSelectedOnlyWhileItsActionRunsAndCarriesItsTag)
{
    const auto control = make<UxSegmentedControl>();
    control->setSegmentCount(3);
    control->setTrackingMode(UxSegmentSwitchTracking::Momentary);
    for (int segment = 0; segment < 3; ++segment)
        control->setTag(10 + segment, segment);
    std::vector<int> heard;
    // The selection is read inside the action because it is gone once the click returns. Segment 2
    // carries the tag 10 + 2 = 12.
    control->setAction([&] { heard.push_back(control->tagForSegment(control->selectedSegment())); });
    for (int segment = 0; segment < 3; ++segment)
        control->setLabel("Segment " + std::to_string(segment), segment);
    control->setFrameSize(control->intrinsicContentSize());
    showLoose(control);
    user.click(control, control->rectForSegment(2).center());
    user.click(control, control->rectForSegment(2).center());
    EXPECT_EQ(heard, (std::vector<int>{12, 12})) << "A momentary segment can be tapped again";
    EXPECT_EQ(control->selectedSegment(), UxSegmentedControl::noSegment);
    // An index past the three segments gives 0, which is below the lowest tag set here, 10.
    EXPECT_EQ(control->tagForSegment(7), 0);
}

TEST_F(MomentarySegments, AnImageMakesRoomAndNamesASegmentWithoutALabel)
{
    const auto control = make<UxSegmentedControl>();
    control->setSegmentCount(2);
    control->setLabel("Maybe", 1);
    const double plain = control->intrinsicContentSize().width;
    auto image = UxImage::imageNamed("calendar_status_maybe");
    ASSERT_NE(image, nullptr);
    // The description goes on a copy, which leaves the image that imageNamed returned as it was.
    image = image->copy();
    image->setAccessibilityDescription("Maybe");
    control->setImage(image, 0);
    // Segment 0 had neither label nor image when the plain width was taken, so the growth comes
    // from the image and any padding around it.
    EXPECT_GE(control->intrinsicContentSize().width, plain + image->size().width);
    // No label was set on segment 0, so its title comes from the image's description.
    EXPECT_EQ(control->titleForSegment(0), "Maybe");
    EXPECT_EQ(control->imageForSegment(0), image);
    EXPECT_EQ(control->imageForSegment(5), nullptr);
}

TEST_F(MomentarySegments, APopoversChevronCanBeHidden)
{
    const auto item = make<UxPopoverKeystripItem>("calendar");
    item->setCollapsedRepresentationLabel("Work");
    const double withChevron = item->view()->intrinsicContentSize().width;
    item->setCollapsedRepresentationChevronBehavior(UxPopoverChevronBehavior::AlwaysHidden);
    EXPECT_LT(item->view()->intrinsicContentSize().width, withChevron);
    item->setCollapsedRepresentationChevronBehavior(UxPopoverChevronBehavior::AlwaysShown);
    // Exact equality shows that hiding the chevron left no trace in the measurements.
    EXPECT_EQ(item->view()->intrinsicContentSize().width, withChevron);
}

}
}
