#pragma once

#include "pendra/PnObject.h"

#include <set>

namespace dayloom {

/// How the user has arranged the calendars. Kept in the store's file; any thread may use it.
/// Setters commit at once, answer whether that worked, and cause a `PnViewModelChangedNotification`.
class PnCalendarPreferences : public UxObject {
public:
    static Ref<PnCalendarPreferences> calendarPreferences(const Ref<PnEventStore>& store);

    /// The identifiers of the hidden calendars.
    std::set<std::string> disabledCalendarsForMainWindow() const;
    bool setDisabledCalendarsForMainWindow(const std::set<std::string>& identifiers);

    /// Accounts that were given no place share the last one.
    std::size_t displayOrderForAccountWithSourceIdentifier(const std::string& identifier) const;
    bool setAccountDisplayOrder(const std::vector<std::string>& sourceIdentifiers);

    std::optional<std::string> defaultCalendarIdentifier(PnEntityType type) const;
    bool setDefaultCalendarIdentifier(PnEntityType type, const std::optional<std::string>& identifier);

private:
    Ref<PnEventStore> _store;
};

}
