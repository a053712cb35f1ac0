#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace dayloom {

/// A language and region. Cheap to copy, and safe on any thread.
class UxLocale {
public:
    /// Takes forms such as "de_CH", "de-CH" and "th_TH@calendar=buddhist". An unusable identifier gives "en_US".
    static UxLocale withIdentifier(std::string_view identifier);
    /// The locale of the process's environment.
    static UxLocale systemLocale();
    /// The system's locale, unless another has been set.
    static UxLocale currentLocale();
    static void setCurrentLocale(const UxLocale& locale);
    /// The locale that the numbers, units and names inside the library's texts follow, so that a phrase reads in one
    /// language: the current locale where the library has texts in its language, else English with the current
    /// locale's region.
    static UxLocale textLocale();

    std::string localeIdentifier() const;
    std::string languageCode() const;
    std::string scriptCode() const;
    std::string countryCode() const;
    bool isRightToLeft() const;
    bool usesMetricSystem() const;
    /// The short name of the country or region with this ISO 3166 code in this locale's language, such as
    /// "Brasilien" for "BR" in German; empty where the code names none.
    std::string displayNameForRegion(std::string_view code) const;

    /// The calendar in common use, such as "gregorian".
    const std::string& calendarIdentifier() const;
    /// From 1 for Sunday to 7 for Saturday.
    int firstWeekday() const;
    int minimumDaysInFirstWeek() const;

    bool operator==(const UxLocale& other) const;

    struct Private;
    const Private& privateData() const { return *_private; }

private:
    explicit UxLocale(std::shared_ptr<const Private> data);

    std::shared_ptr<const Private> _private;
};

}
