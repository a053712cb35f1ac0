/*
 * Draws a sheet of event boxes, one row for each sample state and one box for each of four
 * heights, to compare how the box view renders them. A sample pairs a function that edits a fresh
 * event with one that sets the answers of a fresh delegate. The scene runs both for every box and
 * then hands the event to the view, which has the delegate already. Frames are worked out by hand
 * with y growing upwards, and the samples fill the first half of the sheet before the second.
 */
#include "Dayloom/calendar-views/DlmBoxOccurrenceContentView.h"
#include "SampleData.h"
#include "Scene.h"
#include "basework/dates/UxCalendar.h"
#include "paneforge/text/UxTextField.h"
#include "paneforge/windows/UxApplication.h"
#include "pendra/PnAttachment.h"
#include "pendra/PnCalendar.h"
#include "pendra/PnEvent.h"
#include "pendra/PnParticipant.h"
#include "pendra/PnSource.h"
#include "pendra/PnStructuredLocation.h"

namespace dayloom::demo {
namespace {

/// A grid of one hour a point, which answers for one box as the state it shows asks.
struct Grid : UxObject, DlmBoxOccurrenceContentDelegate {
    // Later times lie lower: dayStart is at top, and each hour after it is hourHeight further
    // down. With top 640 and hourHeight 72, an event from dayStart to an hour later spans 640 down
    // to 568.
    double yValueInDayGridForDate(UxDate date) override { return top - (date - dayStart) / 3600 * hourHeight; }
    Ref<UxView> dayGridView() override { return nullptr; }
    bool shouldOccurrenceDrawSelected(const DlmBoxOccurrenceContentView&) override { return selected; }
    bool shouldOccurrenceDrawDimmed(const DlmBoxOccurrenceContentView&) override { return dimmed; }
    bool shouldOccurrenceShowStartEndTime(const DlmBoxOccurrenceContentView&) override { return startAndEnd; }
    bool shouldDragCompletionProposeNewTime() override { return proposal; }
    bool isProposal() override { return proposal; }
    bool shouldShowNewDotForOccurrence(const DlmBoxOccurrenceContentView&) override { return newDot; }
    std::optional<PnParticipantStatus> myParticipantStatus() override { return reply; }
    bool shouldShowTime() override { return showsTime; }

    // The scene sets this to the event's own start, not to midnight, so that the upper edge of the
    // box and the start of the event coincide.
    UxDate dayStart;
    double top = 0;
    double hourHeight = 48;
    bool selected = false;
    bool dimmed = false;
    bool startAndEnd = false;
    bool proposal = false;
    bool newDot = false;
    bool showsTime = true;
    std::optional<PnParticipantStatus> reply;
};

struct Sample {
    std::string caption;
    // Runs after the defaults are set, so it changes only what differs, and may even replace the
    // calendar.
    std::function<void(PnEvent&)> prepare;
    std::function<void(Grid&)> answer = [](Grid&) {};
    /// Of each box, where the sample is not about narrow columns.
    double width = 150;
};

Ref<PnEvent> eventFor(PnEventStore& store, const Ref<PnCalendar>& calendar, UxDate start, const Sample& sample)
{
    auto event = PnEvent::eventWithEventStore(refTo(&store));
    event->setCalendar(calendar);
    event->setTitle("Design review");
    event->setLocation("Studio 2");
    event->setStartDate(start);
    event->setEndDate(start + 3600);
    sample.prepare(*event);
    return event;
}

const Scene eventBoxes("event-boxes", [](Stage& stage) {
    auto& store = *stage.store();
    const auto work = sampleCalendar(store, "Work");
    const auto birthdays = PnCalendar::calendarForEntityType(
        PnEntityType::Event, PnSource::sourceWithEventStore(stage.store(), PnSourceType::Birthdays));
    birthdays->setColor(RwColor::fromHex(0x8e8e93));
    const auto suggestions = PnCalendar::calendarForEntityType(PnEntityType::Event, work->source());
    suggestions->setColor(RwColor::fromHex(0xb37ae8));
    suggestions->setPurpose(PnCalendarPurpose::SuggestedEvents);
    const auto calendar = UxCalendar::currentCalendar();
    const auto day = calendar.startOfDayForDate(UxDate::now());
    const auto start = day + 10 * 3600;

    // Two of the samples capture the calendars by reference. That holds because every function
    // here is called before the scene's lambda returns.
    const std::vector<Sample> samples{
        {"Plain", [](PnEvent&) {}},
        {"Selected", [](PnEvent&) {}, [](Grid& grid) { grid.selected = true; }},
        {"Dimmed", [](PnEvent&) {}, [](Grid& grid) { grid.dimmed = true; }},
        {"Cancelled", [](PnEvent& event) { event.setStatus(PnEventStatus::Canceled); }},
        {"Declined", [](PnEvent&) {}, [](Grid& grid) { grid.reply = PnParticipantStatus::Declined; }},
        {"Maybe", [](PnEvent&) {}, [](Grid& grid) { grid.reply = PnParticipantStatus::Tentative; }},
        {"Needs reply", [](PnEvent& event) { event.setTitle("Offsite planning"); },
            [](Grid& grid) { grid.reply = PnParticipantStatus::Pending; }},
        {"Suggested", [&](PnEvent& event) { event.setCalendar(suggestions); }},
        {"Proposal", [](PnEvent&) {}, [](Grid& grid) { grid.proposal = true; }},
        {"Travel",
            [](PnEvent& event) {
                event.setTitle("Lunch with Sam");
                event.setLocation("The Green Fig");
                event.setTravelTime(1800);
            }},
        {"Icons",
            [](PnEvent& event) {
                event.setOrganizer(
                    PnOrganizer::organizerWithName("Robin Ash", UxURL::withString("mailto:robin@example.org")));
                const auto guest = PnAttendee::attendeeWithNameEmailAddress("Mira Okafor", "mira@example.org");
                guest->setParticipantStatus(PnParticipantStatus::Accepted);
                event.addAttendee(guest);
                event.addAttachment(PnAttachment::attachmentWithRemoteURL(
                    *UxURL::withString("https://example.org/agenda.pdf"), "agenda.pdf"));
            },
            [](Grid& grid) { grid.newDot = true; }},
        {"Start and end",
            [](PnEvent& event) {
                event.setTitle("Stand-up");
                event.setLocation({});
            },
            [](Grid& grid) { grid.startAndEnd = true; }},
        {"Birthday",
            [&](PnEvent& event) {
                event.setCalendar(birthdays);
                event.setTitle("Noor's birthday");
                event.setLocation({});
                event.setAllDay(true);
            }},
        {"All-day",
            [](PnEvent& event) {
                event.setTitle("Conference");
                event.setAllDay(true);
            }},
        {"Narrow",
            [](PnEvent& event) {
                event.setTitle("Quarterly planning");
                event.setLocation("Boardroom");
            },
            [](Grid&) {}, 60},
    };

    constexpr double heights[] = {18, 30, 46, 72};
    constexpr double width = 150;
    constexpr double captionWidth = 98;
    constexpr double gap = 8;
    constexpr double rowHeight = 72 + gap;
    // Rounds up, so an odd count leaves the shorter column last: 15 samples give 8 rows and then
    // 7.
    const std::size_t rowsInColumn = (samples.size() + 1) / 2;
    // Four boxes with their gaps take 4 * 158 = 632, which with the caption and two more gaps
    // makes 746. The sheet is then 2 * 746 + 8 = 1500 wide.
    const double columnWidth = captionWidth + std::size(heights) * (width + gap) + 2 * gap;
    const double totalHeight = double(rowsInColumn) * rowHeight + gap;
    const double totalWidth = 2 * columnWidth + gap;
    // The sheet is laid out left to right; a right-to-left language reads it mirrored.
    const auto placed = [totalWidth](UxRect frame) {
        // Flips the frame about the sheet's middle and keeps its width: a caption at x 8 with
        // width 90 moves to 1500 - 98 = 1402.
        if (UxApplication::isRightToLeft())
            frame.x = totalWidth - frame.maxX();
        return frame;
    };

    const auto content = make<UxView>();
    for (std::size_t index = 0; index < samples.size(); ++index) {
        const auto& sample = samples[index];
        const double x = double(index / rowsInColumn) * columnWidth + gap;
        // Counts rows from the top although y grows upwards. With a total height of 648 the first
        // row starts at 568 and the eighth at 8.
        const double y = totalHeight - double(index % rowsInColumn + 1) * rowHeight;
        const auto caption = demo::caption(sample.caption);
        caption->setFrame(placed({x, y + rowHeight - gap - 18, captionWidth - gap, 16}));
        content->addSubview(caption);
        for (std::size_t column = 0; column < std::size(heights); ++column) {
            // The column step uses the full width even for the narrow sample, so its boxes stay in
            // line with those of other rows. Subtracting the height lines up the upper edges: in
            // the first row the box of 18 and the box of 72 both end at 640.
            const UxRect frame{x + captionWidth + double(column) * (width + gap), y + rowHeight - gap - heights[column],
                sample.width, heights[column]};
            const auto grid = stage.keep(make<Grid>());
            grid->dayStart = start;
            grid->top = frame.maxY();
            // One hour is made as tall as the box, since each event is given a span of 3600
            // seconds.
            grid->hourHeight = heights[column];
            sample.answer(*grid);
            const auto box = make<DlmBoxOccurrenceContentView>(grid);
            const auto event = eventFor(store, work, start, sample);
            // Set after the sample's answers, so it has the last word: an all-day event shows no
            // time.
            grid->showsTime = !event->isAllDay();
            // A third of the box, but at most 18: the heights 18, 30, 46 and 72 give 6, 10, about
            // 15.3 and 18.
            if (event->travelTime() > 0)
                box->setTravelTimeHeight(std::min(18.0, heights[column] / 3));
            box->setFrame(placed(frame));
            box->updateWithEvent(event);
            content->addSubview(box);
        }
    }
    stage.show(content, {totalWidth, totalHeight});
});

}
}
