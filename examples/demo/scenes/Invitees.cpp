/*
 * Stages the parts of the inspectors that deal with other people: an event's guests, their
 * replies, comments and free times, and those a calendar is shared with. Sample data is mostly
 * prepared before the inspector is shown, so the first display has it. Free times and search
 * results arrive later, so scenes run the run loop until it is idle or a condition holds before
 * they touch what depends on them. The scene with the silent server stays in the waiting state
 * instead.
 */
#include "Dayloom/Pendraview/PnUIGadgetContainer.h"
#include "Dayloom/Pendraview/inspectors/PnCalendarViewController.h"
#include "Dayloom/Pendraview/inspectors/PnEventViewController.h"
#include "Dayloom/PnUIEditingField.h"
#include "Dayloom/people/PnUIAttendeesGadget.h"
#include "Dayloom/people/PnUINewTimeOptionsGadget.h"
#include "SampleData.h"
#include "Scene.h"
#include "basework/UxClock.h"
#include "basework/UxFormat.h"
#include "basework/UxRunLoop.h"
#include "contacts/HjRecentContactsLibrary.h"
#include "paneforge/controls/UxMenu.h"
#include "pendra/PnCalendar.h"
#include "pendra/PnEvent.h"
#include "pendra/PnParticipant.h"
#include "pendra/PnSharee.h"
#include "zebcore/ZebAutoComment.h"
#include "zebstore/ZebFreeBusyCache.h"

#include <algorithm>

namespace dayloom::demo {
namespace {

struct AvailabilityHost : UxObject, PnViewWindowControllerPrivate, PnViewApplicationDelegate {
    bool displayApplyButton() override { return true; }
    bool canOpenAvailabilityPanel() override { return true; }
};

Ref<PnAttendee> guest(const std::string& name, const std::string& address, PnParticipantStatus reply)
{
    const auto attendee = PnAttendee::attendeeWithNameEmailAddress(name, address);
    attendee->setParticipantStatus(reply);
    attendee->setParticipantScheduleStatus(PnParticipantScheduleStatus::Delivered);
    return attendee;
}

/// The design review with someone in every state: each reply, busy, unavailable, free, unknown to the server, and
/// one who need not come.
Ref<PnEventViewController> showEveryState(Stage& stage)
{
    const auto event = sampleEvent(*stage.store(), "Design review");
    using enum PnParticipantStatus;
    for (const auto& attendee :
        {guest("Tomas Silva", "tomas@example.org", Declined), guest("Priya Nair", "priya@example.org", Pending),
            guest("Ada Brennan", "ada.brennan@example.org", Pending),
            guest("Quinn Ford", "quinn@nowhere.example", Pending),
            guest("Sam Rivera", "sam.rivera@example.net", Accepted)})
        event->addAttendee(attendee);
    // Relies on the guest added last being last in the list. The role is set here because guest()
    // takes none.
    event->attendees().back()->setParticipantRole(PnParticipantRole::Optional);
    // Set before the inspector exists, so that the calendar's free and busy cache already counts
    // as connected when the inspector first looks for the guests' times.
    event->calendar()->freeBusyCache()->setPrincipalConnected(true);

    const auto host = stage.keep(make<AvailabilityHost>());
    const auto settings = settingsWithMargins();
    settings->canResizeWindow = true;
    const auto inspector = stage.keep(make<PnEventViewController>(settings));
    inspector->setWindowController(host);
    inspector->setApplicationDelegate(host);
    inspector->setObject(event);
    stage.show(inspector->view(), {300, 0});
    inspector->selectInspectorInvitees();
    // The directory answers on a thread of its own.
    UxRunLoop::runUntilIdle();
    return inspector;
}

const Scene invitees("invitees", [](Stage& stage) {
    // Recorded before the field asks for completions, so that this address is among what the
    // search for "a" can find.
    HjRecentContactsLibrary::defaultInstance()->recordContactEvents(
        {{"alex.kim@example.net", "Alex Kim", HjAddressKind::Email, UxClock::now()}}, HjRecentsDomainCalendar, {});
    const auto inspector = showEveryState(stage);
    const auto field = inspector->attendeesGadget()->editingField();
    // The field gets focus first and its text second. The text is set in code rather than typed,
    // so the query is started by hand.
    stage.window()->makeFirstResponder(field);
    field->setStringValue("a");
    field->initiateQuery();
    // The operation is looked up anew on each pass, so the wait follows whichever one the gadget
    // holds at that moment.
    UxRunLoop::runUntil([&] { return !inspector->attendeesGadget()->acOperation()->isRunning(); }, 2);
});

const Scene inviteesMenu("invitees-menu", [](Stage& stage) {
    const auto inspector = showEveryState(stage);
    const auto row = inspector->attendeesGadget();
    const auto event = row->event();
    const auto group = PnAttendee::attendeeWithNameURL("All Hands", UxURL::withString("mailto:all-hands@example.org"));
    group->setParticipantType(PnParticipantType::Group);
    event->addAttendee(group);
    inspector->saveCompleteChange();
    // Mira's card has an address at work and one at home; the menu marks the one she was invited by.
    const auto attendees = event->attendees();
    // The result is used at once, so the sample event must keep an attendee with exactly this
    // name. The list is held in a local because the iterator points into it.
    const auto mira = *std::ranges::find(attendees, std::string("Mira Okafor"), &PnAttendee::nameUsingAddressAsBackup);
    const auto field = row->attendeesField();
    const auto menu = stage.keep(row->tokenFieldMenuForRepresentedObject(*field, mira));
    const auto groupMenu = stage.keep(row->tokenFieldMenuForRepresentedObject(*field, group));
    menu->addItem(UxMenuItem::separatorItem());
    // Both menus are shown as one, with the group's items below a separator. Items are copied
    // rather than moved, and the copies are disabled and have no action, so they show the group's
    // menu without acting on it.
    for (const auto& item : groupMenu->items()) {
        if (item->isSeparatorItem()) {
            menu->addItem(UxMenuItem::separatorItem());
            continue;
        }
        const auto copy = make<UxMenuItem>(item->title());
        copy->setEnabled(false);
        // The alternate flag and the modifier mask are copied as a pair, since the mask says which
        // keys bring the alternate up.
        copy->setAlternate(item->isAlternate());
        copy->setKeyEquivalentModifierMask(item->keyEquivalentModifierMask());
        menu->addItem(copy);
    }
    UxRunLoop::runUntilIdle();
    menu->popUpBelow({0, 0, 10, 10}, *field);
});

const Scene inviteeComments("invitee-comments", [](Stage& stage) {
    const auto event = sampleEvent(*stage.store(), "Design review");
    for (const auto& attendee : event->attendees()) {
        // Picks two guests by name: one gets a comment of his own after an automatic one, the
        // other proposes a start 24 hours later. The rest stay as they are, for contrast.
        const auto name = attendee->nameUsingAddressAsBackup();
        if (name == "Jonas Weber")
            attendee->setComment(ZebAutoCommentWithText("Tentatively accepted") + "I may be ten minutes late.");
        else if (name == "Lena Park")
            attendee->setProposedStartDate(*event->startDate() + 24 * 3600);
    }
    const auto invitation = sampleEvent(*stage.store(), "Roadmap workshop");
    invitation->setResponseComment(ZebAutoCommentWithText("Sent from my phone") + "Happy to join.");
    // The replies came from the server, and the user's comment went with the reply: nothing is left to save.
    stage.store()->importObjects({event, invitation});
    const auto inspect = [&](const Ref<PnEvent>& shown) {
        const auto settings = settingsWithMargins();
        settings->canResizeWindow = true;
        const auto inspector = stage.keep(make<PnEventViewController>(settings));
        inspector->setObject(shown);
        return inspector;
    };
    const auto organizer = inspect(event);
    const auto invitee = inspect(invitation);

    // The organizer's list of what came back beside the invitee's own comment row.
    constexpr double width = 300;
    constexpr double margin = 12;
    const auto content = make<UxView>();
    Ref<UxView> before;
    for (const auto& [title, view] :
        {std::pair{std::string("Organizer"), organizer->view()}, std::pair{std::string("Invitee"), invitee->view()}}) {
        const auto label = caption(title);
        view->setTranslatesAutoresizingMaskIntoConstraints(false);
        content->addSubview(label);
        content->addSubview(view);
        // The first inspector starts at the content's edge and the next one a margin after it, so
        // two of width 300 make a sheet 612 wide.
        const auto& leading = before ? before->trailingAnchor() : content->leadingAnchor();
        content->addConstraints({
            view->widthAnchor().constraintEqualToConstant(width),
            view->leadingAnchor().constraintEqualTo(leading, before ? margin : 0),
            label->leadingAnchor().constraintEqualTo(view->leadingAnchor(), settingsWithMargins()->leftMargin),
            label->topAnchor().constraintEqualTo(content->topAnchor(), margin),
            view->topAnchor().constraintEqualTo(label->bottomAnchor(), margin / 2),
            content->bottomAnchor().constraintGreaterThanOrEqualTo(view->bottomAnchor()),
        });
        before = view;
    }
    // Closes the horizontal chain: with the last view pinned to the trailing edge, the content's
    // width follows from the widths inside it.
    content->addConstraint(content->trailingAnchor().constraintEqualTo(before->trailingAnchor()));
    stage.show(content);
});

/// The options of an invitation, opened. The sample directory answers on a thread of its own.
Ref<PnUINewTimeOptionsGadget> showNewTimeOptions(Stage& stage)
{
    const auto settings = settingsWithMargins();
    settings->canResizeWindow = true;
    const auto inspector = stage.keep(make<PnEventViewController>(settings));
    inspector->setObject(sampleEvent(*stage.store(), "Roadmap workshop"));
    stage.show(inspector->view(), {300, 0});
    // The section is found by its accessibility text in the current language, so this key must
    // stay the same as the one the inspector uses.
    const auto section =
        inspector->gadgetContainerForAccessibilityDescription(localizedString("Suggested alternative times section"));
    section->setExpanded(true, false);
    for (const auto& item : section->subItems()) {
        if (const auto options = as<PnUINewTimeOptionsGadget>(item))
            return options;
    }
    return nullptr;
}

const Scene newTimeOptions("new-time-options", [](Stage& stage) {
    const auto options = showNewTimeOptions(stage);
    // The extra times build on the answers, so the scene waits for those first. Index 1 then
    // selects the second option, which needs at least two in the list.
    UxRunLoop::runUntil([&] { return options->hasAvailabilityResults(); }, 5);
    options->showAdditionalSomeInviteeTime();
    options->allInviteesOptionViews()[1]->setSelected(true);
});

/// A directory that is slow to answer.
struct SilentServer : ZebFreeBusyServer {
    // Returns without calling the completion, so the request gets no answer and the view has
    // nothing to replace its waiting state with.
    void requestFreeBusy(const std::vector<std::string>&, ZebDateRange,
        std::function<void(std::map<std::string, ZebFreeBusySpans>)>) override
    {
    }
};

const Scene newTimeOptionsWaiting("new-time-options-waiting", [](Stage& stage) {
    // The server is set on the class, not on one cache, and before the inspector is built, so that
    // the first request already goes to it.
    ZebFreeBusyCache::setServer(make<SilentServer>());
    showNewTimeOptions(stage);
});

Ref<PnSharee> sharee(const std::string& name, const std::string& address, PnShareeStatus status,
    PnShareeAccessLevel access = PnShareeAccessLevel::ViewAndEdit)
{
    const auto sharee = PnSharee::shareeWithNameEmailAddress(name, address);
    sharee->setShareeStatus(status);
    sharee->setShareeAccessLevel(access);
    return sharee;
}

void showCalendar(Stage& stage, const Ref<PnCalendar>& calendar)
{
    const auto settings = settingsWithMargins();
    settings->canResizeWindow = true;
    const auto inspector = stage.keep(make<PnCalendarViewController>(settings));
    inspector->setObject(calendar);
    stage.show(inspector->view(), {300, 0});
}

const Scene sharees("sharees", [](Stage& stage) {
    const auto home = sampleCalendar(*stage.store(), "Home");
    using enum PnShareeStatus;
    for (const auto& added :
        {sharee("Mira Okafor", "mira@example.org", Declined), sharee("Quinn Ford", "quinn@nowhere.example", Malformed),
            sharee("Lena Park", "lena@example.org", Accepted, PnShareeAccessLevel::ViewOnly)})
        home->addSharee(added);
    showCalendar(stage, home);
});

const Scene shareesToMe("sharees-to-me", [](Stage& stage) {
    const auto work = sampleCalendar(*stage.store(), "Work");
    // Made in the same source as the work calendar and given an owner, so that it appears as
    // shared by someone else instead of by the user.
    const auto shared = PnCalendar::calendarForEntityType(PnEntityType::Event, work->source());
    shared->setTitle("Product launch");
    shared->setSharedOwner("Mira Okafor", "mailto:mira@example.org");
    shared->addSharee(
        sharee("Robin Ash", "robin@example.org", PnShareeStatus::Accepted, PnShareeAccessLevel::ViewOnly));
    shared->addSharee(sharee("Jonas Weber", "jonas@example.org", PnShareeStatus::Accepted));
    showCalendar(stage, shared);
});

}
}
