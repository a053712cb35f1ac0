/*
 * Finds out which kinds of change lie between two states of an object and collects them as keys.
 * Both objects are turned into records, and tables map fields, times and part slots to the keys
 * that a difference yields. Calendar items are then compared once more through their getters, for
 * what concerns the user's own attendee and for state that records do not hold. The steps only add
 * keys, so one edit can yield several.
 */
#include "pendra/PnObjectChangeSummarizer.h"

#include "pendra/PnAttachment.h"
#include "pendra/PnObjectPrivate.h"
#include "pendra/storage/TimesPrivate.h"

namespace dayloom {

using namespace pendra;

namespace {

struct PartKeys {
    std::string_view slot;
    PnChangeKey added;
    PnChangeKey modified;
    PnChangeKey removed;
};

constexpr PartKeys partKeys[] = {
    {slot::alarms, PnChangedAlarmsAdded, PnChangedAlarmsModified, PnChangedAlarmsRemoved},
    {slot::attachments, PnChangedAttachmentsAdded, PnChangedAttachmentsModified, PnChangedAttachmentsRemoved},
    {slot::attendees, PnChangedAttendeesAdded, PnChangedAttendeesModified, PnChangedAttendeesRemoved},
    {slot::sharees, PnChangedShareesAdded, PnChangedShareesModified, PnChangedShareesRemoved},
};

// Several fields may share a key. Slots listed here are compared whole, so adding, changing or
// removing a location all give the same key, and a new organizer counts as a modified attendee.
constexpr std::pair<std::string_view, PnChangeKey> fieldKeys[] = {
    {field::title.name, PnChangedTitle},
    {field::notes.name, PnChangedNotes},
    {field::url.name, PnChangedURL},
    {field::conferenceURL.name, PnChangedURL},
    {slot::location, PnChangedLocation},
    {slot::endLocation, PnChangedLocation},
    {field::timeZone.name, PnChangedTimeZone},
    {field::endTimeZone.name, PnChangedTimeZone},
    {field::allDay.name, PnChangedAllDay},
    {field::container.name, PnChangedCalendar},
    {field::availability.name, PnChangedAvailability},
    {field::privacy.name, PnChangedPrivacy},
    {field::priority.name, PnChangedPriority},
    {field::junk.name, PnChangedJunkStatus},
    {field::travelTime.name, PnChangedTravelTime},
    {field::travelAdvisory.name, PnChangedAlarmsModified},
    {slot::travelStart, PnChangedTravelTime},
    {slot::organizer, PnChangedAttendeesModified},
};

// Times are kept out of `fieldKeys` because they are compared as the dates that `dateOf` gives,
// not as stored values.
constexpr std::pair<field::Number, PnChangeKey> timeKeys[] = {
    {field::start, PnChangedStartDate}, {field::end, PnChangedEndDate}, {field::due, PnChangedDueDate}};

// With alarms a and b before, and an edited b and a new c after, a gives the removed key, b the
// modified one and c the added one. A part with no counterpart on the other side is never reported
// as modified.
void compareParts(
    PnChangeSummary& summary, const PartKeys& keys, const Record::Parts& before, const Record::Parts& after)
{
    for (const auto& part : before) {
        if (!counterpart(part, after))
            summary.insert(keys.removed);
    }
    for (const auto& part : after) {
        const auto* old = counterpart(part, before);
        if (!old)
            summary.insert(keys.added);
        else if (!isSame(*old, part))
            summary.insert(keys.modified);
    }
}

void compareReplies(PnChangeSummary& summary, const Record::Parts& before, const Record::Parts& after)
{
    for (const auto& attendee : after) {
        const auto* old = counterpart(attendee, before);
        // A newly added attendee is compared with an empty record, so one who arrives with a
        // comment or a proposal is reported as well. Attendees who are gone are not looked at
        // here.
        const auto differs = [&](std::string_view name) { return !isSame(old ? *old : Record(), attendee, name); };
        if (differs(field::comment.name))
            summary.insert(PnChangedAttendeeComment);
        if (differs(field::proposedStart.name) || differs(field::proposedEnd.name))
            summary.insert(PnChangedAttendeeAlternateTimeProposal);
    }
}

void compareItems(PnChangeSummary& summary, const PnCalendarItem& before, const PnCalendarItem& after)
{
    // Without an attendee for the user the record is empty, so gaining or losing one that has a
    // reply counts as a change of reply.
    const auto ownRecord = [](const PnCalendarItem& item) {
        const auto me = item.selfAttendee();
        return me ? recordOf(*me) : Record();
    };
    const auto oldMe = ownRecord(before);
    const auto newMe = ownRecord(after);
    if (!isSame(oldMe, newMe, field::reply.name))
        summary.insert(PnChangedParticipationStatus);
    if (!isSame(oldMe, newMe, field::comment.name))
        summary.insert(PnChangedResponseComment);
    if (before.location() != after.location())
        summary.insert(PnChangedLocation);
    if (before.allowsAttachmentModifications() != after.allowsAttachmentModifications())
        summary.insert(PnChangedAttachmentPermissions);
    for (const auto& old : before.attachments()) {
        for (const auto& attachment : after.attachments()) {
            // Whether the file is there is kept in the object's state and not in its record, so
            // `compareParts` cannot see a finished download. Attachments are paired by `isEqual`
            // and their remembered states compared.
            if (attachment->isEqual(old) && attachment->isCached() != old->isCached())
                summary.insert(PnChangedAttachmentsModified);
        }
    }
}

}

PnChangeSummary PnObjectChangeSummarizer::diffSummaryBetweenObject(
    const Ref<PnObject>& before, const Ref<PnObject>& after)
{
    const auto old = recordOf(*before);
    const auto live = recordOf(*after);
    PnChangeSummary summary;
    for (const auto& [name, key] : fieldKeys) {
        if (!isSame(old, live, name))
            summary.insert(key);
    }
    for (const auto& [time, key] : timeKeys) {
        if (dateOf(old, time) != dateOf(live, time))
            summary.insert(key);
    }
    for (const auto& keys : partKeys)
        compareParts(summary, keys, old.parts(keys.slot), live.parts(keys.slot));
    compareReplies(summary, old.parts(slot::attendees), live.parts(slot::attendees));

    const auto oldItem = as<PnCalendarItem>(before);
    const auto item = as<PnCalendarItem>(after);
    // Both must be items; for other kinds, such as calendars, the tables alone decide.
    if (oldItem && item)
        compareItems(summary, *oldItem, *item);
    return summary;
}

}
