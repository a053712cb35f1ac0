/*
 * Turns a date into localized text with a fresh formatter, whose date style, time style and
 * context each follow from one flag.
 */
#include "jvkit/JvkDateDescriptionGenerator.h"

#include "basework/dates/UxDateFormatter.h"

namespace dayloom {

std::string JvkDateDescriptionGenerator::dateStringForDate(UxDate date, bool allDay, bool standalone, bool shortFormat)
{
    UxDateFormatter formatter;
    formatter.setDateStyle(shortFormat ? UxDateFormatterStyle::Medium : UxDateFormatterStyle::Full);
    formatter.setTimeStyle(allDay ? UxDateFormatterStyle::None : UxDateFormatterStyle::Short);
    // Otherwise the formatter keeps its default context.
    if (standalone)
        formatter.setFormattingContext(UxFormattingContext::Standalone);
    return formatter.stringFromDate(date);
}

}
