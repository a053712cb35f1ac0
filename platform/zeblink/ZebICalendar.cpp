/*
 * Turns iCalendar text into lists of busy spans, keyed by the address of whom they describe.
 * Folded lines are joined first, then each line is split into name, parameters and value, and a
 * small state machine collects the periods between the BEGIN and END of a VFREEBUSY component. A
 * line, period or component that can't be read is dropped and the rest goes on, so callers hear of
 * no error.
 */
#include "zeblink/ZebICalendarPrivate.h"

#include "basework/UxString.h"
#include "basework/dates/UxCalendar.h"
#include "basework/dates/UxDateComponents.h"
#include "basework/dates/UxTimeZone.h"
#include "zebcore/ZebAddresses.h"

#include <cctype>
#include <charconv>
#include <utility>
#include <vector>

namespace dayloom::ical {
namespace {

struct ContentLine {
    std::string name;
    std::map<std::string, std::string> parameters;
    std::string value;
};

/// Joins folded lines: a line break followed by a space or a tab continues the line.
std::vector<std::string> unfoldedLines(std::string_view data)
{
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t index = 0; index < data.size(); ++index) {
        const char c = data[index];
        if (c != '\r' && c != '\n') {
            line += c;
            continue;
        }
        if (c == '\r' && index + 1 < data.size() && data[index + 1] == '\n')
            ++index;
        // Looks past the break for the folding mark, which is dropped with it: "FREE", a break and
        // " BUSY" give "FREEBUSY". A CRLF pair was taken as one break just above, else its line
        // feed would hide the mark.
        if (index + 1 < data.size() && (data[index + 1] == ' ' || data[index + 1] == '\t')) {
            ++index;
            continue;
        }
        lines.push_back(std::exchange(line, {}));
    }
    // The last line needs no break after it. Empty text, or text that ends in a break, gives an
    // empty line, which contentLine refuses for its missing colon.
    lines.push_back(std::move(line));
    return lines;
}

/// A colon inside a quoted parameter value does not end the header.
std::optional<ContentLine> contentLine(std::string_view text)
{
    bool isQuoted = false;
    std::size_t colon = text.npos;
    for (std::size_t index = 0; index < text.size() && colon == text.npos; ++index) {
        if (text[index] == '"')
            isQuoted = !isQuoted;
        else if (text[index] == ':' && !isQuoted)
            colon = index;
    }
    if (colon == text.npos)
        return std::nullopt;
    // The first piece is the name, the others are parameters: "FREEBUSY;FBTYPE=BUSY:" sets FBTYPE
    // to BUSY. A piece without "=" is ignored, and a repeated parameter keeps its last value.
    const auto header = componentsSeparatedBy(text.substr(0, colon), ";");
    ContentLine line{uppercased(trimWhiteSpace(header[0])), {}, trimWhiteSpace(text.substr(colon + 1))};
    for (std::size_t index = 1; index < header.size(); ++index) {
        const auto equals = header[index].find('=');
        if (equals != std::string::npos)
            line.parameters[uppercased(header[index].substr(0, equals))] =
                replacingOccurrences(header[index].substr(equals + 1), "\"", "");
    }
    return line;
}

// None unless the conversion uses up the whole text, so "12a", an empty text and a value too large
// for int are refused.
std::optional<int> number(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

/// "20260610T100000Z" in UTC, without the "Z" in the named zone or the default one.
std::optional<UxDate> dateTime(std::string_view text, const std::optional<std::string>& zoneName)
{
    const bool isUTC = text.ends_with('Z') || text.ends_with('z');
    if (isUTC)
        text.remove_suffix(1);
    // The fixed offsets below rely on these fifteen characters: date, "T" and time. A date alone,
    // such as "20260610", is refused here.
    if (text.size() != 15 || (text[8] != 'T' && text[8] != 't'))
        return std::nullopt;
    UxDateComponents components;
    components.year = number(text.substr(0, 4));
    components.month = number(text.substr(4, 2));
    components.day = number(text.substr(6, 2));
    components.hour = number(text.substr(9, 2));
    components.minute = number(text.substr(11, 2));
    components.second = number(text.substr(13, 2));
    if (!components.year || !components.month || !components.day || !components.hour || !components.minute
        || !components.second || *components.month < 1 || *components.month > 12 || *components.day < 1
        || *components.day > 31 || *components.hour > 23 || *components.minute > 59 || *components.second > 60)
        return std::nullopt;
    // A "Z" wins over a zone name, and a name that gives no zone falls back to the default one
    // instead of losing the period.
    auto zone = UxTimeZone::defaultTimeZone();
    if (isUTC)
        zone = UxTimeZone::utc();
    else if (zoneName)
        zone = UxTimeZone::withName(*zoneName).value_or(zone);
    return UxCalendar::gregorian(zone).dateFromComponents(components);
}

/// A duration such as "PT1H30M" or "P1D", in seconds; none when it is malformed or not positive.
std::optional<double> duration(std::string_view text)
{
    if (text.starts_with('+'))
        text.remove_prefix(1);
    if (!text.starts_with('P') && !text.starts_with('p'))
        return std::nullopt;
    text.remove_prefix(1);
    // Digits gather until a unit letter spends them. In "PT1H30M", "T" opens the time part, "1"
    // with "H" adds 3600 and "30" with "M" adds 1800, 5400 in all.
    double seconds = 0;
    bool isInTime = false;
    std::string digits;
    for (const char c : text) {
        const char unit = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (std::isdigit(static_cast<unsigned char>(c))) {
            digits += c;
            continue;
        }
        if (unit == 'T' && digits.empty()) {
            isInTime = true;
            continue;
        }
        const auto value = number(digits);
        digits.clear();
        if (!value)
            return std::nullopt;
        // The side of the "T" decides which units count: "M" is minutes after it and refused
        // before it, where it would mean months.
        if (unit == 'W' && !isInTime)
            seconds += *value * (7 * 86400.0);
        else if (unit == 'D' && !isInTime)
            seconds += *value * 86400.0;
        else if (unit == 'H' && isInTime)
            seconds += *value * 3600.0;
        else if (unit == 'M' && isInTime)
            seconds += *value * 60.0;
        else if (unit == 'S' && isInTime)
            seconds += *value;
        else
            return std::nullopt;
    }
    // Refuses digits left without a unit, as in "PT15", and a sum of zero, as in "P" or "PT0S".
    if (!digits.empty() || seconds <= 0)
        return std::nullopt;
    return seconds;
}

// A line without FBTYPE counts as plain busy. None, for FREE and for types not named here, makes
// readPeriods skip the whole line.
std::optional<ZebFreeBusyType> busyType(const ContentLine& line)
{
    const auto type = line.parameters.contains("FBTYPE") ? uppercased(line.parameters.at("FBTYPE")) : "BUSY";
    if (type == "BUSY")
        return ZebFreeBusyType::Busy;
    if (type == "BUSY-UNAVAILABLE")
        return ZebFreeBusyType::Unavailable;
    if (type == "BUSY-TENTATIVE")
        return ZebFreeBusyType::Tentative;
    return std::nullopt;
}

void readPeriods(const ContentLine& line, ZebFreeBusySpans& spans)
{
    const auto type = busyType(line);
    if (!type)
        return;
    std::optional<std::string> zone;
    if (line.parameters.contains("TZID"))
        zone = line.parameters.at("TZID");
    for (const auto& period : componentsSeparatedBy(line.value, ",")) {
        const auto slash = period.find('/');
        if (slash == std::string::npos)
            continue;
        const auto start = dateTime(trimWhiteSpace(period.substr(0, slash)), zone);
        const auto endText = trimWhiteSpace(period.substr(slash + 1));
        std::optional<UxDate> end;
        // The end is a length or a moment. "20260610T100000Z/PT1H30M" ends at 11:30 UTC;
        // "20260610T113000Z" doesn't begin with "P", so duration refuses it and dateTime reads it.
        if (const auto seconds = duration(endText); seconds && start)
            end = *start + *seconds;
        else
            end = dateTime(endText, zone);
        if (start && end && *start < *end)
            spans.push_back({ZebDateRange::rangeWithStartDate(*start, *end), *type});
    }
}

}

std::map<std::string, ZebFreeBusySpans> busyTimesInCalendarData(std::string_view data)
{
    std::map<std::string, ZebFreeBusySpans> times;
    bool isInFreeBusy = false;
    std::string owner;
    ZebFreeBusySpans spans;
    for (const auto& text : unfoldedLines(data)) {
        const auto line = contentLine(text);
        if (!line)
            continue;
        const auto component = uppercased(line->value);
        if (line->name == "BEGIN" && component == "VFREEBUSY") {
            isInFreeBusy = true;
            owner.clear();
            spans.clear();
        } else if (line->name == "END" && component == "VFREEBUSY" && isInFreeBusy) {
            isInFreeBusy = false;
            // Spans are handed over only at the end, since the owner may be named after the
            // periods; a component without an end or an owner gives nothing. An owner without
            // periods still gets an entry, with an empty list.
            if (!owner.empty())
                times[owner].insert(times[owner].end(), spans.begin(), spans.end());
        } else if (isInFreeBusy && (line->name == "ATTENDEE" || (line->name == "ORGANIZER" && owner.empty()))) {
            // An attendee replaces an organizer in whichever order they come; an organizer counts
            // only while no owner is known. Of several attendees the last one stays.
            owner = lowercased(trimWhiteSpace(stringRemovingMailto(line->value)));
        } else if (isInFreeBusy && line->name == "FREEBUSY") {
            readPeriods(*line, spans);
        }
    }
    return times;
}

}
