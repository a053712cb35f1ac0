/*
 * Exercises inspector rows that offer a choice, a tick box or a link: availability, reply status,
 * priority, privacy, calls, calendars and publishing. Tests show an event, reminder or calendar,
 * find a control by its visible text or type, work it by simulated menus and clicks, and then
 * check the model behind it. Where a test changes the model directly under an open inspector, it
 * calls saveCompleteChange() before looking at the rows again. Read-only behaviour is tested by
 * setting the flag in the shared settings and then showing a new inspector.
 */
#include "Dayloom/DlmHyperlinkTextView.h"
#include "Dayloom/DlmSuggestionsField.h"
#include "Dayloom/Pendraview/PnUIGadgetContainer.h"
#include "Dayloom/Pendraview/inspectors/PnCalendarViewController.h"
#include "Dayloom/Pendraview/inspectors/PnEventViewController.h"
#include "Dayloom/Pendraview/inspectors/PnReminderViewController.h"
#include "Dayloom/Pendraview/inspectors/PnShareSheetViewControllers.h"
#include "Dayloom/PnUICalendarPopUpButton.h"
#include "Dayloom/PnUIPopUpButton.h"
#include "Dayloom/gadgets/PnUIAvailabilityGadget.h"
#include "Dayloom/gadgets/PnUICalendarGadget.h"
#include "Dayloom/gadgets/PnUICallButton.h"
#include "Dayloom/gadgets/PnUIPriorityGadget.h"
#include "Dayloom/gadgets/PnUIPublicCalendarGadget.h"
#include "Dayloom/gadgets/PnUIStatusGadget.h"
#include "Dayloom/gadgets/PnUISubscriptionURLGadget.h"
#include "Dayloom/gadgets/PnUITitleCalendarCompositeGadget.h"
#include "Dayloom/gadgets/PnUITitleGadget.h"
#include "paneforge/controls/UxButton.h"
#include "paneforge/drawing/UxImage.h"
#include "paneforge/text/UxTextField.h"
#include "paneforge/views/LxLayer.h"
#include "paneforge/windows/UxApplication.h"
#include "support/library/InspectorFixture.h"
#include "support/ui/Menus.h"

#include <cmath>
#include <gmock/gmock.h>

namespace dayloom {
namespace {

using testing::ElementsAre;

struct ChoiceRows : testing::Test, InspectorFixture {
    // Rows such as availability and privacy sit in the date and time container and can be found
    // once it is expanded. The wait lets the expansion finish before a test searches for them.
    Ref<PnEventViewController> showExpanded(const Ref<PnEvent>& event)
    {
        const auto inspector = showInspector<PnEventViewController>(event);
        inspector->dateTimeContainer()->setExpanded(true);
        user.wait(1);
        return inspector;
    }
};

TEST_F(ChoiceRows, AvailabilityOffersWhatTheCalendarSupports)
{
    calendar->setSupportedEventAvailabilities(PnAvailabilityMask::Busy | PnAvailabilityMask::Free);
    const auto event = storedEvent("Lunch");
    // The calendar offers just Busy and Free, so the event holds a value outside its choices. The
    // menu has to add that value, or the row could not show what is stored.
    event->setAvailability(PnEventAvailability::WorkingElsewhere);
    const auto inspector = showExpanded(event);
    const auto row = as<PnUIPopUpButton>(viewWithText(inspector->view(), "Working Elsewhere"));
    ASSERT_NE(row, nullptr);
    EXPECT_THAT(titlesOf(row->menu()), ElementsAre("Free", "Busy", "Working Elsewhere"));
    EXPECT_EQ(row->selectedItem()->title(), "Working Elsewhere");

    choose(user, row, "Busy");
    EXPECT_EQ(event->availability(), PnEventAvailability::Busy);
    const auto other = storedCalendar("Shared");
    other->setSupportedEventAvailabilities(
        PnAvailabilityMask::Busy | PnAvailabilityMask::Tentative | PnAvailabilityMask::Unavailable);
    // The same row object is read before and after this change, so its menu has to be rebuilt in
    // place for the new calendar.
    event->setCalendar(other);
    inspector->saveCompleteChange();
    EXPECT_THAT(titlesOf(row->menu()), ElementsAre("Busy", "Tentative", "Working Elsewhere"));

    // The inspector is reused for another event. The extra choice belonged to the previous one and
    // must not stay in the menu.
    inspector->setObject(storedEvent("Dinner"));
    inspector->dateTimeContainer()->setExpanded(true);
    user.wait(1);
    EXPECT_THAT(titlesOf(row->menu()), testing::Not(testing::Contains("Working Elsewhere")));
}

TEST_F(ChoiceRows, StatusShowsTheReplyAndSavesWithoutAskingAboutTheDecline)
{
    // Set up before any choice is made, so that a question about declining would be recorded here.
    RecordedAlerts alerts;
    const auto pending = storedInvitation("Offsite");
    // An invitation with the helper's default status has no status row; the row appears for the
    // replies used below.
    EXPECT_EQ(viewWithText(showInspector<PnEventViewController>(pending)->view(), "my status:"), nullptr);

    const auto invitation = storedInvitation("Review", PnParticipantStatus::Delegated);
    const auto inspector = showInspector<PnEventViewController>(invitation);
    // A delegated reply has no title of its own here and is shown as Maybe.
    const auto picker = as<PnUIPopUpButton>(viewWithText(inspector->view(), "Maybe"));
    ASSERT_NE(picker, nullptr);
    choose(user, picker, "Declined");
    EXPECT_EQ(invitation->selfAttendee()->participantStatus(), PnParticipantStatus::Declined);
    EXPECT_THAT(alerts.shown, testing::IsEmpty());
    EXPECT_TRUE(picker->isEnabled());

    settings->isReadOnly = true;
    // The reply stays visible in a read-only inspector, but its control is disabled.
    const auto readOnly =
        showInspector<PnEventViewController>(storedInvitation("Offsite", PnParticipantStatus::Accepted));
    const auto shown = as<PnUIPopUpButton>(viewWithText(readOnly->view(), "Accepted"));
    ASSERT_NE(shown, nullptr);
    EXPECT_FALSE(shown->isEnabled());
}

TEST_F(ChoiceRows, PriorityMapsTheStoredRangesAndReadOnlyCannotChangeIt)
{
    struct Case {
        int stored;
        long tag;
    };
    // Samples the edges of the ranges: 1 and 4 give tag 1, 5 gives 5, 6 and 9 give 9. Both 0 and
    // the out of range 10 give 0, so an unexpected stored number is shown as no priority.
    for (const auto [stored, tag] :
        {Case{1, 1}, Case{4, 1}, Case{5, 5}, Case{6, 9}, Case{9, 9}, Case{10, 0}, Case{0, 0}})
        EXPECT_EQ(PnUIPriorityGadget::tagForPriority(stored), tag) << stored;

    const auto reminder = storedReminder("Renew passport");
    // 7 lies between 6 and 9, so it gets tag 9 and shows as Low. Choosing Medium then writes that
    // item's tag, 5; the stored number is replaced by the tag and not kept within a range.
    reminder->setPriority(7);
    const auto inspector = showInspector<PnReminderViewController>(reminder);
    const auto picker = as<PnUIPopUpButton>(viewWithText(inspector->view(), "Low"));
    ASSERT_NE(picker, nullptr);
    choose(user, picker, "Medium");
    EXPECT_EQ(reminder->priority(), 5);
    EXPECT_TRUE(picker->isEnabled());

    settings->isReadOnly = true;
    const auto readOnly = showInspector<PnReminderViewController>(reminder);
    const auto shown = as<PnUIPopUpButton>(viewWithText(readOnly->view(), "Medium"));
    ASSERT_NE(shown, nullptr);
    EXPECT_FALSE(shown->isEnabled());
    // The click is tried as well as the enabled state: it must neither open a menu nor alter the 5
    // stored above.
    user.click(shown);
    EXPECT_EQ(UxMenu::openMenu(), nullptr);
    EXPECT_EQ(reminder->priority(), 5);
}

TEST_F(ChoiceRows, PrivacyShowsAnUnchangeableRowOnlyWhileTicked)
{
    // An event in a calendar of a local source gets no private row, even where it can be edited.
    const auto local = storedCalendar("On this computer", storedSource("Local", PnSourceType::Local));
    const auto event = newEvent("Dentist");
    event->setCalendar(local);
    stored(event);
    EXPECT_EQ(viewWithText(showExpanded(event)->view(), "private:"), nullptr);

    const auto mine = storedEvent("Therapy");
    const auto inspector = showExpanded(mine);
    ASSERT_NE(viewWithText(inspector->view(), "private:"), nullptr);
    // The private row's box is the last of the section, below the all-day one.
    const auto box = findViews<UxButton>(inspector->view());
    // Searching from the back finds the last switch in view order. The type test passes over push
    // buttons and pop-ups that may come after it.
    const auto checkbox = std::find_if(
        box.rbegin(), box.rend(), [](const auto& b) { return b->cell()->buttonType() == UxButtonType::Switch; });
    ASSERT_NE(checkbox, box.rend());
    user.click(*checkbox);
    EXPECT_EQ(mine->privacyLevel(), PnPrivacyLevel::Private);
    // The second click returns the event to None, so it is unticked when the read-only inspector
    // shows it below.
    user.click(*checkbox);
    EXPECT_EQ(mine->privacyLevel(), PnPrivacyLevel::None);

    // Read-only, the row shows only for an Exchange calendar, and cannot change.
    settings->isReadOnly = true;
    EXPECT_EQ(viewWithText(showExpanded(mine)->view(), "private:"), nullptr);
    const auto office = newEvent("Review");
    office->setCalendar(storedCalendar("Office", storedSource("Office", PnSourceType::Exchange)));
    // Set before the event is stored, as the read-only inspector gives no way to tick it.
    office->setPrivacyLevel(PnPrivacyLevel::Private);
    stored(office);
    const auto readOnly = showExpanded(office);
    ASSERT_NE(viewWithText(readOnly->view(), "private:"), nullptr);
    const auto boxes = findViews<UxButton>(readOnly->view());
    const auto shown = std::find_if(
        boxes.rbegin(), boxes.rend(), [](const auto& b) { return b->cell()->buttonType() == UxButtonType::Switch; });
    ASSERT_NE(shown, boxes.rend());
    EXPECT_TRUE((*shown)->isOn());
    EXPECT_FALSE((*shown)->isEnabled());
}

TEST_F(ChoiceRows, TheConferenceRowNamesTheCallAndGivesWayToTheJunkNotice)
{
    const auto event = storedEvent("Call");
    // The row shows the number grouped for reading, while a click opens the address exactly as
    // stored.
    event->setConferenceURL(UxURL::withString("tel:+12025550143"));
    const auto inspector = showInspector<PnEventViewController>(event);
    const auto button = findView<PnUICallButton>(inspector->view());
    ASSERT_NE(button, nullptr);
    EXPECT_NE(viewWithText(inspector->view(), "+1 202-555-0143"), nullptr);
    // A radius of half the width makes the square button a circle.
    EXPECT_EQ(button->layer()->cornerRadius(), button->frame().width / 2);
    user.click(button);
    EXPECT_THAT(workspace->openedURLs, ElementsAre("tel:+12025550143"));

    // For a web address the row shows the host alone, without the scheme or the path. This host is
    // long enough to compete with the button for the row's width.
    event->setConferenceURL(
        UxURL::withString("https://a-very-long-name-for-a-meeting-server.conferencing.example.org/room/42"));
    inspector->saveCompleteChange();
    inspector->updateAllContainers();
    window->layoutIfNeeded();
    const auto host = viewWithText(inspector->view(), "a-very-long-name-for-a-meeting-server.conferencing.example.org");
    ASSERT_NE(host, nullptr);
    // A long name must not squeeze the button, which keeps its full 20 by 20.
    EXPECT_EQ(button->frame().size(), (UxSize{20, 20}));
    // Text fields are placed by their text, which lies inside their frames.
    EXPECT_GE(button->frame().x, host->alignmentRectForFrame(host->frame()).maxX() + 8);
    // Together with the check before it, this keeps the button clear of the text and still inside
    // the row.
    EXPECT_LE(button->frame().maxX(), host->superview()->frame().width);

    event->setJunkStatus(PnJunkStatus::CouldBeJunk);
    inspector->saveCompleteChange();
    inspector->updateAllContainers();
    // The notice takes the place of the call row, so a suspected junk event offers no button to
    // join.
    EXPECT_EQ(findView<PnUICallButton>(inspector->view()), nullptr);
    const auto notice = findView<DlmHyperlinkTextView>(inspector->view());
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->window()->frame().width, notice->superview()->frame().width)
        << "the band is as wide as the inspector";

    // The band is pale in the light and deep in the dark, and its words stay readable on it in both.
    const auto luminance = [](RwColor color) {
        // Undoes the sRGB transfer curve, as relative luminance is a weighted sum of linear
        // channels. The weights add up to 1, so white gives 1 and black gives 0.
        const auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
        return 0.2126 * linear(color.red) + 0.7152 * linear(color.green) + 0.0722 * linear(color.blue);
    };
    // Contrast ratio as the web accessibility guidelines define it: white on black gives 1.05 /
    // 0.05 = 21, and equal colours give 1. Taking the larger luminance first makes the result the
    // same for light text on dark and dark text on light.
    const auto contrast = [&](const UxColor& text, RwColor ground) {
        auto ink = text.rwColor();
        // Text colours may be translucent, so the ink is first blended with the ground to get the
        // colour really seen. A channel of 1 at alpha 0.8 over 0.5 becomes 0.8 + 0.1 = 0.9.
        for (auto* channel : {&ink.red, &ink.green, &ink.blue}) {
            // The address of the channel being changed tells which channel of the ground belongs
            // to it.
            const auto under = channel == &ink.red ? ground.red : channel == &ink.green ? ground.green : ground.blue;
            *channel = *channel * ink.alpha + under * (1 - ink.alpha);
        }
        const auto first = luminance(ink);
        const auto second = luminance(ground);
        return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
    };
    // The palette is application-wide and colours resolve against it, so the ground is read after
    // the switch, and read again after the switch to light.
    UxApplication::usePalette(UxPalette::Dark);
    const auto ground = notice->superview()->layer()->backgroundColor().rwColor();
    EXPECT_LT(luminance(ground), 0.05);
    // 4.5 is the guidelines' minimum ratio for text of normal size. The sentence and the link have
    // separate colours, so both are measured.
    EXPECT_GE(contrast(notice->defaultAttributes().foregroundColor.value_or(UxColor()), ground), 4.5);
    EXPECT_GE(contrast(notice->linkColor().value_or(UxColor()), ground), 4.5);
    UxApplication::usePalette(UxPalette::Light);
    EXPECT_GT(luminance(notice->superview()->layer()->backgroundColor().rwColor()), 0.8);

    // Only the link's words act: a click on the sentence does nothing.
    user.click(notice, UxPoint{15, 5});
    EXPECT_EQ(event->junkStatus(), PnJunkStatus::CouldBeJunk);
    // The link's words stand near the end of the notice. The range starts three units before the
    // end and covers two, so in a text of 40 units it is 37 and 38, leaving out the last one.
    // Lengths are counted in UTF-16 units because text ranges are, and bytes would miss the place.
    const auto link = notice->rectsForRange({utf16Length(notice->string()) - 3, 2}).front();
    user.click(notice, UxPoint{link.midX(), link.midY()});
    EXPECT_EQ(event->junkStatus(), PnJunkStatus::Junk);
    // The one opened address is the phone call from the start; the link changes the status without
    // opening anything.
    EXPECT_EQ(workspace->openedURLs.size(), 1u);
}

TEST_F(ChoiceRows, TheChooserIsASwatchInAResizableWindowAndGoesWithoutACalendarWhenReadOnly)
{
    settings->showCalendarPopUp = true;
    settings->canResizeWindow = true;
    const auto event = storedEvent("A title long enough to want the whole row for itself");
    const auto inspector = showInspector<PnEventViewController>(event);
    window->layoutIfNeeded();
    const auto& row = inspector->titleGadget();
    EXPECT_EQ(row->calendarGadget()->view()->frame().width, PnUITitleCalendarCompositeGadget::collapsedCalendarWidth);
    // Caps the chooser at half the row, so the title keeps at least the other half.
    EXPECT_LE(row->calendarGadgetMaxWidthConstraint()->constant(), row->view()->frame().width / 2);

    // Stored after the inspector is already showing, so the chooser has to offer a calendar that
    // did not exist when the row was built.
    storedCalendar("Side projects");
    choose(user, row->calendarGadget()->calendarPicker(), "Side projects");
    EXPECT_EQ(event->calendar()->title(), "Side projects");
    EXPECT_THAT(host->calls, testing::Contains("selectCalendar"));

    settings->isReadOnly = true;
    const auto floating = newEvent("Nowhere");
    // With no calendar and no way to pick one, the chooser has nothing to show and is hidden.
    floating->setCalendar(nullptr);
    const auto readOnly = showInspector<PnEventViewController>(floating);
    window->layoutIfNeeded();
    const auto& bare = readOnly->titleGadget();
    EXPECT_TRUE(bare->calendarGadget()->view()->isHidden());
    // A hidden view could still hold its space in the layout, so the title's right edge is checked
    // against the row's width less the margin.
    EXPECT_EQ(bare->titleGadget()->view()->frame().maxX(), bare->view()->frame().width - readOnly->rightMargin())
        << "the title takes the whole row";
}

TEST_F(ChoiceRows, WithDynamicSpacingALongTitleCollapsesTheChooserAndAShortOneOpensIt)
{
    settings->showCalendarPopUp = true;
    const auto event = storedEvent("Lunch");
    // Made by hand here so that dynamic spacing is set before the inspector is shown and its rows
    // are laid out.
    const auto inspector = make<PnEventViewController>(settings);
    inspector->setUseDynamicSpacing(true);
    showInspector(inspector, event);
    window->layoutIfNeeded();
    const auto chooser = inspector->titleGadget()->calendarGadget()->view();
    EXPECT_GT(chooser->frame().width, PnUITitleCalendarCompositeGadget::collapsedCalendarWidth);

    user.click(inspector->titleGadget()->titleGadget()->textField());
    // Typed into the field and not committed, so the width has to follow the text as it is being
    // edited.
    user.type(" with the whole team from the other office");
    window->layoutIfNeeded();
    EXPECT_EQ(chooser->frame().width, PnUITitleCalendarCompositeGadget::collapsedCalendarWidth);

    // Ctrl+A selects the whole title, so the typing replaces it. The chooser must open again as
    // well as close.
    user.press('a', Ctrl);
    user.type("Tea");
    window->layoutIfNeeded();
    EXPECT_GT(chooser->frame().width, PnUITitleCalendarCompositeGadget::collapsedCalendarWidth);
}

TEST_F(ChoiceRows, TheShareSheetsListRowMovesTheReminder)
{
    const auto reminder = storedReminder("Try the lemon tart");
    // Created for reminders, the kind of calendar a reminder can be moved to.
    storedCalendar("Groceries", nullptr, PnEntityType::Reminder);
    const auto sheet = showInspector<PnShareSheetReminderCalendarViewController>(reminder);
    const auto chooser = findView<PnUICalendarPopUpButton>(sheet->view());
    ASSERT_NE(chooser, nullptr);
    EXPECT_FALSE(chooser->isBordered());
    choose(user, chooser, "Groceries");
    // The choice reaches the reminder directly, without a commit.
    EXPECT_EQ(reminder->calendar()->title(), "Groceries");
}

struct PublicCalendar : testing::Test, InspectorFixture {
    // Gives the calendar the address it would be published at, but no publish address, so tests
    // start from a calendar that can be published and is not yet.
    PublicCalendar()
    {
        calendar->setPrePublishURL(UxURL::withString("https://example.org/published/work.ics"));
        stored(calendar);
    }

    // Finds the box by its title in whichever inspector is passed, so the same lookup serves the
    // editable and the read-only one.
    Ref<UxButton> checkbox(const Ref<PnViewController>& inspector) const
    {
        return as<UxButton>(viewWithText(inspector->view(), "Public Calendar"));
    }
};

TEST_F(PublicCalendar, TickingPublishesAtOnceAndReadOnlyCannot)
{
    const auto inspector = showInspector<PnCalendarViewController>(calendar);
    ASSERT_NE(checkbox(inspector), nullptr);
    // The address row is absent while the calendar is unpublished, even though the future address
    // is already known.
    EXPECT_EQ(viewWithText(inspector->view(), "URL:"), nullptr);
    user.click(checkbox(inspector));
    // Ticking copies the pre-publish address to the publish address, and the row appears at once.
    // The stored calendar gets it with the commit that follows.
    EXPECT_EQ(calendar->publishURL(), calendar->prePublishURL());
    EXPECT_NE(viewWithText(inspector->view(), "https://example.org/published/work.ics"), nullptr);
    inspector->commitObject();
    EXPECT_EQ(committed(calendar)->publishURL(), calendar->prePublishURL());
    user.click(checkbox(inspector));
    // Unticking clears the publish address but leaves the pre-publish one, from which a later tick
    // can take it again.
    EXPECT_EQ(calendar->publishURL(), std::nullopt);
    inspector->commitObject();
    EXPECT_EQ(committed(calendar)->publishURL(), std::nullopt);

    // The calendar is unpublished at this point, so a click that got through would show as a
    // publish address being set.
    settings->isReadOnly = true;
    const auto readOnly = showInspector<PnCalendarViewController>(calendar);
    ASSERT_NE(checkbox(readOnly), nullptr);
    EXPECT_FALSE(checkbox(readOnly)->isEnabled());
    user.click(checkbox(readOnly));
    EXPECT_EQ(calendar->publishURL(), std::nullopt);
}

TEST_F(PublicCalendar, TheShareMenuOffersMailAndTheHostsServicesInTheirOrder)
{
    calendar->setPublishURL(calendar->prePublishURL());
    stored(calendar);
    std::vector<std::string> shared;
    const auto message = make<UxSharingService>(std::string(UxSharingServiceNameComposeMessage), "Message", nullptr,
        [&](const auto& items) { return shared.push_back(items.front().absoluteString()), true; });
    // Registered ahead of the message service but not expected in the menu: being registered is
    // not enough to be offered there.
    const auto other = make<UxSharingService>("Elsewhere", "Elsewhere", nullptr, [](const auto&) { return true; });
    UxSharingService::registerSharingService(other);
    UxSharingService::registerSharingService(message);

    const auto inspector = showInspector<PnCalendarViewController>(calendar);
    const auto address = viewWithText(inspector->view(), "https://example.org/published/work.ics");
    ASSERT_NE(address, nullptr);
    // The share button has no text to search for, so it is found as the button in the same row as
    // the address.
    const auto share = findView<UxButton>(address->superview());
    ASSERT_NE(share, nullptr);
    const auto text = address->alignmentRectForFrame(address->frame());
    EXPECT_EQ(share->alignmentRectForFrame(share->frame()).width, 30);
    // Measured between alignment rectangles, so the 5 is the gap seen between the text and the
    // button, whatever margins their frames add.
    EXPECT_EQ(share->alignmentRectForFrame(share->frame()).x - text.maxX(), 5);
    user.click(share);
    ASSERT_NE(UxMenu::openMenu(), nullptr);
    EXPECT_THAT(titlesOf(UxMenu::openMenu()), ElementsAre("Email", "Message"));
    chooseFromOpenMenu("Email");
    ASSERT_EQ(workspace->openedURLs.size(), 1u);
    // The address travels inside the query of another one, so its colon and slashes are
    // percent-encoded: ://  becomes %3A%2F%2F and the body stays a single value.
    EXPECT_EQ(workspace->openedURLs.front(), "mailto:?body=https%3A%2F%2Fexample.org%2Fpublished%2Fwork.ics");
    // The registry of services is static, so both are taken out again to keep them from the menus
    // of later tests. The message service's handler also refers to a local of this test.
    UxSharingService::unregisterSharingService(message->name());
    UxSharingService::unregisterSharingService(other->name());
}

TEST_F(PublicCalendar, TheAddressIsCutOnlyWhereTheRowHasNoRoomForIt)
{
    calendar->setPublishURL(calendar->prePublishURL());
    stored(calendar);
    // The same address is shown in two widths: at 480 it must fit whole, and at 240 it must be
    // cut.
    for (const auto& [width, isWhole] : {std::pair{480.0, true}, std::pair{240.0, false}}) {
        const auto inspector = showInspector<PnCalendarViewController>(calendar, {width, 300});
        window->layoutIfNeeded();
        const auto address = viewWithText(inspector->view(), "https://example.org/published/work.ics");
        ASSERT_NE(address, nullptr);
        const auto shown = address->alignmentRectForFrame(address->frame()).width;
        const auto whole = address->intrinsicContentSize().width;
        // Half a point is allowed for rounding in the layout: a text that wants 230 and gets 229.6
        // counts as whole, while one that gets 229 counts as cut.
        EXPECT_EQ(shown >= whole - 0.5, isWhole) << width << ": " << shown << " of " << whole;
        const auto share = findView<UxButton>(address->superview());
        // The button's bounds are converted to the inspector's coordinates, as its frame is
        // relative to its row. At both widths it is the address that gives way, and the button
        // stays inside the right edge.
        EXPECT_LE(share->convertRectToView(share->bounds(), inspector->view()).maxX(), width) << width;
    }
}
}
}
