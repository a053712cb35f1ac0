#pragma once

#include "basework/dates/UxCalendar.h"

namespace dayloom {

enum class UxDateFormatterStyle { None = 0, Short = 1, Medium = 2, Long = 3, Full = 4 };

/// Where a text will stand, which decides whether its first word has a capital.
enum class UxFormattingContext { Unknown, Standalone };

/// Writes dates as text. What is not set on it follows the current locale, its calendar and the default zone.
/// Cheap to make and to copy, and safe on any thread.
class UxDateFormatter {
public:
    /// The locale's own pattern for the fields of a template: "yMMMd" gives "MMM d, y" in English. "j" is the hour on
    /// the user's clock.
    static std::string dateFormatFromTemplate(
        std::string_view fields, const UxCalendar& calendar = UxCalendar::autoupdatingCurrentCalendar());
    static std::string localizedStringFromDate(
        UxDate date, UxDateFormatterStyle dateStyle, UxDateFormatterStyle timeStyle);
    /// A date and a time of day joined as the locale joins them: "Dec 29, 2026, 10:00 AM" in English,
    /// "2026年12月29日 10:00" in Japanese.
    static std::string stringByJoiningDateAndTime(std::string_view date, std::string_view time,
        const UxCalendar& calendar = UxCalendar::autoupdatingCurrentCalendar());

    /// Takes the calendar's zone and locale with it.
    void setCalendar(const UxCalendar& calendar) { _calendar = calendar; }
    void setLocale(const UxLocale& locale) { _calendar.setLocale(locale); }
    void setTimeZone(const UxTimeZone& zone) { _calendar.setTimeZone(zone); }

    void setDateStyle(UxDateFormatterStyle style) { _dateStyle = style; }
    void setTimeStyle(UxDateFormatterStyle style) { _timeStyle = style; }
    /// A Unicode date pattern such as "h:mm". Unless it is empty, it holds over the styles.
    void setDateFormat(std::string format) { _dateFormat = std::move(format); }
    void setLocalizedDateFormatFromTemplate(std::string_view fields);
    /// The pattern that was set, or the one that the styles stand for.
    std::string dateFormat() const;
    /// With a date style, writes yesterday, today and tomorrow as words.
    void setDoesRelativeDateFormatting(bool isRelative) { _isRelative = isRelative; }
    void setFormattingContext(UxFormattingContext context) { _context = context; }

    std::string stringFromDate(UxDate date) const;

    // The weekdays begin with Sunday, whichever day begins the locale's week.
    std::vector<std::string> standaloneWeekdaySymbols() const;
    std::vector<std::string> shortStandaloneWeekdaySymbols() const;
    std::vector<std::string> veryShortStandaloneWeekdaySymbols() const;
    /// The months of the calendar's year, the first one first.
    std::vector<std::string> shortStandaloneMonthSymbols() const;
    std::string AMSymbol() const;
    std::string PMSymbol() const;

private:
    struct Engine;

    std::optional<std::string> _relativeStringFromDate(UxDate date) const;

    UxCalendar _calendar = UxCalendar::autoupdatingCurrentCalendar();
    std::string _dateFormat;
    UxDateFormatterStyle _dateStyle = UxDateFormatterStyle::None;
    UxDateFormatterStyle _timeStyle = UxDateFormatterStyle::None;
    UxFormattingContext _context = UxFormattingContext::Unknown;
    bool _isRelative = false;
};

}
