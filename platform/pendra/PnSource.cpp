/*
 * Represents an account that holds calendars, with its settings kept as fields of its record. The
 * type sets the starting capabilities when a source is made; after that the two are stored
 * separately. Calendars are not held here but looked up in the event store, through the source
 * identifier that each calendar carries.
 */
#include "pendra/PnEventStore.h"
#include "pendra/PnObjectPrivate.h"

namespace dayloom {

using namespace pendra;

namespace {

PnSourceCapability usualCapabilities(PnSourceType type)
{
    using enum PnSourceCapability;
    // The three recurrence capabilities are granted together or not at all.
    const auto anyRule =
        MultipleMonthsInYearlyRecurrence | MultipleDaysInMonthlyRecurrence | YearlyRecurrenceWithArbitraryInterval;
    const auto local = URLs | Attachments | FloatingTimeZone | Invitations | TravelTime | MultipleAlarms | anyRule;
    const auto server = Invitations | Freebusy | ResponseComments | ProposedTimes | PrivateEvents;
    switch (type) {
    case PnSourceType::Local: return local;
    // Exchange gets neither the recurrence group nor URLs, floating time zones, travel time or
    // multiple alarms, as it does not build on `local`.
    case PnSourceType::Exchange: return server | Attachments | Forwarding;
    case PnSourceType::VozDAV: return local | server | PhoneNumbers | Sharing;
    case PnSourceType::Subscribed:
    case PnSourceType::Birthdays: break;
    }
    // Subscribed and birthday sources break out of the switch to this small set, and so would a
    // type the switch does not list.
    return URLs | FloatingTimeZone;
}

// Picks the field for both the getter and the setter, so they cannot disagree. Every type other
// than `Event` shares the reminders field.
Field<bool> enabledField(PnEntityType type)
{
    return type == PnEntityType::Event ? field::eventsEnabled : field::remindersEnabled;
}

}

PnSource::PnSource()
    : PnObject(PnKind::Source)
{
}

Ref<PnSource> PnSource::sourceWithEventStore(const Ref<PnEventStore>& store, PnSourceType type)
{
    const auto source = makeIn<PnSource>(store);
    set(*source, field::sourceType, type);
    // Needs the source type only at this point. A later `setCapabilities` replaces the whole set
    // rather than adding to it.
    source->setCapabilities(usualCapabilities(type));
    return source;
}

PnSourceType PnSource::sourceType() const
{
    return get(*this, field::sourceType);
}

std::string PnSource::title() const
{
    // A source without a title gives an empty string, so callers can't tell a missing title from
    // an empty one.
    return get(*this, field::title).value_or("");
}

void PnSource::setTitle(const std::string& title)
{
    set(*this, field::title, title);
}

std::optional<std::string> PnSource::providerIdentifier() const
{
    return get(*this, field::provider);
}

void PnSource::setProviderIdentifier(const std::optional<std::string>& identifier)
{
    set(*this, field::provider, identifier);
}

std::optional<UxURL> PnSource::serverURL() const
{
    return get(*this, field::url);
}

void PnSource::setServerURL(const std::optional<UxURL>& url)
{
    set(*this, field::url, url);
}

std::vector<std::string> PnSource::ownerAddresses() const
{
    return get(*this, field::ownerAddresses);
}

void PnSource::setOwnerAddresses(const std::vector<std::string>& addresses)
{
    set(*this, field::ownerAddresses, addresses);
}

std::optional<std::string> PnSource::ownerName() const
{
    return get(*this, field::ownerName);
}

void PnSource::setOwnerName(const std::optional<std::string>& name)
{
    set(*this, field::ownerName, name);
}

bool PnSource::isNestedLocalSource() const
{
    return get(*this, field::nested);
}

void PnSource::setNestedLocalSource(bool nested)
{
    set(*this, field::nested, nested);
}

bool PnSource::isEnabledForEntityType(PnEntityType type) const
{
    return get(*this, enabledField(type));
}

void PnSource::setEnabledForEntityType(PnEntityType type, bool enabled)
{
    set(*this, enabledField(type), enabled);
}

std::vector<Ref<PnCalendar>> PnSource::calendarsForEntityType(PnEntityType type) const
{
    // A source that has no store has no calendars to report, rather than being an error.
    const auto store = eventStore();
    if (!store)
        return {};
    auto calendars = store->calendarsForEntityType(type);
    // Filters a local list, so the store keeps its calendars. Whether the source is enabled for
    // the type plays no part here.
    std::erase_if(
        calendars, [&](const auto& calendar) { return get(*calendar, field::container) != sourceIdentifier(); });
    return calendars;
}

std::optional<UxTimeInterval> PnSource::defaultAlarmOffset() const
{
    return get(*this, field::defaultAlarm);
}

void PnSource::setDefaultAlarmOffset(std::optional<UxTimeInterval> offset)
{
    set(*this, field::defaultAlarm, offset);
}

std::optional<UxTimeInterval> PnSource::defaultAllDayAlarmOffset() const
{
    // All-day items have their own default; when it is absent, the offset for timed items is not
    // used in its place.
    return get(*this, field::defaultAllDayAlarm);
}

void PnSource::setDefaultAllDayAlarmOffset(std::optional<UxTimeInterval> offset)
{
    set(*this, field::defaultAllDayAlarm, offset);
}

PnSourceCapability PnSource::capabilities() const
{
    return get(*this, field::capabilities);
}

void PnSource::setCapabilities(PnSourceCapability capabilities)
{
    set(*this, field::capabilities, capabilities);
}

}
