/*
 * Wraps an ICU locale together with the week rules and calendar type derived from it, in an
 * immutable record that copies share. Every locale is built by `withIdentifier`, which replaces
 * unusable identifiers. The process-wide current locale lives in one shared setting, and
 * `textLocale` derives from it the locale for the library's own phrases.
 */
#include "basework/dates/UxLocale.h"

#include "basework/dates/DatesPrivate.h"

#include "basework/UxFormat.h"

#include <algorithm>
#include <cctype>
#include <mutex>
#include <optional>
#include <unicode/locdspnm.h>
#include <unicode/ulocdata.h>

namespace dayloom {
namespace {

UxSharedSetting<UxLocale>& currentLocaleSetting()
{
    // Allocated and not deleted, so the setting can still be used while other static objects are
    // being destroyed.
    static auto& setting = *new UxSharedSetting(UxLocale::systemLocale());
    return setting;
}

bool isUsable(const icu::Locale& locale)
{
    // ICU gives an empty ISO 639-2 code for a language it does not know. The POSIX variant is what
    // a plain "C" environment leads to.
    return !locale.isBogus() && *locale.getISO3Language() && std::string_view(locale.getVariant()) != "POSIX";
}

}

UxLocale::UxLocale(std::shared_ptr<const Private> data)
    : _private(std::move(data))
{
}

UxLocale UxLocale::withIdentifier(std::string_view identifier)
{
    const auto locale = icu::Locale::createCanonical(std::string(identifier).c_str());
    auto data = std::make_shared<Private>();
    data->locale = isUsable(locale) ? locale : icu::Locale::getUS();

    UErrorCode status = U_ZERO_ERROR;
    // If ICU makes no calendar, the record keeps the initial values of its fields.
    if (const std::unique_ptr<icu::Calendar> calendar{icu::Calendar::createInstance(data->locale, status)}) {
        data->calendarIdentifier = calendar->getType();
        data->firstWeekday = calendar->getFirstDayOfWeek(status);
        data->minimumDaysInFirstWeek = calendar->getMinimalDaysInFirstWeek();
    }
    return UxLocale(std::move(data));
}

UxLocale UxLocale::systemLocale()
{
    return withIdentifier(icu::Locale::getDefault().getName());
}

UxLocale UxLocale::currentLocale()
{
    return currentLocaleSetting().get();
}

void UxLocale::setCurrentLocale(const UxLocale& locale)
{
    currentLocaleSetting().set(locale);
}

UxLocale UxLocale::textLocale()
{
    auto locale = currentLocale();
    if (hasStringTablesForLanguage(locale.languageCode()))
        return locale;
    static std::mutex mutex;
    static std::optional<std::pair<UxLocale, UxLocale>> last;
    const std::scoped_lock lock(mutex);
    // One pair is remembered, the current locale and its substitute, and it is rebuilt when the
    // current locale differs.
    if (!last || !(last->first == locale)) {
        // English of the region would bring the region's marks along in places ("1.312,5" in en_DE); the region's
        // measures and weeks come from the region keyword alone.
        auto country = locale.countryCode();
        std::ranges::transform(country, country.begin(), [](unsigned char c) { return char(std::tolower(c)); });
        // The "rg" keyword takes the region in lower case, padded with "zzzz": "de_DE" gives
        // "en@rg=dezzzz". A locale without a region gets "en_US".
        last.emplace(locale, withIdentifier(country.empty() ? "en_US" : "en@rg=" + country + "zzzz"));
    }
    // The copy is made before the lock is released, so another thread cannot replace the pair in
    // the middle of it.
    return last->second;
}

std::string UxLocale::localeIdentifier() const
{
    return _private->locale.getName();
}

std::string UxLocale::languageCode() const
{
    return _private->locale.getLanguage();
}

std::string UxLocale::scriptCode() const
{
    return _private->locale.getScript();
}

std::string UxLocale::countryCode() const
{
    return _private->locale.getCountry();
}

bool UxLocale::isRightToLeft() const
{
    return _private->locale.isRightToLeft();
}

bool UxLocale::usesMetricSystem() const
{
    UErrorCode status = U_ZERO_ERROR;
    // Just the US system counts as not metric; ICU's separate value for the UK gives true.
    return ulocdata_getMeasurementSystem(_private->locale.getName(), &status) != UMS_US;
}

std::string UxLocale::displayNameForRegion(std::string_view code) const
{
    if (code.empty())
        return {};
    // Without substitution an unknown code comes back as a bogus string, which the check below
    // relies on; otherwise ICU would return the code itself.
    UDisplayContext contexts[] = {UDISPCTX_LENGTH_SHORT, UDISPCTX_NO_SUBSTITUTE};
    const std::unique_ptr<icu::LocaleDisplayNames> names{
        icu::LocaleDisplayNames::createInstance(_private->locale, contexts, 2)};
    icu::UnicodeString name;
    if (!names || names->regionDisplayName(std::string(code).c_str(), name).isBogus())
        return {};
    return fromICU(name);
}

const std::string& UxLocale::calendarIdentifier() const
{
    // The reference points into the shared record, so it must not outlive the last locale that
    // holds this record.
    return _private->calendarIdentifier;
}

int UxLocale::firstWeekday() const
{
    return _private->firstWeekday;
}

int UxLocale::minimumDaysInFirstWeek() const
{
    return _private->minimumDaysInFirstWeek;
}

bool UxLocale::operator==(const UxLocale& other) const
{
    // Comparing the pointers first is a shortcut for copies. Keywords count in ICU's comparison,
    // so "th_TH" and "th_TH@calendar=buddhist" differ.
    return _private == other._private || _private->locale == other._private->locale;
}

}
