/*
 * Fills a store in a scratch file with objects that tests can use at once. The constructor builds
 * the account first and then the calendar and list in it, and the later builders fall back on
 * these. newEvent() only sets up an object, while the stored builders go on through stored() to
 * _import(), which writes it to the file. The committed() overloads look an object up by its
 * identifier over a second connection, so they show what reached the file and not what `store`
 * still holds.
 */
#include "support/StoreFixture.h"

#include "basework/UxString.h"
#include "support/Surroundings.h"
#include "support/TestDates.h"

#include <gtest/gtest.h>

namespace dayloom {

StoreFixture::StoreFixture()
{
    // The path has to be set first, because the store on the next line is made without one of its
    // own.
    PnEventStore::setDefaultPath(scratchFolder() / "Calendar.sqlite");
    store = make<PnEventStore>();
    // The account must exist before the calendar: storedCalendar("Work") passes no source and so
    // reads `account`.
    account = storedSource("Cloud", PnSourceType::VozDAV);
    calendar = storedCalendar("Work");
    list = storedCalendar("Errands", account, PnEntityType::Reminder);
}

StoreFixture::~StoreFixture()
{
    PnEventStore::setDefaultPath("");
}

void StoreFixture::_import(const Ref<PnObject>& object) const
{
    std::optional<UxError> error;
    // This records a failure without stopping the test, so stored() still returns the object after
    // a failed import.
    if (!store->importObjects({object}, &error))
        ADD_FAILURE() << error->localizedDescription;
}

Ref<PnEventStore> StoreFixture::anotherConnection() const
{
    return PnEventStore::open(store->path());
}

Ref<PnEvent> StoreFixture::committed(const Ref<PnEvent>& event) const
{
    return anotherConnection()->eventWithIdentifier(event->uniqueIdentifier());
}

Ref<PnReminder> StoreFixture::committed(const Ref<PnReminder>& reminder) const
{
    return anotherConnection()->reminderWithIdentifier(reminder->uniqueIdentifier());
}

Ref<PnCalendar> StoreFixture::committed(const Ref<PnCalendar>& calendar) const
{
    return anotherConnection()->calendarWithIdentifier(calendar->uniqueIdentifier());
}

Ref<PnSource> StoreFixture::storedSource(const std::string& title, PnSourceType type) const
{
    const auto source = PnSource::sourceWithEventStore(store, type);
    source->setTitle(title);
    source->setOwnerName("Me");
    source->setOwnerAddresses({std::string("mailto:") + userAddress});
    return stored(source);
}

Ref<PnCalendar> StoreFixture::storedCalendar(
    const std::string& title, const Ref<PnSource>& source, PnEntityType type) const
{
    const auto added = PnCalendar::calendarForEntityType(type, source ? source : account);
    added->setTitle(title);
    return stored(added);
}

Ref<PnEvent> StoreFixture::newEvent(const std::string& title, std::string_view start, std::string_view end) const
{
    const auto event = PnEvent::eventWithEventStore(store);
    event->setCalendar(calendar);
    event->setTitle(title);
    event->setStartDate(dateAt(start));
    // The offset is in seconds: a start of 12:00 with no end gives 13:00.
    event->setEndDate(end.empty() ? dateAt(start) + 3600 : dateAt(end));
    return event;
}

Ref<PnEvent> StoreFixture::storedEvent(const std::string& title, std::string_view start, std::string_view end) const
{
    return stored(newEvent(title, start, end));
}

Ref<PnEvent> StoreFixture::storedInvitation(const std::string& title, PnParticipantStatus reply) const
{
    const auto event = newEvent(title);
    event->setOrganizer(PnOrganizer::organizerWithName("Olivia", UxURL::withString("mailto:olivia@example.org")));
    event->addAttendee(person("Ben", PnParticipantStatus::Accepted));
    event->addAttendee(person("Me", reply));
    return stored(event);
}

Ref<PnEvent> StoreFixture::storedMeeting(const std::string& title) const
{
    const auto event = newEvent(title);
    // The organizer comes from the calendar and is no outsider like Olivia, which makes this the
    // user's own meeting.
    event->setOrganizer(calendar->defaultOrganizerForNewItems());
    event->addAttendee(person("Ben", PnParticipantStatus::Pending));
    return stored(event);
}

Ref<PnReminder> StoreFixture::storedReminder(const std::string& title) const
{
    const auto reminder = PnReminder::reminderWithEventStore(store);
    reminder->setCalendar(list);
    reminder->setTitle(title);
    return stored(reminder);
}

Ref<PnAttendee> StoreFixture::person(const std::string& name, PnParticipantStatus reply)
{
    const auto attendee = PnAttendee::attendeeWithNameEmailAddress(name, lowercased(name) + "@example.org");
    attendee->setParticipantStatus(reply);
    // Unknown stands for someone not yet invited, so the schedule status is left alone.
    if (reply != PnParticipantStatus::Unknown)
        attendee->setParticipantScheduleStatus(PnParticipantScheduleStatus::Delivered);
    return attendee;
}

}
