#pragma once

#include "basework/dates/UxDate.h"
#include "basework/dates/UxLocale.h"

#include <optional>
#include <vector>

namespace dayloom {

enum class UxTimeZoneNameStyle { Standard, ShortStandard, DaylightSaving, ShortDaylightSaving, Generic, ShortGeneric };

/// A zone with its history of clock changes. Cheap to copy, and safe on any thread.
class UxTimeZone {
public:
    /// Takes names such as "Europe/Berlin" and "GMT+05:30"; none for an unknown one.
    static std::optional<UxTimeZone> withName(std::string_view name);
    static UxTimeZone utc();
    static UxTimeZone systemTimeZone();
    /// The system's zone, unless another has been set.
    static UxTimeZone defaultTimeZone();
    static void setDefaultTimeZone(const UxTimeZone& zone);
    /// The zones that belong to a place, without their aliases.
    static std::vector<std::string> knownTimeZoneNames();

    const std::string& name() const;
    std::string localizedName(UxTimeZoneNameStyle style, const UxLocale& locale = UxLocale::currentLocale()) const;
    /// Such as "PDT", or "GMT+2" where the current locale knows no shorter name.
    std::string abbreviationForDate(UxDate date) const;

    int secondsFromGMTForDate(UxDate date) const;
    bool isDaylightSavingTimeForDate(UxDate date) const;
    std::optional<UxDate> nextDaylightSavingTimeTransitionAfterDate(UxDate date) const;

    /// What clocks in the zone read at the date, counted in seconds from a reading of midnight, 1 January 1970.
    UxTimeInterval wallClockTimeForDate(UxDate date) const;
    /// The inverse. A reading that occurs twice means the first time; a skipped one moves on by the length of the gap.
    UxDate dateForWallClockTime(UxTimeInterval time) const;

    /// True for UTC and GMT under any of their names.
    bool isUTC() const;
    /// Whether the clocks of the two zones agree from a year ago until a year from now.
    bool isEquivalentTo(const UxTimeZone& other) const;
    /// Whether the two name one zone, as "UTC" and "Etc/UTC" or "Asia/Calcutta" and "Asia/Kolkata" do. Zones whose
    /// clocks merely agree, such as those of Paris and Berlin, are not the same.
    bool isSameZoneAs(const UxTimeZone& other) const;
    /// Compares names.
    bool operator==(const UxTimeZone& other) const;

    struct Private;
    const Private& privateData() const { return *_private; }

private:
    explicit UxTimeZone(std::shared_ptr<const Private> data);

    std::shared_ptr<const Private> _private;
};

}
