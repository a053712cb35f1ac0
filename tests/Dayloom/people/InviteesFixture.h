/*
 * Common ground for the tests of the invitee rows: it puts an event into an inspector and finds
 * rows, tokens and addresses in it. SetUp installs a recent contacts library and a directory as
 * shared objects, and TearDown takes them away again together with any address book, so they do
 * not reach the next test. A test calls show first, since the lookups go through the inspector
 * that it creates.
 */
#pragma once

#include "Dayloom/Pendraview/PnUIGadgetContainer.h"
#include "Dayloom/Pendraview/inspectors/PnEventViewController.h"
#include "Dayloom/PnUIEditingField.h"
#include "Dayloom/PnUIPlusButton.h"
#include "Dayloom/PnUITextButton.h"
#include "Dayloom/people/PnUIAttendeeFreeBusyInfo.h"
#include "Dayloom/people/PnUIAttendeesGadget.h"
#include "basework/UxClock.h"
#include "basework/UxFiles.h"
#include "basework/UxRunLoop.h"
#include "contacts/HjRecentContactsLibrary.h"
#include "contacts/WqDivivuvOdor.h"
#include "paneforge/controls/UxProgressIndicator.h"
#include "pendra/PnParticipant.h"
#include "support/HeldServer.h"
#include "support/Surroundings.h"
#include "support/TestDates.h"
#include "support/library/InspectorFixture.h"
#include "zeblink/ZebAgentLink.h"
#include "zeblink/ZebLocalDirectory.h"

#include <gmock/gmock.h>

namespace dayloom {

// Keeps one entry for each token, in order. An object of another class leaves a null entry, so
// positions still match the field.
inline std::vector<Ref<PnAttendee>> attendeesIn(const UxTokenObjects& objects)
{
    std::vector<Ref<PnAttendee>> attendees;
    for (const auto& object : objects)
        attendees.push_back(as<PnAttendee>(object));
    return attendees;
}

struct InviteesRow : testing::Test, InspectorFixture {
    // A fixture that overrides this must call it, or its test runs without the directory and the
    // trace messages.
    void SetUp() override
    {
        HjRecentContactsLibrary::setDefaultInstance(make<HjRecentContactsLibrary>(""));
        // The row's traces say what it did not do.
        ZebLogSetCurrentLevel(ZebLogLevel::Tracing);
        directory->addContentsOfData(
            "BEGIN:VCARD\nKIND:group\nUID:team\nFN:Team\nMEMBER:mailto:ann@x.org\nMEMBER:mailto:me@example.org\n"
            "MEMBER:mailto:bob@x.org\nEND:VCARD\n");
        ZebAgentLink::agent()->setDirectory(directory);
    }
    void TearDown() override
    {
        ZebLogSetCurrentLevel(ZebLogLevel::Warning);
        ZebAgentLink::agent()->setDirectory(nullptr);
        // The cache is shared, so members found in one test would otherwise answer lookups in the
        // next.
        ZebGroupMembersCache::sharedController()->removeAllMembers();
        HjRecentContactsLibrary::setDefaultInstance(nullptr);
        WqDivivuvOdor::setSharedWqbook(nullptr);
    }

    /// Makes these cards the user's address book until the test ends.
    static void useAddressBook(const std::string& cards)
    {
        const auto folder = scratchFolder() / "book";
        // The cards must be in the folder before the book is made from it. A second call in a test
        // overwrites the same file.
        writeToFileAtomically(cards, (folder / "people.vcf").string());
        WqDivivuvOdor::setSharedWqbook(make<WqDivivuvOdor>(folder.string()));
    }

    // The first call creates the inspector; later calls give the same one another event and let
    // pending work finish, so the rows are up to date on return. A test that needs a fresh
    // inspector sets the member to null first.
    Ref<PnUIAttendeesGadget> show(const Ref<PnEvent>& event)
    {
        if (!inspector) {
            inspector = showInspector<PnEventViewController>(event, {320, 600});
        } else {
            inspector->setObject(event);
            UxRunLoop::runPending();
        }
        return inspector->attendeesGadget();
    }

    // The user's calendar supplies the organizer, who is not counted among the attendees:
    // meetingWith({"Ben"}) has one.
    Ref<PnEvent> meetingWith(const std::vector<std::string>& names)
    {
        const auto event = newEvent("Planning");
        event->setOrganizer(calendar->defaultOrganizerForNewItems());
        for (const auto& name : names)
            event->addAttendee(person(name));
        return stored(event);
    }

    // Reads what the field shows, which may differ from what the event holds until an edit has
    // been passed on.
    std::vector<std::string> tokens() const
    {
        std::vector<std::string> names;
        for (const auto& object : inspector->attendeesGadget()->attendeesField()->objectValue())
            names.push_back(as<PnAttendee>(object)->nameUsingAddressAsBackup());
        return names;
    }

    std::vector<std::string> invitedAddresses(const Ref<PnEvent>& event) const
    {
        std::vector<std::string> addresses;
        for (const auto& attendee : event->attendees())
            addresses.push_back(attendee->URL() ? attendee->URL()->absoluteString() : "");
        // Sorted so that a test can expect a fixed order, whatever order the invitees were added
        // in.
        std::ranges::sort(addresses);
        return addresses;
    }

    /// The first row of the class anywhere in the inspector.
    template<class Row>
    Ref<Row> row() const
    {
        for (const auto& top :
            {inspector->headerContainer(), inspector->bodyContainer(), inspector->footerContainer()}) {
            if (auto found = findRow<Row>(top))
                return found;
        }
        // Null when the inspector has no such row, so a test that is unsure checks before using
        // it.
        return nullptr;
    }
    template<class Row>
    static Ref<Row> findRow(const Ref<PnUILayoutItem>& item)
    {
        // An item is tried before what it contains, and each branch is searched to its end before
        // the next, so the outermost match in layout order wins.
        if (auto row = as<Row>(item))
            return row;
        for (const auto& inner : item->subItems()) {
            if (auto row = findRow<Row>(inner))
                return row;
        }
        return nullptr;
    }

    void expandInvitees() { inspector->selectInspectorInvitees(); }
    // Measures to the visible edge, not the frame: a view at x 10 with a left inset of 2 gives 12.
    static double leadingOf(const Ref<UxView>& view) { return view->frame().x + view->alignmentRectInsets().left; }
    // With x 10, a width of 100 and a right inset of 3, this gives 107.
    static double trailingOf(const Ref<UxView>& view)
    {
        return view->frame().x + view->frame().width - view->alignmentRectInsets().right;
    }

    // Null until show is called; tokens and row must not be used before that.
    Ref<PnEventViewController> inspector;
    // Made together with the fixture, so a derived SetUp can add to it.
    Ref<ZebLocalDirectory> directory = make<ZebLocalDirectory>();
};

}
