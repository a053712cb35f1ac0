/*
 * Checks the title field of the event inspector and the suggestions it offers while a title is
 * typed. Several tests store a model event, show a second event, type the start of the model's
 * title and choose the suggestion with the keyboard, then look at what the second event took over.
 * That depends on what the event already has, on the answers of the host and on a user default for
 * repeats, so these have to be set before the suggestion is chosen.
 */
#include "Dayloom/DlmSuggestionsField.h"
#include "Dayloom/Pendraview/inspectors/PnEventViewController.h"
#include "Dayloom/Pendraview/inspectors/PnReminderViewController.h"
#include "Dayloom/gadgets/PnUITitleCalendarCompositeGadget.h"
#include "Dayloom/gadgets/PnUITitleGadget.h"
#include "basework/UxRunLoop.h"
#include "basework/UxUserDefaults.h"
#include "jvkit/JvkEventSuggestionGenerator.h"
#include "pendra/PnAlarm.h"
#include "pendra/PnAttachment.h"
#include "pendra/PnRecurrenceRule.h"
#include "pendra/PnStructuredLocation.h"
#include "support/TestDates.h"
#include "support/library/InspectorFixture.h"
#include "zebcore/ZebSuggestionsProvider.h"

#include <gmock/gmock.h>

namespace dayloom {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;
using Options = JvkEventSuggestionOptions;

struct SuggestingHost : RecordingHost {
    bool wantsTimeDetectionForSuggestions() override { return wantsTimes; }
    bool shouldKeepSuggestedEventsOnTheirOriginalCalendar() override { return keepsCalendars; }
    bool wantsTimes = false;
    bool keepsCalendars = true;
};

struct TitleGadget : testing::Test, InspectorFixture {
    TitleGadget()
        : suggestingHost(make<SuggestingHost>())
    {
        // The fixture also keeps the host under its own type, so that a test can change its
        // answers without a cast. The swap comes before any inspector is shown.
        host = suggestingHost;
    }
    ~TitleGadget() override
    {
        // One test turns this default on, and the standard defaults outlive it, so it is cleared
        // for the others.
        UxUserDefaults::standardUserDefaults().setObjectForKey({}, CopyRecurrenceRuleForSuggestionsKey);
    }

    void show(const Ref<PnEvent>& event)
    {
        inspector = showInspector<PnEventViewController>(event);
        window->layoutIfNeeded();
    }
    Ref<PnUITitleGadget> gadget() const { return inspector->titleGadget()->titleGadget(); }
    Ref<DlmSuggestionsField> field() const { return gadget()->titleField(); }

    /// "Lunch with Sam" in "Home" at the Green Fig, free and private, with Sam and the user, the menu as its link and
    /// attachment, a reminder ten minutes before and one at the start, every week.
    void storeTheModel()
    {
        home = stored(storedCalendar("Home"));
        const auto model = newEvent("Lunch with Sam", "2026-06-03 12:30", "2026-06-03 13:30");
        model->setCalendar(home);
        model->setURL(UxURL::withString("https://greenfig.example/menu"));
        model->setPrivacyLevel(PnPrivacyLevel::Private);
        model->addAttachment(
            PnAttachment::attachmentWithRemoteURL(*UxURL::withString("https://greenfig.example/menu.pdf"), "menu.pdf"));
        model->setStructuredLocation(PnStructuredLocation::locationWithTitle("The Green Fig"));
        model->setAvailability(PnEventAvailability::Free);
        model->setNotes("Ask about the garden");
        model->addAttendee(person("Sam"));
        model->addAttendee(PnAttendee::attendeeWithNameEmailAddress("Me", userAddress));
        model->addAlarm(PnAlarm::alarmWithRelativeOffset(-600));
        model->addAlarm(PnAlarm::alarmWithRelativeOffset(0));
        model->setRecurrenceRules({make<PnRecurrenceRule>(PnRecurrenceFrequency::Weekly, 1)});
        // Stored last, once the model is complete, so that what the suggestions find is the whole
        // event. Tests that compare with home must call this method first, as nothing else sets
        // it.
        stored(model);
    }

    void chooseFirstSuggestionFor(std::string_view typed)
    {
        user.click(field());
        user.type(typed);
        UxRunLoop::runUntilIdle();
        // Running the loop until it is idle gives the suggestions time to arrive. A failure here
        // leaves only this helper, because a fatal assertion returns from the function it stands
        // in, and the calling test goes on to its own checks.
        ASSERT_TRUE(field()->isSuggestionWindowVisible());
        user.press(Key::Down);
        user.press(Key::Return);
    }

    Ref<SuggestingHost> suggestingHost;
    Ref<PnEventViewController> inspector;
    Ref<PnCalendar> home;
};

TEST_F(TitleGadget, ANewEventsPlaceholderTitleShowsAsThePlaceholderOnlyAtFirst)
{
    const auto fresh = newEvent("New Event");
    show(fresh);
    EXPECT_EQ(field()->stringValue(), "");
    EXPECT_EQ(field()->cell()->placeholderAttributedString().string(), "New Event");
    // The title is an ordinary one from here on: the first refresh after the showing puts it in
    // the field as text.
    inspector->updateAllContainers();
    EXPECT_EQ(field()->stringValue(), "New Event");

    show(storedEvent(""));
    EXPECT_EQ(field()->stringValue(), "");
    EXPECT_EQ(field()->cell()->placeholderAttributedString().string(), "Event Title");
    EXPECT_TRUE(field()->isEditable());
}

TEST_F(TitleGadget, SeveralSelectedOccurrencesAreCountedAndCannotBeEdited)
{
    show(storedEvent("Lunch"));
    inspector->setNumOccurrencesSelected(3);
    // With no object to show, the field falls back on the count, which is why the count is set
    // first.
    inspector->setObject(nullptr);
    EXPECT_EQ(field()->stringValue(), "3 items selected\n\n\n");
    EXPECT_FALSE(field()->isEditable());
    EXPECT_FALSE(field()->isSelectable());
}

TEST_F(TitleGadget, TheQueryOptionsFollowTheEventAndTheHost)
{
    const auto otherAccount = storedSource("Office", PnSourceType::Exchange);
    otherAccount->setCapabilities(otherAccount->capabilities() & ~PnSourceCapability::Invitations);
    const auto shared = storedCalendar("Shared with me", otherAccount);
    shared->setSharedOwner("Olivia", "mailto:olivia@example.org");
    stored(shared);
    const struct {
        bool wantsTimes;
        bool keepsCalendars;
        bool isShared;
        Options expected;
    } cases[] = {
        {true, true, false, Options(0x26C)},
        {false, true, true, Options(0x369)},
        {false, false, false, Options(0x261)},
    };
    for (const auto& [wantsTimes, keepsCalendars, isShared, expected] : cases) {
        // Names the row in a failure by its expected value in decimal, 620 for 0x26C. Both answers
        // of the host are set for each row below, because the rows share one host.
        SCOPED_TRACE(static_cast<int>(expected));
        suggestingHost->wantsTimes = wantsTimes;
        suggestingHost->keepsCalendars = keepsCalendars;
        const auto event = newEvent("Lunch");
        if (isShared)
            event->setCalendar(shared);
        show(event);
        EXPECT_EQ(gadget()->suggestionOptions(), expected);
    }
}

TEST_F(TitleGadget, AChosenSuggestionFillsWhatTheEventLacksAndKeepsWhatItHas)
{
    storeTheModel();
    const auto event = newEvent("", "2026-06-10 18:00", "2026-06-10 19:00");
    event->setStructuredLocation(PnStructuredLocation::locationWithTitle("Office"));
    event->setURL(UxURL::withString("https://example.org/agenda"));
    event->addAttendee(person("Sam"));
    // Gives the account the same 600 seconds, ten minutes, as the model's first alarm. That alarm
    // then counts as the default and is left out, so only the one at offset 0 arrives.
    account->setDefaultAlarmOffset(-600);
    show(event);
    chooseFirstSuggestionFor("Lun");

    EXPECT_EQ(event->title(), "Lunch with Sam");
    // The event moves to the model's calendar because the host keeps suggested events on theirs,
    // which is its answer unless a test changes it.
    EXPECT_EQ(event->calendar(), home);
    EXPECT_EQ(event->location(), "Office");
    EXPECT_EQ(event->URL()->absoluteString(), "https://example.org/agenda");
    EXPECT_TRUE(event->isPrivacySet());
    ASSERT_EQ(event->attachments().size(), 1u);
    EXPECT_EQ(event->attachments().front()->filename(), "menu.pdf");
    EXPECT_EQ(event->availability(), PnEventAvailability::Free);
    EXPECT_EQ(event->notes(), "Ask about the garden");
    EXPECT_EQ(event->attendees().size(), 1u) << "Sam once, and never the user";
    std::vector<double> offsets;
    for (const auto& alarm : event->alarms())
        offsets.push_back(alarm->relativeOffset());
    EXPECT_THAT(offsets, ElementsAre(0)) << "the default alarm is not copied";
    EXPECT_FALSE(event->hasRecurrenceRules());
    EXPECT_EQ(*event->startDate(), dateAt("2026-06-10 18:00")) << "the host wants no times";
    EXPECT_THAT(host->calls, testing::Contains("selectCalendar"));
    EXPECT_EQ(field()->stringValue(), "Lunch with Sam");
}

TEST_F(TitleGadget, ASuggestionBringsItsTimeAndRepeatWhereAsked)
{
    storeTheModel();
    UxUserDefaults::standardUserDefaults().setObjectForKey(true, CopyRecurrenceRuleForSuggestionsKey);
    suggestingHost->wantsTimes = true;
    const auto event = newEvent("", "2026-06-10 18:00", "2026-06-10 19:00");
    show(event);
    chooseFirstSuggestionFor("Lunch");
    // The time of day comes from the model and the day from the event: 12:30 to 13:30 on 3 June
    // becomes the same hour on 10 June.
    EXPECT_EQ(*event->startDate(), dateAt("2026-06-10 12:30"));
    EXPECT_EQ(*event->endDate(), dateAt("2026-06-10 13:30"));
    EXPECT_TRUE(event->hasRecurrenceRules());
}

TEST_F(TitleGadget, AnAllDayEventTakesTheTimesOfATimedSuggestion)
{
    storeTheModel();
    suggestingHost->wantsTimes = true;
    // Ticked all-day after it was set for the evening, which the event remembers.
    const auto event = newEvent("", "2026-06-10 18:00", "2026-06-10 19:00");
    event->setAllDay(true);
    show(event);
    chooseFirstSuggestionFor("Lunch");
    // The event has to stop being all-day to take over the times, and the evening it remembers,
    // 18:00 to 19:00, must not come back.
    EXPECT_FALSE(event->isAllDay());
    EXPECT_EQ(*event->startDate(), dateAt("2026-06-10 12:30"));
    EXPECT_EQ(*event->endDate(), dateAt("2026-06-10 13:30"));
}

TEST_F(TitleGadget, ASuggestionFoundInAMessageIsConfirmedAndRemembered)
{
    const auto found = storedCalendar("Found in Messages");
    found->setPurpose(PnCalendarPurpose::NaturalLanguageSuggestedEvents);
    stored(found);
    const auto model = newEvent("Dentist", "2026-06-04 08:00");
    model->setCalendar(found);
    model->setSuggestionInfo(PnSuggestionInfo{.uniqueKey = "message-42"});
    stored(model);

    const auto event = newEvent("");
    show(event);
    chooseFirstSuggestionFor("Dent");
    // Unlike Home in the other tests, the model's calendar is not passed on here, though the host
    // still keeps suggested events on theirs. The key of the suggestion is, and the provider then
    // knows it as confirmed.
    EXPECT_EQ(event->title(), "Dentist");
    EXPECT_EQ(event->calendar(), calendar) << "a found event's calendar takes no new events";
    EXPECT_EQ(event->suggestionInfo(), PnSuggestionInfo{.uniqueKey = "message-42"});
    EXPECT_TRUE(ZebSuggestionsProvider::defaultProvider().isEventWithSuggestionIDConfirmed("message-42"));
}

TEST_F(TitleGadget, OnlyAnEventsTitleAsksForSuggestions)
{
    // There is a stored event that "Lun" would match, so the missing window is due to the kind of
    // object and not to a lack of suggestions.
    storeTheModel();
    const auto reminder = storedReminder("");
    const auto reminders = showInspector<PnReminderViewController>(reminder);
    const auto title = findView<DlmSuggestionsField>(reminders->view());
    ASSERT_NE(title, nullptr);
    user.click(title);
    user.type("Lun");
    UxRunLoop::runUntilIdle();
    EXPECT_EQ(reminder->title(), "Lun");
    EXPECT_FALSE(title->isSuggestionWindowVisible());
}

}
}
