/*
 * Renders an event as attributed text, HTML or plain text. textRepresentationWithFormat picks the
 * renderer, and all three take their date and location lines from whenAndWhere, so that wording is
 * settled in one place. The attributed forms build on small runs of one font size, with addresses
 * in blue and underlined. The HTML form has to escape whatever comes from the event at the point
 * where it is inserted, as the format strings around it are markup.
 */
#include "Dayloom/PnEventText.h"

#include "basework/UxDataDetector.h"
#include "basework/UxFormat.h"
#include "basework/dates/UxDateFormatter.h"
#include "pendra/PnEvent.h"
#include "pendra/PnParticipant.h"
#include "zebcore/ZebStringAdditions.h"

namespace dayloom {
namespace {

constexpr double fontSize = 12;

UxAttributedString plainRun(std::string text)
{
    return UxAttributedString(std::move(text), {.font = UxFont::systemFontOfSize(fontSize)});
}

// Without a link the run still looks like an address but leads nowhere; the e-mail addresses of
// attendees are shown that way.
UxAttributedString addressRun(std::string text, std::optional<std::string> link = {})
{
    return UxAttributedString(std::move(text),
        {.font = UxFont::systemFontOfSize(fontSize),
            .foregroundColor = UxColor::blueColor(),
            .link = std::move(link),
            .isUnderlined = true});
}

// One pass over the input, so the ampersands that the replacements bring in are not escaped again.
// Both kinds of quote are covered because the result also goes inside attributes.
std::string escapedForHTML(std::string_view text)
{
    std::string result;
    for (const char character : text) {
        switch (character) {
        case '&': result += "&amp;"; break;
        case '<': result += "&lt;"; break;
        case '>': result += "&gt;"; break;
        case '"': result += "&quot;"; break;
        case '\'': result += "&#39;"; break;
        default: result += character;
        }
    }
    return result;
}

std::string scheduleLine(UxDate start, UxDate end, bool isAllDay)
{
    using Style = UxDateFormatterStyle;
    const auto calendar = UxCalendar::currentCalendar();
    // The end of an all-day event is taken as exclusive. From 3 May to 4 May the end moves back to
    // 3 May and a single date is shown. If start and end are both 3 May, the step would give 2
    // May, and the maximum holds it at the start.
    if (isAllDay)
        end = std::max(start, calendar.dateByAddingUnit(UxCalendarUnit::Day, -1, end));
    const bool isSameDay = calendar.isDateInSameDayAsDate(start, end);

    const auto timeStyle = isAllDay ? Style::None : Style::Short;
    const auto from = UxDateFormatter::localizedStringFromDate(start, Style::Medium, timeStyle);
    // This case has to leave early: for an all-day event on one day the second text would have
    // neither a date nor a time.
    if (isAllDay && isSameDay)
        return stringWithFormat(localizedString("Scheduled: %@"), from);
    // On the same day the end repeats only the time, so a meeting reads as date and time to time.
    const auto to = UxDateFormatter::localizedStringFromDate(end, isSameDay ? Style::None : Style::Medium, timeStyle);
    return stringWithFormat(localizedString("Scheduled: %@ to %@"), from, to);
}

/// The lines that every format has after the title.
std::vector<std::string> whenAndWhere(const PnEvent& event)
{
    std::vector<std::string> lines;
    // Both dates are needed; with one missing the schedule line is left out altogether.
    if (const auto start = event.startDate(), end = event.endDate(); start && end)
        lines.push_back(scheduleLine(*start, *end, event.isAllDay()));
    if (const auto location = event.location())
        lines.push_back(stringWithFormat(localizedString("Location: %@"), *location));
    return lines;
}

/// Empty when nobody is left to list. A room that the location names is not listed again.
UxAttributedString inviteesLine(const PnEvent& event, bool includeEmailAddresses)
{
    const auto location = event.location().value_or("");
    UxAttributedString line;
    for (const auto& attendee : event.attendeeSet()) {
        // The name is searched for as a part of the location, so a location that lists several
        // rooms removes each of them: "Room 4, Annex" drops the attendee "Room 4".
        if (location.find(attendee->name().value_or("")) != location.npos)
            continue;
        // The emptiness of the line, not the position in the set, marks the first attendee shown.
        // Skipped ones therefore leave no stray comma.
        line.append(plainRun(line.isEmpty() ? localizedString("Invitees: ") : ", "));
        line.append(textRepresentationForAttendee(*attendee, includeEmailAddresses));
    }
    if (!line.isEmpty())
        line.append(plainRun("\n"));
    return line;
}

UxAttributedString richText(const PnEvent& event, DlmEventTextFormat format)
{
    const bool isEmailBody = format == DlmEventTextFormat::EmailBody;
    auto text = plainRun(isEmailBody ? "\n\n\n" : "");
    text.append(
        UxAttributedString(event.title().value_or("") + '\n', {.font = UxFont::boldSystemFontOfSize(fontSize)}));
    for (const auto& line : whenAndWhere(event))
        text.append(plainRun(line + '\n'));
    if (const auto URL = event.URL()) {
        const auto& address = URL->absoluteString();
        // The address of a script URL stays readable but gets no link, so that a click cannot run
        // it. The HTML form makes the same distinction.
        text.append(isScriptURL(*URL) ? plainRun(address + '\n') : addressRun(address + '\n', address));
    }
    text.append(inviteesLine(event, !isEmailBody));
    text.append(plainRun(event.notes().value_or("")));
    return text;
}

std::string HTMLText(const PnEvent& event, bool showURI)
{
    // The quotes come from here, so the format strings must not put their own around the address.
    const auto attribute = [](std::string_view value) { return '"' + escapedForHTML(value) + '"'; };
    const auto line = [](std::string_view text) { return escapedForHTML(text) + "<br />"; };

    // The title is trimmed and loses its newlines first, then is escaped once for both branches
    // below.
    const auto title = escapedForHTML(stringByTrimmingWhitespaceAndRemovingNewlines(event.title().value_or("")));
    auto text = showURI
        ? stringWithFormat("<b><a href = %@>%@</a></b><br />", attribute(showEventURLString(event)), title)
        : stringWithFormat("<b>%@</b><br />", title);
    for (const auto& detail : whenAndWhere(event))
        text += line(detail);
    if (const auto URL = event.URL()) {
        const auto& address = URL->absoluteString();
        text += isScriptURL(*URL)
            ? line(address)
            : stringWithFormat("<a href=%@>%@</a><br />", attribute(address), escapedForHTML(address));
    }
    if (const auto notes = event.notes())
        text += line(*notes);
    return text;
}

std::string plainText(const PnEvent& event)
{
    auto text = event.title().value_or("") + '\n';
    for (const auto& line : whenAndWhere(event))
        text += line + '\n';
    return text;
}

}

DlmEventText textRepresentationWithFormat(const PnEvent& event, DlmEventTextFormat format, bool showURI)
{
    switch (format) {
    case DlmEventTextFormat::RichText:
    case DlmEventTextFormat::EmailBody: return richText(event, format);
    case DlmEventTextFormat::HTML: return HTMLText(event, showURI);
    case DlmEventTextFormat::PlainText: return plainText(event);
    }
    // Reached only with a value outside the enumeration, such as one cast from the number 7; the
    // result then holds the empty alternative.
    return {};
}

UxAttributedString textRepresentationForAttendee(const PnAttendee& attendee, bool includeEmailAddress)
{
    const auto name = attendee.name().value_or("");
    const auto email = attendee.emailAddress();
    if (!includeEmailAddress || !email)
        return plainRun(name);
    // With a name, the address follows it in angle brackets after a space; without one, the
    // brackets stand alone.
    auto text = plainRun(name.empty() ? "<" : name + " <");
    text.append(addressRun(*email));
    text.append(plainRun(">"));
    return text;
}

std::string showEventURLString(const PnEvent& event)
{
    // The result is a raw URL with an ampersand in its query, so HTMLText has to escape it before
    // placing it in an attribute.
    return stringWithFormat("tempix://occurrence/%@?method=show&options=more", event.eventOccurrenceID());
}

}
