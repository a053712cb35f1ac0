#pragma once

#include "pendra/PnCalendar.h"
#include "pendra/PnEvent.h"
#include "pendra/PnEventStore.h"
#include "pendra/PnParticipant.h"
#include "pendra/PnReminder.h"
#include "pendra/PnSource.h"

namespace dayloom {

/// A store in a scratch file, which is also the default store while the fixture lives. Inherit it beside a test class.
/// It has a VozDAV account "Cloud" of `userAddress`, with the calendar "Work" and the list "Errands".
class StoreFixture {
public:
    static constexpr const char* userAddress = "me@example.org";

    StoreFixture();
    ~StoreFixture();

    Ref<PnEventStore> anotherConnection() const;
    /// The object as another connection finds it in the file; null when it is not there.
    Ref<PnEvent> committed(const Ref<PnEvent>& event) const;
    Ref<PnReminder> committed(const Ref<PnReminder>& reminder) const;
    Ref<PnCalendar> committed(const Ref<PnCalendar>& calendar) const;

    /// Commits the object as a server would, so that nobody is invited and read-only calendars take it.
    template<class T>
    Ref<T> stored(const Ref<T>& object) const
    {
        _import(object);
        return object;
    }

    Ref<PnSource> storedSource(const std::string& title, PnSourceType type) const;
    /// In `account`, unless another is given.
    Ref<PnCalendar> storedCalendar(
        const std::string& title, const Ref<PnSource>& source = nullptr, PnEntityType type = PnEntityType::Event) const;

    /// In `calendar`, at times that `dateAt` reads; for an hour, unless an end is given.
    Ref<PnEvent> newEvent(
        const std::string& title, std::string_view start = "2026-06-10 12:00", std::string_view end = {}) const;
    Ref<PnEvent> storedEvent(
        const std::string& title, std::string_view start = "2026-06-10 12:00", std::string_view end = {}) const;
    /// From Olivia, to Ben, who has accepted, and to the user.
    Ref<PnEvent> storedInvitation(
        const std::string& title, PnParticipantStatus reply = PnParticipantStatus::Pending) const;
    /// From the user to Ben, who has been sent it and has not answered.
    Ref<PnEvent> storedMeeting(const std::string& title) const;
    Ref<PnReminder> storedReminder(const std::string& title) const;

    /// Someone like "Ben" at "ben@example.org". With a reply, they count as invited already.
    static Ref<PnAttendee> person(const std::string& name, PnParticipantStatus reply = PnParticipantStatus::Unknown);

protected:
    Ref<PnEventStore> store;
    Ref<PnSource> account;
    Ref<PnCalendar> calendar;
    Ref<PnCalendar> list;

private:
    void _import(const Ref<PnObject>& object) const;
};

}
