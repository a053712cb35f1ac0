/*
 * Fills a store file with two detailed events and gives the process a directory that knows their
 * invitees. The constructor writes the attachment, opens the store, imports the events and last
 * calls feedDirectory, which can also be called by itself with events read elsewhere. The
 * destructor undoes this: it first takes the directory and the cached busy times out of the
 * process, then lets go of the events and the store, and finally deletes the files.
 */
#include "EverythingSample.h"

#include "ShownInspector.h"
#include "basework/UxFiles.h"
#include "basework/UxURL.h"
#include "basework/dates/UxTimeZone.h"
#include "pendra/PnAlarm.h"
#include "pendra/PnAttachment.h"
#include "pendra/PnCalendar.h"
#include "pendra/PnEvent.h"
#include "pendra/PnEventStore.h"
#include "pendra/PnParticipant.h"
#include "pendra/PnRecurrenceRule.h"
#include "pendra/PnStructuredLocation.h"
#include "zeblink/ZebAgentLink.h"
#include "zeblink/ZebLocalDirectory.h"
#include "zebstore/ZebFreeBusyCache.h"

#include <filesystem>

namespace dayloom {
namespace {

using enum PnParticipantStatus;

struct Invitee {
    const char* name;
    const char* address;
    PnParticipantStatus reply;
};

// Plain literals throughout, so that the table below can be a constant. The constructor and
// feedDirectory both read it, which keeps the attendees of the events and the entries of the
// directory in step.
struct Meeting {
    const char* title;
    const char* place;
    const char* address;
    PnCoordinate coordinate;
    Invitee invitees[3];
};

constexpr Meeting meetings[] = {
    {"Quarterly planning", "Studio 2", "1 Granary Square\nLondon N1C 4AA\nUnited Kingdom", {51.5353, -0.1254},
        {{"Mira Okafor", "mira@example.org", Accepted}, {"Jonas Weber", "jonas@example.org", Tentative},
            {"Lena Park", "lena@example.org", Declined}}},
    {"Design review", "Atrium", "12 Mill Lane\nCambridge CB2 1RX\nUnited Kingdom", {52.2014, 0.1166},
        {{"Tomas Silva", "tomas@example.org", Accepted}, {"Priya Nair", "priya@example.org", Pending},
            {"Anil Mehta", "anil@example.org", Tentative}}},
};

constexpr UxTimeInterval minutes = 60;

}

// The parameter has the member's name and has been moved from, so the member must be reached
// through this->path. The attachment's name is built from it, which works because path is declared
// before attachment in the class.
EverythingSample::EverythingSample(std::string path)
    : path(std::move(path))
    , attachment(this->path + "-agenda.txt")
{
    // Starts from an empty store when an earlier run has left its file behind; a file that does
    // not exist is no error.
    std::filesystem::remove(this->path);
    writeToFileAtomically("1. Budget\n2. Schedule\n", attachment);
    store = PnEventStore::open(this->path);
    const auto calendar = accountCalendar(store, "Robin Ash", "robin@example.org");

    // Both events start at the same moment, 24 hours from now, and last 90 minutes.
    const auto start = UxDate::now() + 86400;
    for (const auto& meeting : meetings) {
        const auto event = PnEvent::eventWithEventStore(store);
        event->setCalendar(calendar);
        event->setTitle(meeting.title);
        event->setStartDate(start);
        event->setEndDate(start + 90 * minutes);
        event->setTimeZone(UxTimeZone::withName("Europe/London"));
        event->setOrganizer(calendar->defaultOrganizerForNewItems());
        for (const auto& [name, address, reply] : meeting.invitees) {
            const auto attendee = PnAttendee::attendeeWithNameEmailAddress(name, address);
            attendee->setParticipantStatus(reply);
            attendee->setParticipantScheduleStatus(PnParticipantScheduleStatus::Delivered);
            event->addAttendee(attendee);
        }
        const auto place = PnStructuredLocation::locationWithTitle(meeting.place);
        place->setAddress(meeting.address);
        place->setGeoLocation(meeting.coordinate);
        event->setStructuredLocation(place);
        // Every other week on Tuesday and Thursday, which no choice of the repeat menu names.
        event->setSingleRecurrenceRule(make<PnRecurrenceRule>(PnRecurrencePattern{
            .frequency = PnRecurrenceFrequency::Weekly, .interval = 2, .daysOfTheWeek = {{3}, {5}}}));
        // Offsets are in seconds and negative before the start: -600 for ten minutes and -86400
        // for a day.
        event->addAlarm(PnAlarm::alarmWithRelativeOffset(-10 * minutes));
        event->addAlarm(PnAlarm::alarmWithRelativeOffset(-24 * 60 * minutes));
        event->setTravelTime(30 * minutes);
        event->setNotes("Bring the figures for the last quarter, and the draft of the schedule.\nRoom 4.12");
        event->setURL(UxURL::withString("https://example.org/planning"));
        event->addAttachment(PnAttachment::attachmentWithFilepath(UxURL::fileURLWithPath(attachment)));
        store->importObjects({event});
        // Keeps the event that the store returns for the identifier, not the one put together
        // here.
        events.push_back(store->eventWithIdentifier(event->eventIdentifier()));
    }
    // Comes after the loop because it connects the calendar of each event in the list.
    feedDirectory(events);
}

EverythingSample::~EverythingSample()
{
    // The agent and the caches are reached through static calls and outlast this object, so the
    // directory and its busy times would otherwise stay for whatever runs next.
    ZebAgentLink::agent()->setDirectory(nullptr);
    ZebFreeBusyCache::invalidateAllCaches();
    // The events go before their store, and the store before its files, so that nothing here still
    // holds the files when they are deleted.
    events.clear();
    store.reset();
    // The store keeps copies of attachments in a folder beside it.
    for (const auto& file : {path, path + "-wal", path + "-shm", path + "-attachments", attachment})
        std::filesystem::remove_all(file);
}

// The address links the two halves: an invitee's card and busy time are both entered under the one
// that the event's attendee carries.
void EverythingSample::feedDirectory(const std::vector<Ref<PnEvent>>& events)
{
    const auto directory = make<ZebLocalDirectory>();
    const auto tomorrow = UxDate::now() + 86400;
    for (const auto& meeting : meetings) {
        for (const auto& [name, address, reply] : meeting.invitees) {
            directory->addContentsOfData(
                std::string("BEGIN:VCARD\nVERSION:4.0\nFN:") + name + "\nEMAIL:" + address + "\nEND:VCARD\n");
            // Busy from an hour before this time tomorrow until half an hour after it, so for
            // events made just before, the span covers about the first 30 of their 90 minutes.
            directory->addBusySpans(address, {{{tomorrow - 3600, tomorrow + 1800}, ZebFreeBusyType::Busy}});
        }
    }
    // Handed over only once it is filled, and before the calendars are marked as connected.
    ZebAgentLink::agent()->setDirectory(directory);
    for (const auto& event : events)
        event->calendar()->freeBusyCache()->setPrincipalConnected(true);
}

}
