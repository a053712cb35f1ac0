/*
 * Implements what events and reminders have in common: their calendar, location, people, alarms,
 * rules and attachments. The permissions build on one another: the calendar decides whether its
 * items may change, and the organizer narrows that further for editing. Conference rooms are
 * ordinary attendees of type Room, so the location as text is put together from the structured
 * location's title and the names of those attendees. Setters do not check permissions; callers ask
 * the matching method, such as canMoveToCalendar, beforehand.
 */
#include "basework/UxString.h"
#include "pendra/PnAttachment.h"
#include "pendra/PnEventStorePrivate.h"
#include "pendra/PnStructuredLocation.h"

#include <algorithm>

namespace dayloom {

using namespace pendra;

namespace {

// Gives the first obstacle found, or none when the move is allowed. The order matters, as it
// decides which error is reported when several apply.
std::optional<PnErrorCode> obstacleToMove(const PnCalendarItem& item, const Ref<PnCalendar>& calendar)
{
    if (!calendar)
        return PnErrorCode::NoCalendar;
    const auto current = item.calendar();
    // Staying in the same calendar is accepted before the checks below, so it is no error even
    // where that calendar is read-only.
    if (calendar->isEqual(current))
        return std::nullopt;
    if (calendar->entityType() != item.entityType())
        return PnErrorCode::WrongEntityType;
    // A move also takes the item out of its old calendar, so one that is not new has to be
    // deletable there.
    if (!calendar->allowsContentModifications() || (!item.isNew() && !item.isDeletable()))
        return PnErrorCode::CalendarReadOnly;

    // An item without a calendar, or in a calendar of suggested events, does not count as leaving
    // an account. Accepting a suggestion into another account is therefore not refused as a moved
    // invitation.
    const bool leavesAccount = current && !current->isSuggestedEventCalendar()
        && get(*current, field::container) != get(*calendar, field::container);
    const bool needsInvitations = item.hasAttendees() && !sourceSupports(*calendar, PnSourceCapability::Invitations);
    // Within one account invitations move freely. From one account to another, an item with
    // attendees needs a target that supports invitations, and an item organized by someone else
    // cannot go at all.
    if (leavesAccount && (item.isOrganizedBySomeoneElse() || needsInvitations))
        return PnErrorCode::InvitationCannotMove;
    return std::nullopt;
}

bool isInWritableCalendar(const PnCalendarItem& item)
{
    const auto calendar = item.calendar();
    // Without a calendar only a new item is writable.
    return calendar ? calendar->allowsContentModifications() : item.isNew();
}

std::optional<std::string> titleOf(const Ref<PnStructuredLocation>& location)
{
    return location ? noneIfEmpty(location->title()) : std::nullopt;
}

/// The names of the rooms that the location's title does not give already.
std::vector<std::string> furtherRoomNames(const PnCalendarItem& item, const std::string& title)
{
    std::vector<std::string> names;
    for (const auto& room : item.roomAttendees()) {
        // A room is skipped when its name occurs anywhere in the title, with case respected: for
        // the title "Oak, second floor" the room "Oak" is not repeated. Rooms without a name are
        // skipped too.
        if (const auto name = room->name(); name && title.find(*name) == std::string::npos)
            names.push_back(*name);
    }
    return names;
}

// Reading and writing of custom values must both build the field name here, or a value would not
// be found under its key again.
std::string customFieldName(std::string_view key)
{
    return std::string(field::customPrefix).append(key);
}

}

Ref<PnCalendar> PnCalendarItem::calendar() const
{
    // The cast is not checked. It relies on an item's container being a calendar, which is all
    // that setCalendar accepts.
    return std::static_pointer_cast<PnCalendar>(containerOf(*this));
}

void PnCalendarItem::setCalendar(const Ref<PnCalendar>& calendar)
{
    setContainer(*this, calendar);
}

bool PnCalendarItem::canMoveToCalendar(const Ref<PnCalendar>& calendar, std::optional<UxError>* error) const
{
    const auto obstacle = obstacleToMove(*this, calendar);
    // The error is written only when there is an obstacle; on success the caller's value stays
    // untouched.
    if (obstacle && error)
        *error = PnError(*obstacle);
    return !obstacle;
}

bool PnCalendarItem::isEditable() const
{
    return isInWritableCalendar(*this) && !isOrganizedBySomeoneElse();
}

bool PnCalendarItem::isDeletable() const
{
    const auto calendar = this->calendar();
    // Unlike editing, deleting does not depend on the organizer, so an invitation from someone
    // else can be removed. Suggestions can be removed as well, although their calendars do not let
    // items change.
    return isInWritableCalendar(*this) || (calendar && holdsSuggestions(*calendar));
}

std::optional<UxURL> PnCalendarItem::URL() const
{
    return get(*this, field::url);
}

void PnCalendarItem::setURL(const std::optional<UxURL>& url)
{
    set(*this, field::url, url);
}

std::optional<std::string> PnCalendarItem::location() const
{
    const auto title = titleOf(structuredLocation());
    auto texts = furtherRoomNames(*this, title.value_or(""));
    // The title goes in front of the rooms: title "Hall" with the room "Oak" gives "Hall; Oak".
    if (title)
        texts.insert(texts.begin(), *title);
    return noneIfEmpty(joined(texts, "; "));
}

void PnCalendarItem::setLocation(const std::optional<std::string>& location)
{
    const auto title = noneIfEmpty(location);
    // Text equal to what location() gives, or to the title alone, changes nothing. Writing back
    // "Hall; Oak" would otherwise turn the room's name into part of the title, and writing back
    // "Hall" would replace the structured location by one with only a title. The rooms are kept in
    // either case.
    if (title != this->location() && title != titleOf(structuredLocation()))
        setStructuredLocation(title ? PnStructuredLocation::locationWithTitle(title) : nullptr, true);
}

std::vector<std::string> PnCalendarItem::locations() const
{
    const auto title = titleOf(structuredLocation());
    // A title of several lines counts as several places: "Hall\nGarden" with the room "Oak" gives
    // three entries.
    auto texts = title ? componentsSeparatedBy(*title, "\n") : std::vector<std::string>();
    std::ranges::copy(furtherRoomNames(*this, title.value_or("")), std::back_inserter(texts));
    return texts;
}

Ref<PnStructuredLocation> PnCalendarItem::structuredLocation() const
{
    return singlePart<PnStructuredLocation>(*this, slot::location);
}

void PnCalendarItem::setStructuredLocation(const Ref<PnStructuredLocation>& location, bool preserveConferenceRooms)
{
    setParts(*this, slot::location, {location});
    if (preserveConferenceRooms)
        return;
    // The loop runs over a separate list made by roomAttendees, so removing attendees does not
    // disturb it.
    for (const auto& room : roomAttendees())
        removeAttendee(room);
}

void PnCalendarItem::addConferenceRooms(const std::vector<Ref<PnAttendee>>& rooms)
{
    for (const auto& room : rooms) {
        // The type is set on the caller's own object, and roomAttendees finds rooms by nothing
        // else.
        room->setParticipantType(PnParticipantType::Room);
        addAttendee(room);
    }
}

void PnCalendarItem::removeConferenceRooms(const std::vector<Ref<PnAttendee>>& rooms)
{
    for (const auto& room : rooms)
        removeAttendee(room);
}

Ref<PnOrganizer> PnCalendarItem::organizer() const
{
    return singlePart<PnOrganizer>(*this, slot::organizer);
}

void PnCalendarItem::setOrganizer(const Ref<PnOrganizer>& organizer)
{
    setParts(*this, slot::organizer, {organizer});
}

bool PnCalendarItem::isOrganizedBySomeoneElse() const
{
    const auto organizer = this->organizer();
    // An item without an organizer counts as the user's own.
    return organizer && !organizer->isCurrentUser();
}

std::vector<Ref<PnAttendee>> PnCalendarItem::attendees() const
{
    return castAll<PnAttendee>(partsOf(*this, slot::attendees));
}

std::vector<Ref<PnAttendee>> PnCalendarItem::roomAttendees() const
{
    auto rooms = attendees();
    std::erase_if(rooms, [](const auto& attendee) { return attendee->participantType() != PnParticipantType::Room; });
    return rooms;
}

void PnCalendarItem::addAttendee(const Ref<PnAttendee>& attendee)
{
    addPart(*this, slot::attendees, attendee);
}

void PnCalendarItem::removeAttendee(const Ref<PnAttendee>& attendee)
{
    removePart(*this, slot::attendees, attendee);
}

Ref<PnAttendee> PnCalendarItem::selfAttendee() const
{
    // Leaving early spares the lookup of the account's addresses for items without attendees.
    const auto attendees = this->attendees();
    if (attendees.empty())
        return nullptr;
    // The attendees are in the item's account, whose addresses are looked up once for all of them.
    const auto addresses = ownerAddressesOf(*this);
    const auto found = std::ranges::find_if(
        attendees, [&](const Ref<PnAttendee>& attendee) { return isCurrentUser(*attendee, addresses); });
    return found != attendees.end() ? *found : nullptr;
}

std::vector<Ref<PnAlarm>> PnCalendarItem::alarms() const
{
    return castAll<PnAlarm>(partsOf(*this, slot::alarms));
}

void PnCalendarItem::addAlarm(const Ref<PnAlarm>& alarm)
{
    addPart(*this, slot::alarms, alarm);
}

void PnCalendarItem::removeAlarm(const Ref<PnAlarm>& alarm)
{
    removePart(*this, slot::alarms, alarm);
}

std::vector<Ref<PnAlarm>> PnCalendarItem::defaultAlarms() const
{
    // The alarm is made anew on each call from the account's settings and is not added to the
    // item. Only events in an account have one.
    const auto source = sourceOf(*this);
    if (!source || entityType() != PnEntityType::Event)
        return {};
    const auto offset = isAllDay() ? source->defaultAllDayAlarmOffset() : source->defaultAlarmOffset();
    // This tests whether an offset is set, not its value: an offset of 0 still gives an alarm, at
    // the start.
    if (!offset)
        return {};
    const auto alarm = PnAlarm::alarmWithRelativeOffset(*offset);
    alarm->setDefaultAlarm(true);
    return {alarm};
}

bool PnCalendarItem::allowsAlarmModifications() const
{
    // The organizer is left out on purpose of this check, so alarms can be changed on an
    // invitation that isEditable refuses.
    return isInWritableCalendar(*this);
}

std::vector<Ref<PnRecurrenceRule>> PnCalendarItem::recurrenceRules() const
{
    return castAll<PnRecurrenceRule>(partsOf(*this, slot::rules));
}

void PnCalendarItem::setRecurrenceRules(const std::vector<Ref<PnRecurrenceRule>>& rules)
{
    setParts(*this, slot::rules, {rules.begin(), rules.end()});
}

Ref<PnRecurrenceRule> PnCalendarItem::singleRecurrenceRule() const
{
    // Uses the same slot as recurrenceRules, so both pairs of methods work on the same rules.
    return singlePart<PnRecurrenceRule>(*this, slot::rules);
}

void PnCalendarItem::setSingleRecurrenceRule(const Ref<PnRecurrenceRule>& rule)
{
    setParts(*this, slot::rules, {rule});
}

std::vector<Ref<PnAttachment>> PnCalendarItem::attachments() const
{
    return castAll<PnAttachment>(partsOf(*this, slot::attachments));
}

void PnCalendarItem::setAttachments(const std::vector<Ref<PnAttachment>>& attachments)
{
    setParts(*this, slot::attachments, {attachments.begin(), attachments.end()});
}

void PnCalendarItem::addAttachment(const Ref<PnAttachment>& attachment)
{
    addPart(*this, slot::attachments, attachment);
}

void PnCalendarItem::removeAttachment(const Ref<PnAttachment>& attachment)
{
    removePart(*this, slot::attachments, attachment);
}

bool PnCalendarItem::allowsAttachmentModifications() const
{
    return isEditable() && sourceSupports(*this, PnSourceCapability::Attachments);
}

void PnCalendarItem::downloadAttachments()
{
    const auto store = eventStore();
    for (const auto& attachment : attachments()) {
        // Only remote attachments that are not cached are fetched, and nothing happens for an item
        // without a store.
        if (store && !attachment->isCached() && get(*attachment, field::remote))
            store->privateData().download(attachment);
    }
}

std::optional<std::string> PnCalendarItem::localCustomObjectForKey(std::string_view key) const
{
    return get(*this, field::Text{customFieldName(key)});
}

void PnCalendarItem::setLocalCustomObject(const std::optional<std::string>& value, std::string_view key)
{
    set(*this, field::Text{customFieldName(key)}, value);
}

}
