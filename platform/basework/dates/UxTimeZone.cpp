/*
 * Wraps ICU time zones in small handles that share one immutable record per name. Handles come
 * from withName, which keeps the records in a process-wide map, so equality is a comparison of
 * pointers. Offsets arrive from ICU in milliseconds and leave in whole seconds, and the wall clock
 * and equivalence methods build on them. Names for display go through a formatter cached per
 * thread.
 */
#include "basework/dates/UxTimeZone.h"

#include "basework/dates/DatesPrivate.h"

#include <map>
#include <unicode/strenum.h>
#include <unicode/tzfmt.h>
#include <unicode/tznames.h>
#include <unicode/tztrans.h>

namespace dayloom {
namespace {

constexpr UxTimeInterval secondsPerYear = 365 * 86400.0;

UxSharedSetting<UxTimeZone>& defaultZoneSetting()
{
    static auto& setting = *new UxSharedSetting(UxTimeZone::systemTimeZone());
    return setting;
}

/// Loading a locale's zone names is slow, so each thread keeps the last ones it used.
const icu::TimeZoneFormat* zoneFormat(const UxLocale& locale)
{
    thread_local std::optional<UxLocale> cachedLocale;
    thread_local std::unique_ptr<icu::TimeZoneFormat> format;
    // The empty optional differs from any locale, so the first call on a thread loads. The locale
    // is recorded even when creation fails, so a null format stays until another locale is asked
    // for.
    if (cachedLocale != locale) {
        UErrorCode status = U_ZERO_ERROR;
        format.reset(icu::TimeZoneFormat::createInstance(locale.privateData().locale, status));
        cachedLocale = locale;
    }
    return format.get();
}

std::string formatted(const UxTimeZone& zone, UTimeZoneFormatStyle style, UxDate date, const UxLocale& locale)
{
    const auto* format = zoneFormat(locale);
    icu::UnicodeString text;
    return format ? fromICU(format->format(style, *zone.privateData().zone, toICU(date), text)) : zone.name();
}

/// The nearest date from now on at which the zone keeps daylight time, or standard time; now when it never does.
UxDate upcomingDate(const UxTimeZone& zone, bool isDaylightSaving)
{
    const auto now = UxDate::now();
    // In January in Berlin, asking for daylight time gives the transition in late March, and
    // asking for standard time gives now.
    if (zone.isDaylightSavingTimeForDate(now) == isDaylightSaving)
        return now;
    return zone.nextDaylightSavingTimeTransitionAfterDate(now).value_or(now);
}

}

UxTimeZone::UxTimeZone(std::shared_ptr<const Private> data)
    : _private(std::move(data))
{
}

std::optional<UxTimeZone> UxTimeZone::withName(std::string_view name)
{
    static auto& mutex = *new std::mutex;
    static auto& loaded = *new std::map<std::string, UxTimeZone, std::less<>>;
    // Held through creation as well as lookup, so two threads asking for a new name can't each
    // make a record, which would break equality.
    const std::lock_guard lock(mutex);
    if (const auto found = loaded.find(name); found != loaded.end())
        return found->second;

    std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(name)));
    icu::UnicodeString identifier;
    // ICU answers an unrecognized name with its unknown zone rather than null, so the identifier
    // has to be tested too.
    if (!zone || zone->getID(identifier) == UCAL_UNKNOWN_ZONE_ID)
        return std::nullopt;
    auto data = std::make_shared<Private>();
    // The name as asked for, not ICU's identifier, so aliases such as "UTC" and "Etc/UTC" get a
    // record each.
    data->name = name;
    data->zone.reset(static_cast<icu::BasicTimeZone*>(zone.release()));
    return loaded.emplace(name, UxTimeZone(std::move(data))).first->second;
}

UxTimeZone UxTimeZone::utc()
{
    return *withName("UTC");
}

UxTimeZone UxTimeZone::systemTimeZone()
{
    const std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::detectHostTimeZone());
    icu::UnicodeString identifier;
    return withName(fromICU(zone->getID(identifier))).value_or(utc());
}

UxTimeZone UxTimeZone::defaultTimeZone()
{
    return defaultZoneSetting().get();
}

void UxTimeZone::setDefaultTimeZone(const UxTimeZone& zone)
{
    defaultZoneSetting().set(zone);
}

std::vector<std::string> UxTimeZone::knownTimeZoneNames()
{
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::StringEnumeration> zones(
        icu::TimeZone::createTimeZoneIDEnumeration(UCAL_ZONE_TYPE_CANONICAL_LOCATION, nullptr, nullptr, status));
    std::vector<std::string> names;
    // Null marks both the end and an error, so a failure gives the names read so far, or none.
    while (const char* name = zones ? zones->next(nullptr, status) : nullptr)
        names.emplace_back(name);
    return names;
}

const std::string& UxTimeZone::name() const
{
    return _private->name;
}

std::string UxTimeZone::localizedName(UxTimeZoneNameStyle style, const UxLocale& locale) const
{
    using enum UxTimeZoneNameStyle;
    const bool isShort = style == ShortStandard || style == ShortDaylightSaving || style == ShortGeneric;
    // UTC passes by the generic styles and takes the specific format below, with the date for
    // standard time.
    if (!isUTC() && (style == Generic || style == ShortGeneric))
        return formatted(
            *this, isShort ? UTZFMT_STYLE_GENERIC_SHORT : UTZFMT_STYLE_GENERIC_LONG, UxDate::now(), locale);
    // ICU picks the standard or daylight name from the date, so the style is turned into a date at
    // which it applies.
    const auto date = upcomingDate(*this, style == DaylightSaving || style == ShortDaylightSaving);
    return formatted(*this, isShort ? UTZFMT_STYLE_SPECIFIC_SHORT : UTZFMT_STYLE_SPECIFIC_LONG, date, locale);
}

std::string UxTimeZone::abbreviationForDate(UxDate date) const
{
    return formatted(*this, UTZFMT_STYLE_SPECIFIC_SHORT, date, UxLocale::currentLocale());
}

int UxTimeZone::secondsFromGMTForDate(UxDate date) const
{
    int32_t standard = 0;
    int32_t daylight = 0;
    UErrorCode status = U_ZERO_ERROR;
    _private->zone->getOffset(toICU(date), false, standard, daylight, status);
    // Los Angeles in summer has -28800000 + 3600000 milliseconds, which gives -25200.
    return (standard + daylight) / 1000;
}

bool UxTimeZone::isDaylightSavingTimeForDate(UxDate date) const
{
    int32_t standard = 0;
    int32_t daylight = 0;
    UErrorCode status = U_ZERO_ERROR;
    _private->zone->getOffset(toICU(date), false, standard, daylight, status);
    return daylight != 0;
}

std::optional<UxDate> UxTimeZone::nextDaylightSavingTimeTransitionAfterDate(UxDate date) const
{
    icu::TimeZoneTransition transition;
    // False leaves out a transition exactly at the date, so calling again with the result moves
    // forward. A lasting change of the standard offset counts as a transition too.
    if (!_private->zone->getNextTransition(toICU(date), false, transition))
        return std::nullopt;
    return fromICU(transition.getTime());
}

UxTimeInterval UxTimeZone::wallClockTimeForDate(UxDate date) const
{
    return date.timeIntervalSince1970() + secondsFromGMTForDate(date);
}

UxDate UxTimeZone::dateForWallClockTime(UxTimeInterval time) const
{
    const auto reading = UxDate::withTimeIntervalSince1970(time);
    int32_t standard = 0;
    int32_t daylight = 0;
    UErrorCode status = U_ZERO_ERROR;
    // Both cases take the offset before the change. In Berlin, 02:30 on the autumn night uses 7200
    // and becomes 00:30 UTC, the first of the two; on the spring night it uses 3600 and becomes
    // 01:30 UTC, which clocks show as 03:30.
    _private->zone->getOffsetFromLocal(
        toICU(reading), UCAL_TZ_LOCAL_FORMER, UCAL_TZ_LOCAL_FORMER, standard, daylight, status);
    return reading - (standard + daylight) / 1000;
}

bool UxTimeZone::isUTC() const
{
    // The offset alone would let London through; its clock changes, searched from far in the past,
    // rule it out.
    return _private->zone->getRawOffset() == 0
        && !nextDaylightSavingTimeTransitionAfterDate(UxDate() - 200 * secondsPerYear);
}

bool UxTimeZone::isSameZoneAs(const UxTimeZone& other) const
{
    if (*this == other)
        return true;
    const auto canonical = [](const std::string& name) {
        icu::UnicodeString identifier;
        UErrorCode status = U_ZERO_ERROR;
        icu::TimeZone::getCanonicalID(icu::UnicodeString::fromUTF8(name), identifier, status);
        return U_SUCCESS(status) ? identifier : icu::UnicodeString::fromUTF8(name);
    };
    return canonical(name()) == canonical(other.name());
}

bool UxTimeZone::isEquivalentTo(const UxTimeZone& other) const
{
    if (*this == other)
        return true;
    const auto end = UxDate::now() + secondsPerYear;
    for (auto date = UxDate::now() - secondsPerYear; date < end;) {
        if (secondsFromGMTForDate(date) != other.secondsFromGMTForDate(date))
            return false;
        // Offsets hold still between transitions, so testing the start and each transition of
        // either zone covers the window. The next one lies strictly later, and a zone with none
        // left gives the end, so the loop finishes.
        date = std::min(nextDaylightSavingTimeTransitionAfterDate(date).value_or(end),
            other.nextDaylightSavingTimeTransitionAfterDate(date).value_or(end));
    }
    return true;
}

bool UxTimeZone::operator==(const UxTimeZone& other) const
{
    // There is one instance for each name.
    return _private == other._private;
}

}
