/*
 * Reads and writes the user's arrangement of calendars as fields of a single record in the store's
 * tables. Nothing is cached here, so several preference objects on one store see each other's
 * changes. Without a store, reads give empty values and setters answer false.
 */
#include "pendra/PnCalendarPreferences.h"

#include "pendra/PnEventStorePrivate.h"

#include <algorithm>

namespace dayloom {

using namespace pendra;

namespace {

const std::string preferencesUID = "preferences";

// Before anything was stored this is an empty record. It gets its identifier here, so that it can
// be put back as it is.
Record storedPreferences(Tables& tables)
{
    auto record = tables.object(PnKind::Preferences, preferencesUID).value_or(Record());
    record.set(field::uid, preferencesUID);
    return record;
}

template<class T>
T read(const Ref<PnEventStore>& store, Field<T> field)
{
    T value;
    if (store)
        store->privateData().read([&](Tables& tables) { value = storedPreferences(tables).get(field); });
    return value;
}

template<class T>
bool write(const Ref<PnEventStore>& store, Field<T> field, const std::type_identity_t<T>& value)
{
    // The record is read again inside the write, which keeps the other preferences. An equal value
    // is not stored and still counts as success.
    return store && attempt(nullptr, [&] {
        store->privateData().write([&](Tables& tables) {
            auto record = storedPreferences(tables);
            if (record.get(field) == value)
                return;
            record.set(field, value);
            tables.put(PnKind::Preferences, record);
        });
    });
}

field::Text defaultCalendarField(PnEntityType type)
{
    return type == PnEntityType::Event ? field::defaultCalendar : field::defaultList;
}

}

Ref<PnCalendarPreferences> PnCalendarPreferences::calendarPreferences(const Ref<PnEventStore>& store)
{
    const auto preferences = make<PnCalendarPreferences>();
    preferences->_store = store;
    return preferences;
}

std::set<std::string> PnCalendarPreferences::disabledCalendarsForMainWindow() const
{
    const auto identifiers = read(_store, field::hiddenCalendars);
    return {identifiers.begin(), identifiers.end()};
}

bool PnCalendarPreferences::setDisabledCalendarsForMainWindow(const std::set<std::string>& identifiers)
{
    // The set is sorted, so the same calendars always give the same list and an unchanged choice
    // is recognised as equal.
    return write(_store, field::hiddenCalendars, {identifiers.begin(), identifiers.end()});
}

std::size_t PnCalendarPreferences::displayOrderForAccountWithSourceIdentifier(const std::string& identifier) const
{
    const auto order = read(_store, field::accountOrder);
    // An identifier that is not listed gets the length of the list: with three accounts placed at
    // 0 to 2, it gets 3.
    return std::ranges::find(order, identifier) - order.begin();
}

bool PnCalendarPreferences::setAccountDisplayOrder(const std::vector<std::string>& sourceIdentifiers)
{
    return write(_store, field::accountOrder, sourceIdentifiers);
}

std::optional<std::string> PnCalendarPreferences::defaultCalendarIdentifier(PnEntityType type) const
{
    return read(_store, defaultCalendarField(type));
}

bool PnCalendarPreferences::setDefaultCalendarIdentifier(
    PnEntityType type, const std::optional<std::string>& identifier)
{
    return write(_store, defaultCalendarField(type), identifier);
}

}
