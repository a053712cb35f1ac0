/*
 * Checks the ruler of hours that slides under the time marker: which dates it covers, how points
 * turn into dates and back, and which hour labels exist. An hour is 64 points wide, counted from
 * the start of the interval, or from its end when the layout runs right to left. Labels are made
 * by updateLabelsWithVisibleRect, so a test sets the interval first, then passes the visible
 * rectangle and the rectangle of the selected time, and only then reads the labels.
 */
#include "Dayloom/keystrip/DlmReminderTimeTrackView.h"
#include "basework/UxClock.h"
#include "paneforge/windows/UxApplication.h"
#include "support/TestDates.h"
#include "support/ui/WindowFixture.h"

#include <gmock/gmock.h>

namespace dayloom {
namespace {

using testing::ElementsAre;

// The width of one minute in points, about 1.07. The division is in floating point; 64 / 60 in
// integers would give 1.
constexpr double minute = 64.0 / 60;

struct ReminderTimeTrack : testing::Test, WindowFixture {
    ReminderTimeTrack()
    {
        // The time is deliberately between two hours, so that the rounding up to 11:00 shows. The
        // clock has to stop before the track is made, because the track picks its first selection
        // then.
        UxClock::stopAt(dateAt("2026-03-15 10:23:45"));
        track = make<DlmReminderTimeTrackView>();
    }

    /// The hours that have labels, counted from the start of the ruler, and their texts.
    std::vector<std::pair<int, std::string>> labels() const
    {
        std::vector<std::pair<int, std::string>> found;
        const auto start = track->representedInterval().startDate;
        // The labels are keyed by date, so they come out in order of time and the expected lists
        // can rely on that order. The division by 3600 turns seconds from the start into hours.
        for (const auto& [hour, label] : track->markLabels())
            found.emplace_back(static_cast<int>((hour - start) / 3600), label->stringValue());
        return found;
    }

    Ref<DlmReminderTimeTrackView> track;
};

TEST_F(ReminderTimeTrack, StartsOnTheNextHourWithTwoMonthsToEitherSide)
{
    EXPECT_EQ(track->selectionDate(), dateAt("2026-03-15 11:00"));
    EXPECT_EQ(track->representedInterval().startDate, dateAt("2026-01-15 11:00"));
    EXPECT_EQ(track->representedInterval().endDate, dateAt("2026-05-15 11:00"));
    // The width comes from the seconds that really pass between the two dates, so an hour lost or
    // gained by a clock change in between counts. Without one, 120 days are 2880 hours or 184320
    // points.
    const double hours = (dateAt("2026-05-15 11:00") - dateAt("2026-01-15 11:00")) / 3600;
    EXPECT_EQ(track->frame().size(), (UxSize{hours * 64, 30}));
}

TEST_F(ReminderTimeTrack, RoundsToQuarterHoursOnlyWhenAskedAndKeepsARepeatedHour)
{
    const auto newYork = zoneNamed("America/New_York");
    UxTimeZone::setDefaultTimeZone(newYork);
    // The fixture's track was made under the earlier default zone, so the test makes another under
    // New York time.
    track = make<DlmReminderTimeTrackView>();
    // The clocks go back at 02:00 on 1 November: 01:52 comes twice, an hour apart.
    const auto secondTime = dateAt("2026-11-01 05:52", UxTimeZone::utc()) + 3600;
    const struct {
        UxDate date;
        bool round;
        UxDate selected;
    } cases[] = {
        {dateAt("2026-03-16 10:52:30", newYork), true, dateAt("2026-03-16 10:45", newYork)},
        {dateAt("2026-03-16 10:53", newYork), true, dateAt("2026-03-16 11:00", newYork)},
        {dateAt("2026-03-16 23:59:59", newYork), true, dateAt("2026-03-17 00:00", newYork)},
        {dateAt("2026-03-16 10:52:30", newYork), false, dateAt("2026-03-16 10:52:30", newYork)},
        {secondTime, true, secondTime - 7 * 60},
    };
    // The time 10:52:30 lies exactly between 10:45 and 11:00 and goes down, while 10:53 goes up.
    // The last second of a day rounds into the next day. The second 01:52 must become the second
    // 01:45, seven minutes earlier; a result in the first 01:45 would be an hour too early.
    for (const auto& each : cases) {
        track->setSelectionDate(each.date, each.round);
        EXPECT_EQ(track->selectionDate(), each.selected) << clockText(each.date, newYork);
    }
}

TEST_F(ReminderTimeTrack, OffsetsCountWholeMinutesFromTheStartOrFromTheEndRightToLeft)
{
    const auto start = track->representedInterval().startDate;
    const auto end = track->representedInterval().endDate;
    // Eight points are 7.5 minutes, which become 8. With rounding to quarters, 8 minutes lie
    // nearer to 15 than to 0, while the 7.4 minutes further down become 7 and fall back to the
    // start.
    EXPECT_EQ(track->dateAtOffset(8, false), start + 8 * 60) << "7.5 minutes round away from zero";
    EXPECT_EQ(track->dateAtOffset(8, true), start + 15 * 60);
    EXPECT_EQ(track->dateAtOffset(7.4 * minute, true), start);
    EXPECT_EQ(track->offsetAtDate(start + 20 * 60 - 0.000005), 20 * minute)
        << "a hair before the minute is that minute";
    // Seconds within a minute are dropped, not rounded: 20 minutes and 30 seconds still lie at the
    // offset of minute 20.
    EXPECT_EQ(track->offsetAtDate(start + 20 * 60 + 30), 20 * minute);

    UxApplication::setRightToLeft(true);
    // From right to left offset 0 is the end of the interval, and growing offsets lead to earlier
    // dates: 64 points are one hour before the end.
    EXPECT_EQ(track->dateAtOffset(0, false), end);
    EXPECT_EQ(track->dateAtOffset(64, false), end - 3600);
    EXPECT_EQ(track->offsetAtDate(end - 3600), 64);
    EXPECT_EQ(track->offsetAtDate(end - 90 * 60 + 0.000005), 90 * minute);
}

TEST_F(ReminderTimeTrack, LabelsExistOnlyForTheHoursInViewAndOnlyNoonAndMidnightCarryTheirPeriod)
{
    track->setRepresentedInterval({dateAt("2026-03-15 10:00"), dateAt("2026-03-16 10:00")});
    // The rectangle reaches from 100 to 400 points, which is hour 1.56 to hour 6.25. Both ends
    // widen to whole hours, so labels 1 to 7 exist.
    track->updateLabelsWithVisibleRect({100, 0, 300, 30}, {});
    EXPECT_THAT(labels(),
        ElementsAre(std::pair(1, "11"), std::pair(2, "12 PM"), std::pair(3, "1"), std::pair(4, "2"), std::pair(5, "3"),
            std::pair(6, "4"), std::pair(7, "5")));
    const auto label = track->markLabels().begin()->second;
    // The first label belongs to hour 1, whose tick is at 64 points. The text starts 5 points
    // after the tick and is centred in the height of 30.
    EXPECT_EQ(label->frame().x, 64 + 5);
    EXPECT_EQ(label->frame().midY(), 15);

    // The label of hour 7 lies just past the rectangle: it goes at the next call, with those scrolled away.
    track->updateLabelsWithVisibleRect({200, 0, 200, 30}, {});
    EXPECT_THAT(labels(),
        ElementsAre(std::pair(3, "1"), std::pair(4, "2"), std::pair(5, "3"), std::pair(6, "4"), std::pair(7, "5")));
    // An empty rectangle changes nothing, so the five labels stay.
    track->updateLabelsWithVisibleRect({}, {});
    EXPECT_EQ(labels().size(), 5U);

    UxLocale::setCurrentLocale(UxLocale::withIdentifier("en_GB"));
    // Dropping the labels makes none in their place; the next update does that, in the new
    // locale's 24-hour format.
    track->invalidateLabels();
    EXPECT_TRUE(labels().empty());
    track->setRepresentedInterval({dateAt("2026-03-15 22:00"), dateAt("2026-03-16 10:00")});
    track->updateLabelsWithVisibleRect({100, 0, 100, 30}, {});
    EXPECT_THAT(labels(), ElementsAre(std::pair(1, "23"), std::pair(2, "00"), std::pair(3, "01"), std::pair(4, "02")));
}

TEST_F(ReminderTimeTrack, RightToLeftALabelEndsBeforeItsTick)
{
    UxApplication::setRightToLeft(true);
    track->setRepresentedInterval({dateAt("2026-03-15 10:00"), dateAt("2026-03-16 10:00")});
    track->updateLabelsWithVisibleRect({100, 0, 100, 30}, {});
    const auto labels = track->markLabels();
    ASSERT_TRUE(labels.contains(dateAt("2026-03-16 08:00")));
    // Hour 08:00 is two hours before the end, so its tick is at 128 points. The label lies on the
    // other side of the tick now, and its right edge is at 123.
    EXPECT_EQ(labels.at(dateAt("2026-03-16 08:00"))->frame().maxX(), 2 * 64 - 5);
}

TEST_F(ReminderTimeTrack, ALabelFadesBesideTheSelectedTimeAndReappearsAtOnceFarFromIt)
{
    track->setRepresentedInterval({dateAt("2026-03-15 10:00"), dateAt("2026-03-16 10:00")});
    const UxRect visible{0, 0, 300, 30};
    track->updateLabelsWithVisibleRect(visible, {});
    const auto label = track->markLabels().at(dateAt("2026-03-15 12:00"));
    const auto frame = label->frame();

    // The selected time overlaps the label by 2 points. The label stays unhidden while it fades
    // and is hidden only when the fade is over.
    track->updateLabelsWithVisibleRect(visible, {frame.maxX() - 2, 0, 50, 30});
    EXPECT_FALSE(label->isHidden()) << "it fades first";
    user.wait(1);
    EXPECT_TRUE(label->isHidden());

    // A gap of 4 points is enough to show the label again, but still near enough for it to fade
    // in.
    track->updateLabelsWithVisibleRect(visible, {frame.maxX() + 4, 0, 50, 30});
    EXPECT_FALSE(label->isHidden());
    EXPECT_LT(label->alphaValue(), 1) << "it fades in beside the selected time";
    user.wait(1);
    EXPECT_EQ(label->alphaValue(), 1);

    // Hides the label once more, so that the next update starts from a hidden label and can show
    // it without a fade at a gap of 40 points.
    track->updateLabelsWithVisibleRect(visible, {frame.maxX() - 2, 0, 50, 30});
    user.wait(1);
    track->updateLabelsWithVisibleRect(visible, {frame.maxX() + 40, 0, 50, 30});
    EXPECT_FALSE(label->isHidden());
    EXPECT_EQ(label->alphaValue(), 1) << "far from the selected time it shows at once";
}

}
}
