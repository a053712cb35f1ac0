/*
 * Checks the one-line travel summary of an event inspector and the spinner row shown while a
 * travel time is being worked out. The summary is read from the event at each call, so the test
 * changes the event and asks again without setting the object anew.
 */
#include "Dayloom/Pendraview/inspectors/PnEventViewController.h"
#include "Dayloom/locations/PnUITravelTimeSummaryGadget.h"
#include "basework/UxRunLoop.h"
#include "paneforge/controls/UxProgressIndicator.h"
#include "pendra/PnStructuredLocation.h"
#include "support/library/InspectorFixture.h"
#include "zebcore/ZebTimeIntervalLocalization.h"

#include <gmock/gmock.h>

namespace dayloom {
namespace {

struct TravelTimeSummary : testing::Test, InspectorFixture {};

TEST_F(TravelTimeSummary, SaysHowLongHowAndFromWhereWhileTheSectionIsClosed)
{
    const auto event = newEvent("Lunch");
    event->setTravelTime(20 * 60);
    const auto home = PnStructuredLocation::locationWithTitle("Home");
    home->setRouteType(ZebRouteType_Walking);
    event->setTravelStartLocation(home);
    const auto inspector = showInspector<PnEventViewController>(stored(event));
    const auto summary = make<PnUITravelTimeSummaryGadget>(inspector);
    summary->setObject(event);
    // The duration text comes from the localizer itself, so the expectations fix only the words
    // around it.
    const auto interval = ZebTimeIntervalLocalization::localizedStringForInterval(20 * 60);
    EXPECT_EQ(summary->summaryString(), interval + " walking from Home");
    EXPECT_THAT(visibleTextsIn(window->contentView()), testing::Contains(interval + " walking from Home"));

    // Without a start both the way of travel and the place drop out of the sentence; with no
    // travel time the summary is not displayed at all.
    event->setTravelStartLocation(nullptr);
    EXPECT_EQ(summary->summaryString(), interval + " travel time");
    event->setTravelTime(0);
    EXPECT_FALSE(summary->shouldDisplay());
}

TEST(TravelTimeSpinner, TurnsOnTheNextTurnAndHidesWhenStopped)
{
    const auto spinner = make<PnUITravelTimeSpinnerView>();
    EXPECT_EQ(spinner->textfield()->stringValue(), "Calculating travel time\u2026");
    spinner->animate();
    // Animation starts in a later turn of the run loop, whereas stopping takes effect at once.
    EXPECT_FALSE(spinner->spinner()->isAnimating());
    UxRunLoop::runUntilIdle();
    EXPECT_TRUE(spinner->spinner()->isAnimating());
    spinner->stop();
    EXPECT_FALSE(spinner->spinner()->isAnimating());
    EXPECT_TRUE(spinner->isHidden());
}

}
}
