/*
 * Names the kinds of change an object can undergo and packs a set of them into one 64-bit number.
 * Adding, testing and comparing sets are therefore single operations on bits, and a summary is
 * cheap to pass by value.
 */
#pragma once

#include <bit>
#include <cstdint>
#include <initializer_list>

namespace dayloom {

// Each value is the position of a bit, so no key may reach 64.
enum PnChangeKey {
    PnChangedTitle,
    PnChangedLocation,
    PnChangedStartDate,
    PnChangedEndDate,
    PnChangedTimeZone,
    PnChangedAllDay,
    PnChangedCalendar,
    PnChangedAvailability,
    PnChangedPrivacy,
    PnChangedPriority,
    PnChangedDueDate,
    PnChangedJunkStatus,
    PnChangedNotes,
    PnChangedURL,
    PnChangedTravelTime,
    PnChangedParticipationStatus,
    PnChangedResponseComment,
    PnChangedAttendeeComment,
    PnChangedAttendeeAlternateTimeProposal,
    PnChangedAlarmsAdded,
    PnChangedAlarmsModified,
    PnChangedAlarmsRemoved,
    PnChangedAttachmentsAdded,
    PnChangedAttachmentsModified,
    PnChangedAttachmentsRemoved,
    PnChangedAttachmentPermissions,
    PnChangedAttendeesAdded,
    PnChangedAttendeesModified,
    PnChangedAttendeesRemoved,
    PnChangedShareesAdded,
    PnChangedShareesModified,
    PnChangedShareesRemoved,
};

/// A set of change keys. Where one is passed by pointer, null means that everything may have changed.
class PnChangeSummary {
public:
    constexpr PnChangeSummary() = default;
    // Not explicit, so a braced list of keys can be passed where a summary is expected. Repeated
    // keys count once.
    constexpr PnChangeSummary(std::initializer_list<PnChangeKey> keys)
    {
        for (const auto key : keys)
            insert(key);
    }

    constexpr void insert(PnChangeKey key) { _keys |= std::uint64_t(1) << key; }
    constexpr void insert(PnChangeSummary other) { _keys |= other._keys; }
    // The shift binds before the mask. Title and start date are bits 0 and 2, which make 5; for
    // the end date, 5 >> 3 & 1 is 0.
    constexpr bool contains(PnChangeKey key) const { return _keys >> key & 1; }
    constexpr bool intersects(PnChangeSummary other) const { return _keys & other._keys; }
    constexpr int size() const { return std::popcount(_keys); }
    constexpr bool empty() const { return !_keys; }

    bool operator==(const PnChangeSummary&) const = default;

private:
    std::uint64_t _keys = 0;
};

}
