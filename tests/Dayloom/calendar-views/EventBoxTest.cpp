/*
 * Checks the box that draws one event in a day grid: its texts and their arrangement, its icons,
 * colours and tile, its travel band and what it says to accessibility. The box asks a delegate for
 * everything that depends on the grid, and here that is Grid, whose fields a test sets before the
 * box is built or updated. show makes a new box, gives it the event through updateWithEvent, and
 * lays it out and draws it. resize then changes only the height, which shows what layout decides
 * without a new update. Expected heights are mostly built from measured text, so that they follow
 * the font.
 */
#include "Dayloom/calendar-views/DlmBoxOccurrenceContentView.h"
#include "Dayloom/calendar-views/DlmBoxOccurrenceTextField.h"
#include "Dayloom/calendar-views/DlmBoxOccurrenceTravelTimeView.h"
#include "Dayloom/calendar-views/DlmRowView.h"
#include "basework/UxBundle.h"
#include "paneforge/drawing/UxImage.h"
#include "paneforge/views/LxLayer.h"
#include "paneforge/views/UxClipView.h"
#include "paneforge/views/UxScrollView.h"
#include "paneforge/windows/UxApplication.h"
#include "pendra/PnAttachment.h"
#include "pendra/PnCalendar.h"
#include "pendra/PnStructuredLocation.h"
#include "support/StoreFixture.h"
#include "support/TestDates.h"
#include "support/ui/Contrast.h"
#include "support/ui/WindowFixture.h"
#include "zebcore/ZebChronometry.h"
#include "zebdraw/ZebDrawImageRendering.h"

#include <gmock/gmock.h>

namespace dayloom {
namespace {

using testing::HasSubstr;

/// A grid of 48 points an hour whose answers each test sets.
struct Grid : UxObject, DlmBoxOccurrenceContentDelegate {
    // y grows upwards, so later dates lie lower. With the defaults below, 12:00 gives 48 and 13:00
    // gives 48 - 48 = 0.
    double yValueInDayGridForDate(UxDate date) override { return top - (date - topDate) / 3600 * 48; }
    // The box has to manage without a grid view.
    Ref<UxView> dayGridView() override { return nullptr; }
    bool shouldOccurrenceDrawSelected(const DlmBoxOccurrenceContentView&) override { return selected; }
    bool shouldOccurrenceDrawDimmed(const DlmBoxOccurrenceContentView&) override { return dimmed; }
    bool shouldOccurrenceShowStartEndTime(const DlmBoxOccurrenceContentView&) override { return startAndEnd; }
    bool shouldOccurrenceShowTravelTime(const DlmBoxOccurrenceContentView&) override { return showsTravel; }
    bool occurrenceBeginsOnThisDate() override { return beginsHere; }
    DlmBoxBackgroundStyle backgroundStyle() override { return style; }
    bool shouldShowTime() override { return showsTime; }
    bool shouldAlwaysShowColorBar() override { return alwaysBar; }
    std::optional<PnParticipantStatus> myParticipantStatus() override { return reply; }
    bool shouldOccurrenceInsetForEnclosingScrollView(const DlmBoxOccurrenceContentView&) override { return insets; }
    std::optional<UxFont> titleFont() override { return title; }
    std::optional<UxFont> timeZoneFont() override { return zone; }
    bool shouldShowNewDotForOccurrence(const DlmBoxOccurrenceContentView&) override { return newDot; }
    bool isProposal() override { return proposal; }
    bool shouldDragCompletionProposeNewTime() override { return proposes; }

    // Together these place noon at 48, the default height of a box in show; a box from there down
    // to 0 covers the hour from 12 to 1.
    UxDate topDate = dateAt("2026-06-10 12:00");
    double top = 48;
    bool selected = false;
    bool dimmed = false;
    bool startAndEnd = false;
    // The defaults describe an ordinary box: first day, time and travel shown, nothing selected or
    // dimmed. A test changes just the answer it is about.
    bool showsTravel = true;
    bool beginsHere = true;
    DlmBoxBackgroundStyle style = DlmBoxBackgroundStyle::Light;
    bool showsTime = true;
    bool alwaysBar = false;
    bool newDot = false;
    bool insets = false;
    bool proposal = false;
    bool proposes = false;
    // Without a value the box uses a font of its own, and without a reply it reports an unknown
    // status.
    std::optional<UxFont> title;
    std::optional<UxFont> zone;
    std::optional<PnParticipantStatus> reply;
};

/// Answers only what it must.
struct BareGrid : UxObject, DlmBoxOccurrenceContentDelegate {
    // Everything else falls through to the delegate's own defaults, which is what the first test
    // wants to see.
    double yValueInDayGridForDate(UxDate) override { return 0; }
    Ref<UxView> dayGridView() override { return nullptr; }
};

// Supplies events, a box in a window and the questions the tests ask about it. The box is null
// until show, or the test itself, makes one.
struct EventBox : testing::Test, WindowFixture, StoreFixture {
    // An event that is made but not stored. Its default times put it at 12 PM to 1 PM, which the
    // expected texts below rely on.
    Ref<PnEvent> lunch(std::string title = "Lunch", std::string location = "Cafe Roma")
    {
        auto event = newEvent(title);
        event->setLocation(location);
        return event;
    }

    /// Shows the event in a box of the size, laid out and drawn.
    void show(const Ref<PnEvent>& event, UxSize size = {120, 48})
    {
        // A new box every time, so nothing of an earlier arrangement carries over. Tests that want
        // to see a box change call updateWithEvent on the existing one instead.
        box = make<DlmBoxOccurrenceContentView>(grid);
        box->setFrame(UxRect::withSize(size));
        box->updateWithEvent(event);
        showLoose(box);
        settle();
    }

    // Layout comes first, since it decides which fields are in the box; the drawing pass then
    // brings the tile up to date.
    void settle()
    {
        box->layoutSubtreeIfNeeded();
        window->displayIfNeeded();
    }

    // The width stays and the event is not applied again, so any difference afterwards comes from
    // the layout alone.
    void resize(double height)
    {
        box->setFrameSize({box->frame().width, height});
        settle();
    }

    // The box takes unneeded views out of its tree as well as hiding them, so both have to be
    // asked.
    bool isShown(const Ref<UxView>& view) const { return view->superview() == box && !view->isHidden(); }

    /// Whether any installed constraint of the box refers to the view.
    bool isTiedTo(const Ref<UxView>& view) const
    {
        // Looks at the constraints the box itself holds, on either side. A constraint to a view
        // that is outside the box would have nothing to be solved against.
        return std::ranges::any_of(box->constraints(), [&](const auto& constraint) {
            return constraint->firstItem() == view || constraint->secondItem() == view;
        });
    }

    // Replaced by some tests between boxes; a new grid takes effect with the next show.
    Ref<Grid> grid = make<Grid>();
    Ref<DlmBoxOccurrenceContentView> box;
};

// BareGrid answers two questions, so each of these values is a default. The box is never put into
// a window: the answers must not depend on a layout.
TEST_F(EventBox, AGridThatAnswersOnlyWhatItMustGetsTheDefaults)
{
    const auto bare = make<BareGrid>();
    const auto event = lunch();
    event->setTravelTime(900);
    const auto box = make<DlmBoxOccurrenceContentView>(bare);
    box->updateWithEvent(event);

    EXPECT_FALSE(box->isSelected());
    EXPECT_FALSE(box->isDimmed());
    EXPECT_TRUE(box->shouldShowTravelTime());
    EXPECT_TRUE(box->shouldShowTime());
    EXPECT_FALSE(box->shouldShowStartEndTime());
    EXPECT_FALSE(box->shouldInsetForEnclosingScrollView());
    EXPECT_TRUE(box->occurrenceIsFirstVisibleDayOfEvent());
    EXPECT_FALSE(box->isProposal());
    EXPECT_FALSE(box->titleFont());
    EXPECT_EQ(box->backgroundStyle(), DlmBoxBackgroundStyle::Light);
    EXPECT_EQ(box->start(), *event->startDate());
    EXPECT_EQ(box->end(), *event->endDate());
    // The travel time is in seconds and lies before the start, so the box begins 15 minutes
    // earlier than the event.
    EXPECT_EQ(box->startWithTravelTime(), *event->startDate() - 900);
    EXPECT_FALSE(box->hideTravelTime());
    EXPECT_EQ(box->myParticipantStatus(), PnParticipantStatus::Unknown);
    EXPECT_EQ(box->unPinnedViewFrame(), UxRect{});
}

// The return value says whether the box was rebuilt. No event gives false and leaves the box
// blank.
TEST_F(EventBox, WithoutAnEventOrWithoutRebuildingNothingChanges)
{
    const auto box = make<DlmBoxOccurrenceContentView>(grid);
    EXPECT_FALSE(box->updateWithEvent(nullptr));
    EXPECT_FALSE(box->color());

    const auto event = lunch();
    // With false as the second argument the event is taken over, but colour and texts stay as they
    // were until an update that rebuilds.
    EXPECT_FALSE(box->updateWithEvent(event, false));
    EXPECT_EQ(box->event(), event);
    EXPECT_FALSE(box->color());
    EXPECT_EQ(box->titleField()->stringValue(), "");
    EXPECT_TRUE(box->updateWithEvent(event));
    EXPECT_EQ(box->titleField()->stringValue(), "Lunch");
}

// Steps across the limit by a single point. The time above the title needs both lines and 2 points
// between them, and the box adds 4 for its margins.
TEST_F(EventBox, TheHeightChoosesOneCentredRowOrATimeAboveTheTitle)
{
    show(lunch());
    // Measured from the real fields, so the limit moves with the font.
    const double rowHeight = box->timeField()->intrinsicContentSize().height;
    const double need = rowHeight + box->singleLineTitleSize().height + 2;
    // The text area is the box less 2 points above and below.
    resize(need + 4 - 1);
    EXPECT_EQ(box->titleLayoutState(), 1);
    // In a single row the time field leaves the box altogether and is not merely hidden.
    EXPECT_FALSE(box->timeField()->superview());
    EXPECT_TRUE(isShown(box->titleField()));
    EXPECT_NEAR(box->titleField()->frame().maxY(), box->bounds().height - 2, 1);

    resize(need + 4);
    EXPECT_EQ(box->titleLayoutState(), 2);
    EXPECT_TRUE(isShown(box->timeField()));
    EXPECT_EQ(box->timeField()->stringValue(), "12 PM");
    // y grows upwards: the time, though first to read, has the larger y.
    EXPECT_GT(box->timeField()->frame().y, box->titleField()->frame().maxY() - 1);

    // A height too small for a line leaves the bare tile.
    resize(4);
    for (const auto& field : {box->titleField(), box->locationField()})
        EXPECT_TRUE(!field->superview() || field->isHidden());
}

// The heights are a point below and four above what the margins, the time, a gap of 1 and two
// title lines need. The test therefore pins the limit only to within those five points.
TEST_F(EventBox, TheTitleWrapsOnlyWithRoomForTwoLinesBeneathTheTime)
{
    show(lunch("A planning session for the whole of the coming quarter", ""), {110, 30});
    const double line = box->singleLineTitleSize().height;
    const double rowHeight = box->timeField()->intrinsicContentSize().height;
    resize(4 + rowHeight + 1 + 2 * line - 1);
    EXPECT_FALSE(box->titleIsMultiLine());
    resize(4 + rowHeight + 1 + 2 * line + 4);
    EXPECT_TRUE(box->titleIsMultiLine());
    // The flag alone would not show that the field has really grown beyond one line.
    EXPECT_GT(box->titleField()->frame().height, line + 1);
    EXPECT_LE(box->titleField()->frame().y, box->bounds().height);
}

// A title of two words in a column that holds the second but not the first. Breaking only between
// words would cut "Quarterly" off, so it must be broken inside.
TEST_F(EventBox, ANarrowColumnBreaksAWordTooWideForALineAndKeepsTheOthersWhole)
{
    // The box's own font, when the host gives none.
    const auto font = UxFont::systemFontOfSize(UxFont::systemFontSizeForControlSize(UxControlSize::Small));
    // The column is the text's width plus 8 on each side and 2 to spare, so "planning" just fits.
    const double width = std::ceil(UxTextWidth("planning", font)) + 2 * 8 + 2;
    // Keeps the premise honest: in a font where "Quarterly" fits as well, the test would say
    // nothing.
    ASSERT_LT(width - 16, UxTextWidth("Quarterly", font));
    show(lunch("Quarterly planning", ""), {width, 100});
    ASSERT_TRUE(box->titleIsMultiLine());
    // "Quarterly" goes on over two lines, rather than losing its end while "planning" shows whole below it.
    const auto field = box->titleField();
    // Two lines for "Quarterly" and one for "planning".
    EXPECT_EQ(field->frame().height, 3 * box->singleLineTitleSize().height);
    EXPECT_LE(field->intrinsicContentSize().width, field->preferredMaxLayoutWidth());
}

// In a low box the start and end times stand on the title's own line and push the dot aside. Once
// there is height for a time above the title they go, and the dot must return to the edge and not
// stay where they had pushed it.
TEST_F(EventBox, StartAndEndShareTheTitlesLineAndGiveTheDotBackItsPlace)
{
    grid->startAndEnd = true;
    grid->newDot = true;
    show(lunch("Stand-up", ""), {220, 18});
    ASSERT_EQ(box->titleLayoutState(), 1);
    ASSERT_TRUE(isShown(box->startTimeField()) && isShown(box->endTimeField()));
    EXPECT_EQ(box->endTimeField()->stringValue(), "ends 1 PM");
    // Fields in different fonts have different heights, so their frames cannot be compared; the
    // baseline is the field's bottom plus its offset.
    const auto baseline = [&](const Ref<DlmBoxOccurrenceTextField>& field) {
        return field->frame().y + field->lastBaselineOffsetFromBottom();
    };
    EXPECT_NEAR(baseline(box->startTimeField()), baseline(box->titleField()), 0.5);
    EXPECT_NEAR(baseline(box->endTimeField()), baseline(box->titleField()), 0.5);
    EXPECT_GT(box->accountView()->frame().x, box->startTimeField()->frame().maxX());

    // Beneath a time there is no room for them, and the dot goes back to the edge.
    resize(60);
    // State 2 has the time above the title, so the extra start field would say the same thing
    // twice.
    EXPECT_EQ(box->titleLayoutState(), 2);
    EXPECT_FALSE(box->startTimeField()->superview());
    // 8 points is the margin at the side of the box.
    EXPECT_NEAR(box->accountView()->frame().x, 8, 0.5);
}

// The comparison ignores case: "cafe roma" is found in "Lunch at Cafe Roma", so the location would
// only repeat the title.
TEST_F(EventBox, ALocationThatTheTitleNamesIsLeftOut)
{
    show(lunch("Lunch at Cafe Roma", "cafe roma"));
    EXPECT_EQ(box->locationField()->stringValue(), "");
    EXPECT_FALSE(box->showsLocation());
    EXPECT_FALSE(box->locationField()->superview());

    const auto event = lunch("Lunch", "Plain text");
    // A structured location takes precedence over the plain text. The same box is updated, so the
    // location field also has to come back after having been left out.
    event->setStructuredLocation(PnStructuredLocation::locationWithTitle("The Green Fig"));
    box->updateWithEvent(event);
    EXPECT_EQ(box->locationField()->stringValue(), "The Green Fig");
    EXPECT_TRUE(box->showsLocation());
}

// State 2 puts the location on a line of its own, state 1 to the side of the title.
TEST_F(EventBox, ALocationGoesBeneathTheTitleOrBesideItAsTheHeightAllows)
{
    show(lunch(), {140, 80});
    EXPECT_EQ(box->locationLayoutState(), 2);
    EXPECT_LT(box->locationField()->frame().maxY(), box->titleField()->frame().y + 1);

    // Time above title needs the two heights plus 6, that is 4 for the margins and 2 between. With
    // 8 there are 2 points to spare, too few for a third line, so the location moves up beside the
    // title.
    resize(box->timeField()->intrinsicContentSize().height + box->singleLineTitleSize().height + 8);
    EXPECT_EQ(box->locationLayoutState(), 1);
    EXPECT_GT(box->locationField()->frame().x, box->titleField()->frame().maxX() - 1);
}

// An update must end in the same views and constraints, in the same order, or repeated updates
// would pile up duplicates. The event has an attachment, travel time and a dot, so that many
// optional parts take part.
TEST_F(EventBox, RebuildingTheSameEventAddsAndRemovesNothing)
{
    const auto event = lunch();
    event->addAttachment(
        PnAttachment::attachmentWithRemoteURL(*UxURL::withString("https://example.org/a.pdf"), "a.pdf"));
    event->setTravelTime(1200);
    grid->newDot = true;
    show(event);
    // Copies, taken before the update, as the box's own lists may change during it.
    const auto subviews = box->subviews();
    const auto constraints = box->constraints();

    box->updateWithEvent(event);
    settle();
    EXPECT_EQ(box->subviews(), subviews);
    EXPECT_EQ(box->constraints(), constraints);
}

// The pictures are tinted with the text's colour, so they depend on the state and have to be there
// after one update and be replaced by the next.
TEST_F(EventBox, IconsHaveTheirPicturesAfterTheFirstUpdateAndFollowTheNext)
{
    const auto event = lunch();
    event->addAttachment(
        PnAttachment::attachmentWithRemoteURL(*UxURL::withString("https://example.org/a.pdf"), "a.pdf"));
    grid->reply = PnParticipantStatus::Declined;
    show(event);
    // The tint comes from the box's current text colour, so the expected pictures are right for
    // whatever colour a declined event has.
    const auto tint = ZebDrawOccurrenceColor::colorForRwColor(box->newCurrentTextColor());
    const auto declined = UxImage::imageNamed("wr_eventico_guest_att_cancelled");
    ASSERT_TRUE(box->showsAttachmentIcon() && box->showsAttendeesIcon());
    EXPECT_EQ(box->attachmentView()->image(),
        ZebDrawImageRendering::eventIcon(UxImage::imageNamed("Paperclip"), "Paperclip", tint));
    EXPECT_EQ(box->attendeeView()->image(),
        ZebDrawImageRendering::eventIcon(declined, "wr_eventico_guest_att_cancelled", tint));
    // The paperclip comes before the attendees' icon, whichever was made first.
    EXPECT_EQ(box->statusView()->views(), (std::vector<Ref<UxView>>{box->attachmentView(), box->attendeeView()}));

    // The reply changes, and with it the colour of the text and of the icons.
    grid->reply = PnParticipantStatus::Accepted;
    // Acceptance needs no icon, so the attendees' one goes. Selection turns the text white, and
    // the paperclip has to follow.
    grid->selected = true;
    box->updateWithEvent(event);
    EXPECT_FALSE(box->showsAttendeesIcon());
    EXPECT_EQ(box->attachmentView()->image(),
        ZebDrawImageRendering::eventIcon(UxImage::imageNamed("Paperclip"), "Paperclip",
            ZebDrawOccurrenceColor::colorForRwColor(UxColor::whiteColor())));
}

// The icon here comes from what the guests replied, and not from the user's own reply as in the
// test above.
TEST_F(EventBox, AnOrganiserSeesTheRepliesOfTheAttendees)
{
    const struct {
        PnParticipantStatus guestReply;
        const char* icon;
    } cases[] = {
        {PnParticipantStatus::Accepted, "event_guest_accepted"},
        {PnParticipantStatus::Declined, "event_guest_declined"},
        {PnParticipantStatus::Tentative, "event_guest_tentative"},
    };
    for (const auto& [guestReply, icon] : cases) {
        const auto event = lunch();
        // The organiser has the user's own address, which is what makes the user the organiser in
        // the event's eyes.
        event->setOrganizer(
            PnOrganizer::organizerWithName("Me", UxURL::withString(std::string("mailto:") + userAddress)));
        event->addAttendee(person("Ben", guestReply));
        show(event);
        // If the role were not recognised, a wrong icon would be blamed on the table.
        ASSERT_EQ(event->currentUserGeneralizedParticipantRole(), PnGeneralizedParticipantRole::Organizer);
        const auto tint = ZebDrawOccurrenceColor::colorForRwColor(box->newCurrentTextColor());
        EXPECT_EQ(box->attendeeView()->image(), ZebDrawImageRendering::eventIcon(UxImage::imageNamed(icon), icon, tint))
            << icon;
    }

    // An invitee sees none, whatever the others replied.
    show(storedInvitation("Review", PnParticipantStatus::Accepted));
    EXPECT_FALSE(box->showsAttendeesIcon());
    EXPECT_FALSE(box->statusView()->superview());
}

// The gift occupies the view that otherwise shows the dot. It belongs to the title, so when the
// box is taller it must not stay at the middle or drift to the edge.
TEST_F(EventBox, ABirthdaysGiftStaysOnItsTitlesLineInBoxesOfEveryHeight)
{
    // A calendar counts as one of birthdays through the type of its source.
    const auto birthdays = PnCalendar::calendarForEntityType(
        PnEntityType::Event, PnSource::sourceWithEventStore(store, PnSourceType::Birthdays));
    const auto event = lunch("Noor's birthday", "");
    event->setCalendar(birthdays);
    event->setAllDay(true);
    // An all-day box has no time, so the title is the first line at all three heights.
    grid->showsTime = false;
    for (const double height : {18.0, 48.0, 72.0}) {
        show(event, {150, height});
        ASSERT_TRUE(isShown(box->accountView())) << height;
        // The title is one line in each of them.
        EXPECT_NEAR(box->accountView()->frame().midY(), box->titleField()->frame().midY(), 3) << height;
    }
}

// State 2 usually ties the dot and the icons to the time. Here the box has the height for that
// arrangement but no time field in it, so they have to hold on to the title.
TEST_F(EventBox, TheDotAndTheIconsStandBesideTheTitleWhenThereIsNoTime)
{
    grid->showsTime = false;
    show(lunch(), {140, 60});
    ASSERT_EQ(box->titleLayoutState(), 2);
    ASSERT_FALSE(box->timeField()->superview());

    // Both arrive after the arrangement was made, while no time is in the box.
    grid->newDot = true;
    const auto event = lunch();
    event->addAttachment(
        PnAttachment::attachmentWithRemoteURL(*UxURL::withString("https://example.org/a.pdf"), "a.pdf"));
    // The height has not changed, so the layout state stays at 2; the update itself must place the
    // newcomers.
    box->updateWithEvent(event);
    settle();
    EXPECT_TRUE(isShown(box->accountView()));
    EXPECT_TRUE(isShown(box->statusView()));
    // The time field is not in the box, so a constraint to it would leave the dot and the icons
    // without a place.
    EXPECT_FALSE(isTiedTo(box->timeField()));
    // Measured from the text's alignment rectangle, because a field's frame is larger than the
    // text in it. The text begins 5 points after the dot.
    EXPECT_NEAR(box->titleField()->alignmentRectForFrame(box->titleField()->frame()).x,
        box->accountView()->frame().maxX() + 5, 0.5);
    EXPECT_GE(box->statusView()->frame().x, box->titleField()->frame().x);
}

// On a later day of a long event the start time would mislead. The field is out of the box, the
// title becomes the first text and, as above, nothing may be tied to the time.
TEST_F(EventBox, ADayAfterTheFirstShowsNoTimeAndTiesTheIconsToTheTitle)
{
    grid->beginsHere = false;
    const auto event = lunch();
    event->addAttachment(
        PnAttachment::attachmentWithRemoteURL(*UxURL::withString("https://example.org/a.pdf"), "a.pdf"));
    show(event, {140, 60});
    EXPECT_TRUE(box->hideTimeDueToOccurrenceStartingOnPreviousDay());
    EXPECT_FALSE(box->timeField()->superview());
    EXPECT_EQ(box->firstTextField(), box->titleField());
    EXPECT_FALSE(isTiedTo(box->timeField()));
}

// An abbreviation belongs to a moment, not only to a zone. The start at 00:30 lies before the
// clocks change and the end at 03:00 after it, so one abbreviation for both would be wrong.
TEST_F(EventBox, EachTimeIsClarifiedWithItsOwnZonesAbbreviation)
{
    // The active zone differs from the event's, otherwise there would be no clarifier to look at.
    ZebChronometry::setActiveTimeZone(zoneNamed("Europe/Berlin"));
    const auto newYork = zoneNamed("America/New_York");
    // The clocks go back in New York at two in the morning of 1 November.
    const auto event = newEvent("Night shift");
    event->setTimeZone(newYork);
    event->setStartDate(dateAt("2026-11-01 00:30", newYork));
    event->setEndDate(dateAt("2026-11-01 03:00", newYork));
    show(event, {300, 60});

    const auto startZone = newYork.abbreviationForDate(*event->startDate());
    const auto endZone = newYork.abbreviationForDate(*event->endDate());
    // Guards the premise that the clocks really change between the two times.
    ASSERT_NE(startZone, endZone);
    EXPECT_THAT(box->timeField()->stringValue(), HasSubstr("(12:30 AM " + startZone + ")"));
    EXPECT_THAT(box->endTimeField()->stringValue(), HasSubstr("(3 AM " + endZone + ")"));
    EXPECT_THAT(box->endTimeField()->stringValue(), HasSubstr("ends "));
}

// All four combinations: the prefix needs a proposal and a drag that proposes a new time. It goes
// to the time field only; the end reads the same in each.
TEST_F(EventBox, OnlyAProposalThatTheDragMakesSaysSo)
{
    const struct {
        bool proposal;
        bool proposes;
        const char* time;
    } cases[] = {
        {false, false, "12 PM"}, {true, false, "12 PM"}, {false, true, "12 PM"}, {true, true, "PROPOSED: 12 PM"}};
    for (const auto& [proposal, proposes, time] : cases) {
        grid->proposal = proposal;
        grid->proposes = proposes;
        show(lunch());
        EXPECT_EQ(box->timeField()->stringValue(), time);
        EXPECT_EQ(box->endTimeField()->stringValue(), "ends 1 PM");
    }
}

// The zone font is meant for the part in parentheses, and the time before it keeps its 11 points.
TEST_F(EventBox, OnlyTheClarifiersTakeTheZoneFont)
{
    ZebChronometry::setActiveTimeZone(zoneNamed("Europe/Berlin"));
    const auto event = newEvent("Call");
    event->setTimeZone(zoneNamed("America/New_York"));
    grid->zone = UxFont::systemFontOfSize(8);
    show(event, {300, 60});
    const auto time = box->timeField()->attributedStringValue();
    // Finds the seam between the two fonts; the character after it is the first inside the
    // parentheses.
    const auto clarifier = time.string().find('(');
    ASSERT_NE(clarifier, std::string::npos);
    EXPECT_EQ(time.attributesAtIndex(0).font, UxFont::systemFontOfSize(11));
    EXPECT_EQ(time.attributesAtIndex(clarifier + 1).font, grid->zone);

    // A larger title measures the title again, though its text stays.
    const double line = box->singleLineTitleSize().height;
    // The title's text is the same as before, so a measurement kept by text alone would still give
    // the old height.
    grid->title = UxFont::systemFontOfSize(16);
    box->updateWithEvent(event);
    EXPECT_EQ(box->currentFontSize(), 16);
    EXPECT_GT(box->singleLineTitleSize().height, line);
}

// The box is 300 wide in a view of 150, so scrolling moves its beginning out of sight. The dot and
// the text behind it move along the box to stay visible.
TEST_F(EventBox, ScrolledPartlyAwayTheTextStaysInSight)
{
    grid->insets = true;
    grid->newDot = true;
    box = make<DlmBoxOccurrenceContentView>(grid);
    box->setFrame({0, 0, 300, 48});
    box->updateWithEvent(lunch());
    const auto document = make<UxView>(UxRect{0, 0, 600, 48});
    document->addSubview(box);
    const auto scrollView = make<UxScrollView>(UxRect{0, 0, 150, 48});
    scrollView->setDocumentView(document);
    showLoose(scrollView);

    // The start of the text itself, which lies inside the field's frame.
    const auto timeStart = [&] { return box->timeField()->alignmentRectForFrame(box->timeField()->frame()).x; };
    // Never nearer than 50 points to the far edge.
    for (const auto& [scrolled, inset] : std::vector<std::pair<double, double>>{{0, 8}, {200, 208}, {280, 250}}) {
        document->scrollPoint({scrolled, 0});
        // Scrolling leaves the box's own frame alone, so the test asks for a layout itself.
        box->setNeedsLayout();
        settle();
        // Makes sure that the scroll view really went there; otherwise the inset would be compared
        // with the wrong offset.
        ASSERT_EQ(box->visibleRect().x, scrolled);
        EXPECT_NEAR(box->accountView()->frame().x, inset, 0.5) << scrolled;
        EXPECT_NEAR(timeStart(), box->accountView()->frame().maxX() + 5, 0.5) << scrolled;
    }
}

// Goes through the states one on top of another, which shows the precedence: a selection beats
// declined and cancelled, declined replaces the calendar's ink with grey, and dimming only lowers
// the alpha.
TEST_F(EventBox, TheTextColourFollowsTheState)
{
    const auto grey = UxColor::adaptive(RwColor{100.0 / 255, 100.0 / 255, 100.0 / 255, 1}, RwColor{0.7, 0.7, 0.7, 1});
    const auto event = lunch();
    show(event);
    const auto ink = box->color()->foregroundColor();
    // The colour is worked out from the grid at each call, so most steps here need no update.
    EXPECT_EQ(box->newCurrentTextColor(), ink);

    // Dimmed text is the same ink, fainter, so that it still reads on the paler tile.
    grid->dimmed = true;
    EXPECT_EQ(box->newCurrentTextColor(), ink.colorWithAlphaComponent(0.7));
    grid->reply = PnParticipantStatus::Declined;
    // Declined and dimmed at once: the grey of the one with the fading of the other, at 0.75
    // instead of the ink's 0.7.
    EXPECT_EQ(box->newCurrentTextColor(), grey.colorWithAlphaComponent(0.75));
    grid->dimmed = false;
    EXPECT_EQ(box->newCurrentTextColor(), grey);
    grid->selected = true;
    event->setStatus(PnEventStatus::Canceled);
    // The event is declined, cancelled and selected at this point, and white wins.
    EXPECT_EQ(box->newCurrentTextColor(), UxColor::whiteColor());

    // On a dark ground the texts take the label colours, whatever the state.
    grid->style = DlmBoxBackgroundStyle::Dark;
    // The colours looked at next are stored in the fields' strings, which only an update writes.
    box->updateWithEvent(event);
    EXPECT_EQ(box->titleField()->attributedStringValue().attributesAtIndex(0).foregroundColor, UxColor::labelColor());
    EXPECT_EQ(box->locationField()->attributedStringValue().attributesAtIndex(0).foregroundColor,
        UxColor::secondaryLabelColor());
    // The cancelled status shows as a line through the title, also where the colour no longer
    // tells of it.
    EXPECT_TRUE(box->titleField()->attributedStringValue().attributesAtIndex(0).isStruckThrough);
}

// Draws a box for each of 10 states, 8 calendar colours and 2 palettes, 160 in all, and compares
// text and tile by contrast ratio. Adding a state or changing a tile's colour has to hold up in
// every combination.
TEST_F(EventBox, EveryStatesTextReadsOnItsTileInEveryCalendarColourAndBothPalettes)
{
    const struct {
        // Each state changes the grid, the event or both; the number is the least ratio it must
        // reach.
        const char* name;
        std::function<void(Grid&, PnEvent&)> set;
        double least;
    } states[] = {
        {"plain", [](Grid&, PnEvent&) {}, 4.5},
        {"selected", [](Grid& g, PnEvent&) { g.selected = true; }, 4.5},
        {"maybe", [](Grid& g, PnEvent&) { g.reply = PnParticipantStatus::Tentative; }, 4.5},
        {"needs reply", [](Grid& g, PnEvent&) { g.reply = PnParticipantStatus::Pending; }, 4.5},
        {"declined", [](Grid& g, PnEvent&) { g.reply = PnParticipantStatus::Declined; }, 4.5},
        {"cancelled", [](Grid&, PnEvent& e) { e.setStatus(PnEventStatus::Canceled); }, 4.5},
        // Dimmed boxes step back, as placeholders do, and must still be read.
        {"dimmed", [](Grid& g, PnEvent&) { g.dimmed = true; }, 3},
        {"dimmed, selected", [](Grid& g, PnEvent&) { g.dimmed = g.selected = true; }, 3},
        {"dimmed, declined", [](Grid& g, PnEvent&) { g.dimmed = true, g.reply = PnParticipantStatus::Declined; }, 3},
        {"dimmed, cancelled", [](Grid& g, PnEvent& e) { g.dimmed = true, e.setStatus(PnEventStatus::Canceled); }, 3},
    };
    const unsigned colours[] = {0xff2968, 0xff9500, 0xffcc00, 0x63da38, 0x1badf8, 0xcc73e1, 0xa2845e, 0x8e8e93};
    for (const auto palette : {UxPalette::Light, UxPalette::Dark}) {
        UxApplication::usePalette(palette);
        // Read after the palette is switched, because the window's background differs between the
        // two.
        const auto paper = UxColor::windowBackgroundColor().rwColor();
        for (const auto colour : colours) {
            calendar->setColor(RwColor::fromHex(colour));
            for (const auto& [name, set, least] : states) {
                // Grid and event are both new for each state, so a dimming or a cancellation
                // cannot leak into the next.
                grid = make<Grid>();
                const auto event = lunch();
                set(*grid, *event);
                show(event);
                // The tile may let the window show through, so its colour is first laid over the
                // paper; the text is read against what is then seen.
                const auto ground = composited(box->backgroundImage()->mainColor(), paper);
                const auto text = box->newCurrentTextColor();
                EXPECT_GE(contrastRatio(text, ground), least) << name << std::hex << ", colour " << colour
                                                              << (palette == UxPalette::Light ? ", light" : ", dark");
            }
        }
    }
    // The palette belongs to the whole application and would otherwise stay dark for the tests
    // after this one. The checks in the loop are EXPECTs, so a failed one still gets here.
    UxApplication::usePalette(UxPalette::Light);
}

// Follows the state from the grid and the event through the tile's options to the layer. Each
// predicate looks only at the options its case is about.
TEST_F(EventBox, TheTileShowsTheStateAndRepeatsItsHatch)
{
    const struct {
        const char* name;
        std::function<void(Grid&, PnEvent&)> set;
        std::function<bool(const ZebDrawTileOptions&)> expected;
        // True for the hatched tiles, pending and maybe. Their pattern has to be repeated, as
        // stretching would distort the stripes. Declined has a look of its own without a hatch.
        bool repeats;
    } cases[] = {
        {"plain", [](Grid&, PnEvent&) {}, [](auto& o) { return o.colorBar && !o.selected; }, false},
        {"selected", [](Grid& g, PnEvent&) { g.selected = true; }, [](auto& o) { return o.selected && !o.colorBar; },
            false},
        {"selected, bar wanted", [](Grid& g, PnEvent&) { g.selected = g.alwaysBar = true; },
            [](auto& o) { return o.selected && o.colorBar; }, false},
        {"all-day", [](Grid&, PnEvent& e) { e.setAllDay(true); }, [](auto& o) { return !o.colorBar; }, false},
        {"pending", [](Grid& g, PnEvent&) { g.reply = PnParticipantStatus::Pending; },
            [](auto& o) { return o.needsReply; }, true},
        {"maybe", [](Grid& g, PnEvent&) { g.reply = PnParticipantStatus::Tentative; }, [](auto& o) { return o.maybe; },
            true},
        {"declined", [](Grid& g, PnEvent&) { g.reply = PnParticipantStatus::Declined; },
            [](auto& o) { return o.declined && !o.isHatched(); }, false},
        {"cancelled", [](Grid&, PnEvent& e) { e.setStatus(PnEventStatus::Canceled); },
            [](auto& o) { return o.canceled; }, false},
        {"dark", [](Grid& g, PnEvent&) { g.style = DlmBoxBackgroundStyle::Dark; },
            [](auto& o) { return o.darkBackground; }, false},
    };
    for (const auto& [name, set, expected, repeats] : cases) {
        grid = make<Grid>();
        const auto event = lunch();
        set(*grid, *event);
        show(event);
        // A selection drops the colour bar unless the grid always wants it, and an all-day event
        // has none.
        const auto options = box->tileOptions();
        EXPECT_TRUE(expected(options)) << name;
        EXPECT_EQ(box->layer()->contentsScaling() == LxContentsScaling::Repeat, repeats) << name;
        EXPECT_EQ(box->layer()->contents(), box->backgroundImage()) << name;
        // Asking with the same colour and options must give the picture the box already uses,
        // which ties the options to what is on the layer.
        EXPECT_EQ(box->backgroundImage(),
            ZebDrawImageRendering::cachedOccurrenceImageForCalendarColor(calendar->color(), options))
            << name;
    }
}

// contentsCenter is the part of the picture that may stretch, in fractions of its size. It has to
// leave out the bar's 3 points, or a wide box would get a wide bar. For a picture 12 wide it
// begins at 3 / 12 = 0.25.
TEST_F(EventBox, RightToLeftTheColourBarKeepsItsWidthOnTheOtherSide)
{
    show(lunch());
    const double width = box->backgroundImage()->size().width;
    EXPECT_DOUBLE_EQ(box->layer()->contentsCenter().x, 3 / width);

    UxApplication::setRightToLeft(true);
    // The change of direction is picked up when the box draws, so a new drawing is asked for.
    box->setNeedsDisplay();
    settle();
    EXPECT_TRUE(box->tileOptions().flippedForRTL);
    EXPECT_DOUBLE_EQ(box->layer()->contentsCenter().x, 0);
    // The bar is now on the right: the stretching part begins at 0 and ends 3 points before the
    // far side, at 0.75 for a picture 12 wide.
    EXPECT_DOUBLE_EQ(box->layer()->contentsCenter().width, (width - 3) / width);
    EXPECT_GT(box->titleField()->frame().x, box->bounds().width / 2 - box->titleField()->frame().width);
}

// Whether there is a band depends on two things, a travel time in the event and the grid's
// consent. The box starts without the first and ends without the second.
TEST_F(EventBox, TheTravelBandTakesTheTopOfTheBox)
{
    const auto event = lunch();
    show(event);
    EXPECT_TRUE(box->hideTravelTime());
    EXPECT_FALSE(box->travelTimeView()->superview());

    event->setTravelTime(1800);
    // The band's height comes from outside the box, which does not derive it from the 1800
    // seconds.
    box->setTravelTimeHeight(16);
    box->updateWithEvent(event);
    resize(80);
    const auto band = box->travelTimeView();
    ASSERT_TRUE(isShown(band));
    // 80 - 16 = 64: the band lies along the upper edge, and the title has to stay below its foot.
    EXPECT_EQ(band->frame(), (UxRect{0, 64, 120, 16}));
    EXPECT_EQ(band->text()->stringValue(), "30 minutes travel time");
    EXPECT_LE(box->titleField()->frame().maxY(), 64);
    EXPECT_EQ(box->startWithTravelTime(), *event->startDate() - 1800);

    // The event still has its travel time; the refusal takes effect with the update and removes
    // the band from the box.
    grid->showsTravel = false;
    box->updateWithEvent(event);
    EXPECT_TRUE(box->hideTravelTime());
    EXPECT_FALSE(band->superview());
}

// The first value locks the height, so the later 60 is ignored.
TEST_F(EventBox, TheVisibleHeightIsTakenOnce)
{
    show(lunch(), {120, 80});
    box->setVisibleHeight(30);
    box->setVisibleHeight(60);
    EXPECT_TRUE(box->visibleHeightLocked());
    EXPECT_EQ(box->visibleHeight(), 30);
    settle();
    // The text is arranged within the upper 30 points of the box and not its full 80: the middle
    // of that part is 80 - 2 - 15 = 63, give or take 8.
    EXPECT_NEAR(box->titleField()->frame().center().y, box->bounds().height - 2 - 15, 8);
}

// There is no expectation in the body: the test is the walk itself, through each arrangement with
// a long title, location, attachment, travel band and dot all present.
TEST_F(EventBox, NoArrangementConflictsAtAnyHeight)
{
    const auto event = lunch("Quarterly planning with the whole team", "Boardroom");
    event->addAttachment(
        PnAttachment::attachmentWithRemoteURL(*UxURL::withString("https://example.org/a.pdf"), "a.pdf"));
    event->setTravelTime(600);
    grid->newDot = true;
    for (const bool startAndEnd : {false, true}) {
        grid->startAndEnd = startAndEnd;
        show(event, {110, 4});
        box->setTravelTimeHeight(10);
        // Up in steps of 3, from 4 to 88, then down in steps of 7, from 90 to 6. Both directions
        // matter, since a change of arrangement must release the old constraints whether the box
        // grows or shrinks, and the unequal steps meet different heights.
        for (double height = 4; height <= 90; height += 3)
            resize(height);
        for (double height = 90; height >= 4; height -= 7)
            resize(height);
    }
}

// In the application itself the box is ignored by accessibility; inside a widget host it has to
// describe the event in full.
TEST_F(EventBox, InsideAWidgetTheBoxSpeaksForItself)
{
    const auto event = lunch();
    event->setOrganizer(PnOrganizer::organizerWithName("Me", UxURL::withString(std::string("mailto:") + userAddress)));
    event->addAttendee(person("Ben", PnParticipantStatus::Accepted));
    event->addAttachment(
        PnAttachment::attachmentWithRemoteURL(*UxURL::withString("https://example.org/a.pdf"), "a.pdf"));
    show(event);
    EXPECT_TRUE(box->accessibilityIsIgnored());

    UxBundle::setMainBundleIdentifier("com.vorlent.Tempix.Todaypane");
    // Shown again, as a new box, after the identifier has changed.
    show(event);
    EXPECT_FALSE(box->accessibilityIsIgnored());
    EXPECT_EQ(box->accessibilityText(UxAccessibilityAttribute::RoleDescription), "Event group");
    // The order is fixed: title and location, the dates, the attendees' replies, then the
    // attachment. The parts are joined by commas, even after a full stop.
    EXPECT_EQ(box->accessibilityText(UxAccessibilityAttribute::Description),
        "Lunch at Cafe Roma. Starts on June 10, 2026 at 12:00 PM and ends at 1:00 PM., All attendees accepted., "
        "Attachment available");
    EXPECT_EQ(box->accessibilityText(UxAccessibilityAttribute::Help), "This event belongs to calendar \"Work\".");
    EXPECT_FALSE(box->titleField()->accessibiltyIgnoredForNodeAndChildren());
}

// The same speech as inside a widget, but switched on by the grid for a single box while the
// bundle's identifier plays no part.
TEST_F(EventBox, AGridLetsItsBoxSpeakAsInsideAWidget)
{
    show(lunch());
    ASSERT_TRUE(box->accessibilityIsIgnored());
    ASSERT_TRUE(box->titleField()->accessibiltyIgnoredForNodeAndChildren());

    // Its texts, made already, speak from then on too.
    box->setSpeaksForItself(true);
    EXPECT_FALSE(box->accessibilityIsIgnored());
    // Without attendees and attachments the description ends after the dates, with no empty parts.
    EXPECT_EQ(box->accessibilityText(UxAccessibilityAttribute::Description),
        "Lunch at Cafe Roma. Starts on June 10, 2026 at 12:00 PM and ends at 1:00 PM.");
    EXPECT_FALSE(box->titleField()->accessibiltyIgnoredForNodeAndChildren());
    EXPECT_FALSE(box->timeField()->accessibiltyIgnoredForNodeAndChildren());
    EXPECT_FALSE(box->startTimeField()->accessibiltyIgnoredForNodeAndChildren());

    // The switch works both ways, for the box and for its texts.
    box->setSpeaksForItself(false);
    EXPECT_TRUE(box->accessibilityIsIgnored());
    EXPECT_TRUE(box->titleField()->accessibiltyIgnoredForNodeAndChildren());
}

// The label depends on the kind of event: dates alone for all-day events, and for others a date
// once and then only the time of the end if it falls on the same day.
TEST_F(EventBox, SpokenDatesAndStatesFollowTheEvent)
{
    UxBundle::setMainBundleIdentifier("com.vorlent.Tempix.tdp");
    // The end is the midnight that begins 12 June, so the last day of the trip, and the one
    // spoken, is the 11th.
    const auto trip = newEvent("Trip", "2026-06-10", "2026-06-12");
    trip->setAllDay(true);
    show(trip);
    EXPECT_EQ(box->accessibilityLabelForBoxOccurrence(), "Trip. Starts on 6/10/26 and ends on 6/11/26, All-Day");

    const auto late = newEvent("Late", "2026-06-10 13:00", "2026-06-10 14:30");
    late->setStatus(PnEventStatus::Canceled);
    // The event's own status and the user's reply are separate, and both are spoken, the status
    // first.
    grid->reply = PnParticipantStatus::Declined;
    show(late);
    EXPECT_EQ(box->accessibilityLabelForBoxOccurrence(),
        "Late. Starts on June 10, 2026 at 1:00 PM and ends at 2:30 PM., Canceled, Declined");
    // Static, so it can be asked without a box. A number without a text gives no value, and the
    // label then has no part for it.
    EXPECT_EQ(DlmBoxOccurrenceContentView::accessibilityLabelForAttendeesStatus(13), "Event undeliverable.");
    EXPECT_FALSE(DlmBoxOccurrenceContentView::accessibilityLabelForAttendeesStatus(2));
}

}
}
