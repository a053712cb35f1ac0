/*
 * Puts together localized phrases, dates and names that tell who is free and when. The fixed
 * phrases are looked up by their English text, so changing that text here also changes the key
 * that translations are found by. The line about who can't attend builds on the joined names,
 * which come from JvkAttendeeDescriptionGenerator. Nothing is kept between calls.
 */
#include "jvkit/JvkAvailabilityDescriptionGenerator.h"

#include "basework/UxFormat.h"
#include "basework/dates/UxDateFormatter.h"
#include "basework/dates/UxDateIntervalFormatter.h"
#include "jvkit/JvkAttendeeDescriptionGenerator.h"
#include "pendra/PnParticipant.h"

namespace dayloom {

std::string JvkAvailabilityDescriptionGenerator::attendeeProposedANewTime(
    UxDate proposedStart, std::string_view attendeeName)
{
    const auto when = UxDateFormatter::localizedStringFromDate(
        proposedStart, UxDateFormatterStyle::Full, UxDateFormatterStyle::Short);
    // The arguments follow the placeholders of the key: first the name, then the moment.
    return stringWithFormat(localizedString("%@ proposed a new time: %@"), attendeeName, when);
}

std::string JvkAvailabilityDescriptionGenerator::allInviteesCanAttendString()
{
    return localizedString("All invitees can attend");
}

std::string JvkAvailabilityDescriptionGenerator::someInviteesCanAttendString()
{
    return localizedString("Some invitees can attend");
}

std::string JvkAvailabilityDescriptionGenerator::waitingForAvailabilityQueryString()
{
    return localizedString("Looking for free times\u2026");
}

std::string JvkAvailabilityDescriptionGenerator::showMoreString()
{
    return localizedString("Show More");
}

std::string JvkAvailabilityDescriptionGenerator::youProposedString()
{
    return localizedString("You proposed");
}

std::string JvkAvailabilityDescriptionGenerator::proposeANewTimePlaceholderString()
{
    return localizedString("Propose a New Time");
}

std::string JvkAvailabilityDescriptionGenerator::weekdayMonthDayString(UxDate date)
{
    UxDateFormatter formatter;
    // The template only says which fields are wanted: weekday, month and day. The locale decides
    // their order and punctuation.
    formatter.setLocalizedDateFormatFromTemplate("EEEEMMMMd");
    formatter.setFormattingContext(UxFormattingContext::Standalone);
    return formatter.stringFromDate(date);
}

std::string JvkAvailabilityDescriptionGenerator::timeRangeStringWithStartDate(UxDate start, UxDate end)
{
    // The j asks for the hour in the locale's preferred cycle, of 12 or 24 hours; h or H would
    // force one of them.
    return UxDateIntervalFormatter("jmm").stringFromDate(start, end);
}

UxAttributedString JvkAvailabilityDescriptionGenerator::attendeesWhoCanNotAttendStringWithBusyStatusIcon(
    const Ref<UxImage>& icon, const std::vector<Ref<PnParticipant>>& participants, const UxTextAttributes& attributes)
{
    UxAttributedString text;
    // Without an icon the space is left out as well, so the line does not begin with a gap.
    if (icon) {
        text.append(UxAttributedString::withAttachment(icon, attributes));
        text.append(UxAttributedString(" ", attributes));
    }
    text.append(UxAttributedString(
        stringWithFormat(localizedString("Can\u2019t attend: %@"), displayNamesOfParticipants(participants)),
        attributes));
    return text;
}

std::string JvkAvailabilityDescriptionGenerator::displayNamesOfParticipants(
    const std::vector<Ref<PnParticipant>>& participants)
{
    std::string names;
    for (const auto& participant : participants) {
        // The test is on the text so far, so two names give "Ann, Bob" and an empty list gives an
        // empty string.
        if (!names.empty())
            names += ", ";
        names += JvkAttendeeDescriptionGenerator::displayNameForIdentity(*participant);
    }
    return names;
}

}
