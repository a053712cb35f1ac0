/*
 * Event strips are checked here from two sides. One group of tests gives a strip a scripted
 * delegate, changes the delegate's answers or the event, and then reads back the strip's
 * identifiers, buttons and popovers; clicks come back as words in the delegate's call log. The
 * other group shows a real inspector in a window and compares its strip with the inspector's own
 * titles, focus and saved event. A changed answer of the delegate reaches the strip through
 * updateKeystrip, so the tests call that, or setEvent, before they look again.
 */
#include "Dayloom/Pendraview/PnUIGadgetContainer.h"
#include "Dayloom/Pendraview/PnUIThreeButtonGadget.h"
#include "Dayloom/Pendraview/inspectors/PnEventViewController.h"
#include "Dayloom/gadgets/PnUITitleCalendarCompositeGadget.h"
#include "Dayloom/gadgets/PnUITitleGadget.h"
#include "Dayloom/keystrip/DlmCalendarPickerKeystripItemController.h"
#include "Dayloom/keystrip/DlmEventViewKeystrip.h"
#include "Dayloom/keystrip/DlmEventViewReportJunkControl.h"
#include "Dayloom/keystrip/DlmKeystripConstants.h"
#include "contacts/KqUserActionKeystrip.h"
#include "paneforge/controls/UxButton.h"
#include "paneforge/controls/UxButtonGroupKeystripItem.h"
#include "paneforge/controls/UxPopoverKeystripItem.h"
#include "paneforge/controls/UxSegmentedControl.h"
#include "paneforge/drawing/UxImage.h"
#include "paneforge/windows/UxApplication.h"
#include "paneforge/windows/UxKeystripBar.h"
#include "support/TestDates.h"
#include "support/library/InspectorFixture.h"

#include <gmock/gmock.h>

namespace dayloom {
namespace {

using testing::ElementsAre;

/// Answers as its fields say, and writes down what it is asked to do.
struct ScriptedInspector : UxObject, DlmEventViewKeystripDelegate {
    std::vector<Ref<PnCalendar>> writableCalendars() override { return calendars; }
    void moveToCalendar(const Ref<PnCalendar>&) override { calls.push_back("move"); }
    bool inspectorIsOpen() override { return isOpen; }
    std::optional<std::string> yupButtonTitle() override { return yup; }
    std::optional<std::string> nopeButtonTitle() override { return nope; }
    void yupButtonPressed() override { calls.push_back("yup"); }
    void nopeButtonPressed() override { calls.push_back("nope"); }
    void toggleInspector() override { calls.push_back("toggle"); }
    bool shouldShowInspectorFields() override { return showsFields; }
    void selectInspectorLocation() override { calls.push_back("location"); }
    void selectInspectorDateTime() override { calls.push_back("time"); }
    void selectInspectorInvitees() override { calls.push_back("invitees"); }
    void datePickerIsChanging() override { calls.push_back("changing"); }
    void datePickerChanged() override { calls.push_back("changed"); }
    // Logs the number of the status and also writes it into the event's own attendee, so that
    // anything reading the event afterwards finds the reply there. With no event, or an event
    // without such an attendee, the call is logged and nothing else happens.
    void respondWithStatus(PnParticipantStatus status) override
    {
        calls.push_back("respond " + std::to_string(static_cast<int>(status)));
        if (event && event->selfAttendee())
            event->selfAttendee()->setParticipantStatus(status);
    }
    void deleteEvent() override { calls.push_back("delete"); }
    void reportJunk() override { calls.push_back("junk"); }

    std::vector<Ref<PnCalendar>> calendars;
    std::vector<std::string> calls;
    // With this title set and the other one empty, a strip has a single button to offer unless a
    // test sets nope as well.
    std::optional<std::string> yup = "Done";
    std::optional<std::string> nope;
    bool isOpen = true;
    bool showsFields = true;
    // The event that respondWithStatus writes to. stripFor sets it; a test that calls setEvent on
    // the strip directly leaves this one pointing at the earlier event.
    Ref<PnEvent> event;
};

struct EventViewKeystrip : testing::Test, InspectorFixture {
    // Makes a new strip on every call and drops the one before, while the scripted delegate keeps
    // its answers and its log. The delegate gets the event first, so both sides already agree on
    // it when the strip takes it in.
    Ref<DlmEventViewKeystrip> stripFor(const Ref<PnEvent>& event)
    {
        scripted->event = event;
        strip = make<DlmEventViewKeystrip>(scripted);
        strip->setEvent(event);
        return strip;
    }

    // Reads from the current strip, which is null until stripFor has run. The order of the
    // identifiers is the order of the items in the strip.
    const std::vector<std::string>& identifiers() const { return strip->keystrip()->defaultItemIdentifiers(); }

    Ref<ScriptedInspector> scripted = make<ScriptedInspector>();
    Ref<DlmEventViewKeystrip> strip;
};

TEST_F(EventViewKeystrip, TheItemsFollowTheKindOfEventAndWhetherTheInspectorIsOpen)
{
    const std::string escSecondary(keystripIdentifierEventViewEscSecondaryButton);
    const std::string calendarItem(keystripIdentifierEventViewCalendarPickerPopover);
    const std::string fields(keystripIdentifierEventViewInspectorFields);
    const std::string toggle(keystripIdentifierEventViewInspectorToggle);
    const std::string invitation(keystripIdentifierEventViewInvitation);
    const std::string small(UxKeystripItemIdentifierFixedSpaceSmall);
    const std::string flexible(UxKeystripItemIdentifierFlexibleSpace);
    const std::string others(UxKeystripItemIdentifierOtherItemsProxy);

    // A second title is what brings in the secondary button: nope takes the Escape place and yup
    // moves to the secondary item at the front of the list.
    scripted->nope = "Cancel";
    stripFor(newEvent("Lunch"));
    EXPECT_THAT(identifiers(), ElementsAre(escSecondary, small, calendarItem, small, fields, others));
    EXPECT_EQ(strip->keystrip()->principalItemIdentifier(), fields);

    // Changing the delegate's fields does not touch the strip, hence the update below. Both
    // buttons go although yup and nope still have titles, and the toggle takes the place of the
    // inspector fields.
    scripted->isOpen = false;
    scripted->showsFields = false;
    strip->updateKeystrip();
    EXPECT_THAT(identifiers(), ElementsAre(calendarItem, toggle, ""));
    EXPECT_EQ(strip->keystrip()->principalItemIdentifier(), "");
    EXPECT_EQ(strip->keystrip()->escapeKeyReplacementItem(), nullptr);

    scripted->isOpen = true;
    // This is a fresh strip, and showsFields is still false from the step before, so the
    // invitation item appears without the inspector fields being asked for.
    stripFor(storedInvitation("Review"));
    EXPECT_THAT(identifiers(), ElementsAre(escSecondary, small, calendarItem, flexible, invitation, others));
    EXPECT_EQ(strip->keystrip()->principalItemIdentifier(), invitation);

    // Once cancelled, an invitation can only be deleted; the principal item stays as it was.
    const auto cancelled = storedInvitation("Cancelled review");
    cancelled->setStatus(PnEventStatus::Canceled);
    // The same strip takes the cancelled event, and that matters: the principal identifier checked
    // below is the one left by the first invitation, which a new strip from stripFor would not
    // carry.
    strip->setEvent(cancelled);
    EXPECT_THAT(identifiers(),
        ElementsAre(
            escSecondary, small, calendarItem, flexible, std::string(keystripIdentifierEventViewInvitationDelete)));
    EXPECT_EQ(strip->keystrip()->principalItemIdentifier(), invitation);
}

TEST_F(EventViewKeystrip, TheEscapeButtonsStandForTheInspectorsOwnButtons)
{
    scripted->yup = "Send";
    scripted->nope = "Revert";
    stripFor(newEvent("Lunch"));
    // With two titles, the button in the Escape place says what nope says, and the secondary
    // button takes the yup title together with the Return key.
    EXPECT_EQ(strip->keystrip()->escapeKeyReplacementItem(), strip->escButtonKeystripItem());
    EXPECT_EQ(strip->escButton()->title(), "Revert");
    EXPECT_EQ(strip->escSecondaryButton()->title(), "Send");
    EXPECT_EQ(strip->escSecondaryButton()->keyEquivalent(), "\r");
    // The clicks run in the order Escape, secondary, so the log shows that each button calls the
    // method belonging to its title and not merely that two calls were made.
    strip->escButton()->performClick();
    strip->escSecondaryButton()->performClick();
    EXPECT_THAT(scripted->calls, ElementsAre("nope", "yup"));

    // A short title keeps the least width; a long one widens the button.
    scripted->yup = "OK";
    // Without a nope title the Escape button takes over the yup title and its Return key, so the
    // same button object now stands for the other action.
    scripted->nope.reset();
    strip->updateKeystrip();
    EXPECT_EQ(strip->escButton()->title(), "OK");
    EXPECT_EQ(strip->escButton()->keyEquivalent(), "\r");
    // The width can be read only after the button has been put into a window and laid out. It
    // stays there, so the longer title further down needs just another layout.
    showLoose(strip->escButton());
    window->layoutIfNeeded();
    EXPECT_EQ(strip->escButton()->frame().width, keystripButtonWidthEscape);
    scripted->yup = "Send to Everyone Invited";
    strip->updateKeystrip();
    window->layoutIfNeeded();
    EXPECT_GT(strip->escButton()->frame().width, keystripButtonWidthEscape);

    // A closed inspector has no Escape button even though the yup title is still set.
    scripted->isOpen = false;
    strip->updateKeystrip();
    EXPECT_EQ(strip->keystrip()->escapeKeyReplacementItem(), nullptr);
}

TEST_F(EventViewKeystrip, OnlyTheChangesItShowsAreOfInterest)
{
    stripFor(newEvent("Lunch"));
    // A null summary is allowed and counts as no change.
    EXPECT_FALSE(strip->isInterestedInChanges(nullptr));
    const PnChangeSummary title{PnChangedTitle};
    EXPECT_FALSE(strip->isInterestedInChanges(&title));
    // Each key is paired with the title change that was refused on its own, which shows that one
    // interesting key is enough and that an uninteresting one beside it does not spoil the answer.
    for (const auto key : {PnChangedCalendar, PnChangedJunkStatus, PnChangedStartDate, PnChangedAttendeesModified}) {
        const PnChangeSummary summary{PnChangedTitle, key};
        EXPECT_TRUE(strip->isInterestedInChanges(&summary)) << key;
    }
}

TEST_F(EventViewKeystrip, AnInvitationOffersTheOrganiserOrAJunkReportBesideTheResponse)
{
    // Kept in a variable because the test later changes the junk status of this same event, which
    // the strip already holds.
    const auto invitation = storedInvitation("Review");
    stripFor(invitation);
    EXPECT_THAT(strip->invitationReponseKeystrip()->defaultItemIdentifiers(),
        ElementsAre(std::string(KqKeystripItemIdentifierUserAction),
            std::string(keystripIdentifierEventViewInvitationResponse)));
    // An assertion that stops the test, since the next line reads through the contact.
    ASSERT_NE(strip->userActionKeystrip()->contact(), nullptr);
    EXPECT_EQ(strip->userActionKeystrip()->contact()->emailAddress(), "olivia@example.org");
    // Mail goes to the organiser through the desktop.
    strip->userActionKeystrip()->buttons().back()->performClick();
    ASSERT_FALSE(workspace->openedURLs.empty());
    // Searching backwards from position 0 can match at the very start or nowhere, so this is a
    // test for a prefix; whatever follows the address in the URL is left open.
    EXPECT_EQ(workspace->openedURLs.back().rfind("mailto:olivia@example.org", 0), 0u);

    // The strip is not told of this change by the test until updateKeystrip. The junk report then
    // takes the first place, where the user action was, and the response item stays second.
    invitation->setJunkStatus(PnJunkStatus::CouldBeJunk);
    strip->updateKeystrip();
    EXPECT_THAT(strip->invitationReponseKeystrip()->defaultItemIdentifiers(),
        ElementsAre(std::string(keystripIdentifierEventViewInvitationReportJunk),
            std::string(keystripIdentifierEventViewInvitationResponse)));
    EXPECT_EQ(strip->reportJunkControl()->senderLabelButton()->title(), "olivia@example.org");
    strip->reportJunkControl()->junkButton()->performClick();
    // The log holds the junk report alone, so the earlier click on the mail button did not pass
    // through the delegate.
    EXPECT_THAT(scripted->calls, ElementsAre("junk"));
}

TEST_F(EventViewKeystrip, TappingAResponseRepliesAndTintsItsImage)
{
    stripFor(storedInvitation("Review"));
    const auto& control = strip->invitationResponseControl();
    EXPECT_EQ(control->tagForSegment(1), static_cast<int>(PnParticipantStatus::Tentative));
    EXPECT_EQ(control->imageForSegment(1)->accessibilityDescription(), "Maybe");
    // Holds on to the image from before the reply. The later comparison is between two references,
    // so it shows that the segment was given another image object.
    const auto plainMaybe = control->imageForSegment(1);
    // Selecting a segment from code and then sending the action stands for a tap, which does both.
    control->setSelectedSegment(1);
    control->sendAction();
    // The number is that of Tentative, the tag of segment 1: the control's tag becomes the status,
    // and the delegate logs it as an integer.
    EXPECT_THAT(scripted->calls, ElementsAre("respond 4"));
    EXPECT_NE(control->imageForSegment(1), plainMaybe);
    // The new image must keep its spoken description, and the neighbouring segment must still have
    // its own, since the images carry the meaning without a title.
    EXPECT_EQ(control->imageForSegment(1)->accessibilityDescription(), "Maybe");
    EXPECT_EQ(control->imageForSegment(0)->accessibilityDescription(), "Accept");
}

TEST_F(EventViewKeystrip, TheTimeFieldsWriteIntoTheEventAndTheLocationOpensNoPopover)
{
    const auto event = newEvent("Lunch");
    stripFor(event);
    // The all-day button writes straight into the event: the time zone is dropped and the
    // availability becomes Free. The delegate does none of this; it just hears once that the dates
    // changed.
    strip->datePickerKeystrip()->allDayButton()->performClick();
    EXPECT_TRUE(event->isAllDay());
    EXPECT_FALSE(event->timeZone());
    EXPECT_EQ(event->availability(), PnEventAvailability::Free);
    EXPECT_THAT(scripted->calls, ElementsAre("changed"));

    const auto& time = strip->eventTimePopoverKeystripItem();
    ASSERT_NE(time, nullptr);
    // Opening the location closes the time popover and puts none in its place. The time popover is
    // then opened again so that taking the event away has something to close.
    strip->showDateTimePopover();
    EXPECT_TRUE(time->isPopoverShown());
    strip->showLocationPopover();
    EXPECT_FALSE(time->isPopoverShown());
    strip->showDateTimePopover();
    strip->setEvent(nullptr);
    EXPECT_FALSE(time->isPopoverShown());
    EXPECT_EQ(strip->inviteesPopoverKeystripItem(), nullptr) << "Without an invitees strip it is a plain button";

    // The log still holds the "changed" from the all-day button, which would otherwise stand
    // before the three words expected here.
    scripted->calls.clear();
    // The strip has had no event since setEvent(nullptr), yet the field buttons still reach the
    // delegate, in their order in the strip.
    for (const auto& button : strip->inspectorFieldsKeystripItem()->buttons())
        button->performClick();
    EXPECT_THAT(scripted->calls, ElementsAre("location", "time", "invitees"));
}

struct EventInspectorKeystrip : testing::Test, InspectorFixture {
    // Replaces the inspector and the strip of an earlier call. Settings have to be in place before
    // this runs, and the strip is kept as it comes, null included, because one test expects just
    // that.
    void show(const Ref<PnEvent>& event)
    {
        inspector = showInspector<PnEventViewController>(event);
        keystrip = inspector->makeKeystrip();
        window->layoutIfNeeded();
    }

    Ref<PnEventViewController> inspector;
    Ref<UxKeystrip> keystrip;
};

TEST_F(EventInspectorKeystrip, NoStripForAMiniInspectorOrOneWithoutButtons)
{
    // Each setting is tried by itself: hideButtons is switched off again before miniInspector is
    // switched on, so the second null strip can only come from the latter.
    settings->hideButtons = true;
    show(storedEvent("Lunch"));
    EXPECT_EQ(keystrip, nullptr);
    EXPECT_EQ(inspector->eventViewKeystrip(), nullptr);

    settings->hideButtons = false;
    settings->miniInspector = true;
    show(storedEvent("Dinner"));
    EXPECT_EQ(keystrip, nullptr);
}

TEST_F(EventInspectorKeystrip, TheConfirmButtonFollowsTheFooterAfterATitleEdit)
{
    const auto meeting = storedMeeting("Planning");
    show(meeting);
    const auto& strip = inspector->eventViewKeystrip();
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->escButton()->title(), "Done");
    // End moves the caret behind the text before typing, so "Planning" becomes "Planning soon"
    // wherever the click landed. Return finishes the edit, after which the inspector's titles can
    // be read.
    const auto retitle = [&] {
        user.click(inspector->titleGadget()->titleGadget()->control());
        user.press(Key::End);
        user.type(" soon");
        user.press(Key::Return);
    };
    // Finds the button with this title that is really placed in the strip, either as the view of
    // an item or in the Escape place. A button that has the title but is in neither place does not
    // count and gives null, so callers need not know which of the two buttons carries which title.
    const auto shownButtonTitled = [&](const std::string& title) -> Ref<UxButton> {
        for (const auto& item : strip->keystrip()->items()) {
            for (const auto& button : {strip->escButton(), strip->escSecondaryButton()}) {
                if (item->view() == button && button->title() == title)
                    return button;
            }
        }
        if (strip->keystrip()->escapeKeyReplacementItem()
            && strip->keystrip()->escapeKeyReplacementItem()->view() == strip->escButton()
            && strip->escButton()->title() == title)
            return strip->escButton();
        return nullptr;
    };

    // A title edit of a meeting makes the footer offer to send or revert; the strip's buttons say the same, and each
    // does what it says: Revert takes the edit back, Send saves it. Then the footer and the strip say Done again.
    retitle();
    // Both titles are taken from the inspector instead of being written out here, and copied,
    // because the inspector's answer changes back to Done while the send title is needed again
    // after the revert.
    const auto send = inspector->yupButtonTitle();
    const auto revert = inspector->nopeButtonTitle();
    ASSERT_TRUE(send && revert);
    ASSERT_NE(*send, "Done");
    ASSERT_EQ(shownButtonTitled("Done"), nullptr);
    const auto revertButton = shownButtonTitled(*revert);
    ASSERT_NE(revertButton, nullptr);
    revertButton->performClick();
    // The revert is checked twice: in the event the inspector is editing and in the stored one,
    // which must not have been given the new title in between.
    EXPECT_EQ(inspector->event()->title(), "Planning");
    EXPECT_EQ(committed(meeting)->title(), "Planning");
    EXPECT_NE(shownButtonTitled("Done"), nullptr);

    // The edit starts from the reverted title, so one more " soon" gives "Planning soon" and not a
    // doubled ending.
    retitle();
    const auto sendButton = shownButtonTitled(*send);
    ASSERT_NE(sendButton, nullptr);
    sendButton->performClick();
    EXPECT_EQ(committed(meeting)->title(), "Planning soon");
    EXPECT_EQ(inspector->yupButtonTitle(), "Done");
    EXPECT_NE(shownButtonTitled("Done"), nullptr);
}

TEST_F(EventInspectorKeystrip, TheFocusOpensTheTimePopoverAndTheStripFollowsTheEvent)
{
    show(storedEvent("Lunch", "2026-06-10 12:00", "2026-06-10 13:00"));
    const auto& strip = inspector->eventViewKeystrip();
    const auto& time = strip->eventTimePopoverKeystripItem();
    ASSERT_NE(time, nullptr);
    // Moving the focus to the dates opens the popover in the strip, and the click into the title
    // takes the focus away and closes it again; the test touches the strip itself at neither step.
    inspector->selectInspectorDateTime();
    EXPECT_TRUE(time->isPopoverShown());
    user.click(inspector->titleGadget()->titleGadget()->control());
    EXPECT_FALSE(time->isPopoverShown());

    const auto other = storedEvent("Dinner", "2026-06-11 19:00", "2026-06-11 21:00");
    // The inspector passes its new event on to the strip it already has, whose date picker then
    // starts at the new event's time.
    inspector->setEvent(other);
    EXPECT_EQ(strip->datePickerKeystrip()->startDate(), dateAt("2026-06-11 19:00"));
}

TEST_F(EventInspectorKeystrip, TimeOpensItsPopoverAndLeavesTheKeyboardInTheInspectorFromCodeAndFromATap)
{
    // The inspector is shown without the fixture's show, because here the strip has to come about
    // through the bar's own update and not through a call to makeKeystrip by the test.
    inspector =
        showInspector<PnEventViewController>(storedEvent("Lunch", "2026-06-10 12:00", "2026-06-10 13:00"), {720, 500});
    const auto bar = make<UxKeystripBar>();
    bar->setEnabled(true);
    // From code, in the same turn as the inspector took the keyboard, before its window reported that.
    inspector->makeFirstResponder();
    bar->update();
    const auto& strip = inspector->eventViewKeystrip();
    ASSERT_NE(strip, nullptr);
    const auto& time = strip->eventTimePopoverKeystripItem();
    ASSERT_NE(time, nullptr);
    // Waits and updates the bar first, so that a late change of focus would have shown itself.
    // Then the keyboard must be inside the inspector's date area, the inspector's window must
    // still be the key window, and the bar must be showing the time popover. Both ways of opening
    // it end in this same check.
    const auto settled = [&] {
        user.wait(1);
        bar->update();
        const auto responder = as<UxView>(window->firstResponder());
        EXPECT_TRUE(responder && responder->isDescendantOf(inspector->dateTimeContainer()->view()));
        EXPECT_EQ(UxApplication::keyWindow(), window) << "The start's month must not take the keyboard";
        EXPECT_TRUE(time->isPopoverShown());
        EXPECT_EQ(bar->shownPopover(), time);
    };

    inspector->selectInspectorDateTime();
    settled();

    // A tap on Time in the bar, after the keyboard went back to the title and the dates closed.
    user.click(inspector->titleGadget()->titleGadget()->control());
    inspector->dateTimeContainer()->setExpanded(false, false);
    user.wait(1);
    bar->update();
    ASSERT_FALSE(time->isPopoverShown());
    // The button is looked up by its title, so the test does not depend on its place among the
    // fields.
    const auto buttons = strip->inspectorFieldsKeystripItem()->buttons();
    const auto tap = std::ranges::find_if(buttons, [](const auto& button) { return button->title() == "Time"; });
    ASSERT_NE(tap, buttons.end());
    // The button has to sit in the bar's window; otherwise the click below would not be a tap in
    // the bar.
    ASSERT_EQ((*tap)->window(), bar->window());
    user.click(*tap);
    settled();
    bar->setEnabled(false);
}

}
}
