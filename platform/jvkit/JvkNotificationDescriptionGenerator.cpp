#include "jvkit/JvkNotificationDescriptionGenerator.h"

#include "basework/UxFormat.h"
#include "basework/dates/UxDateFormatter.h"
#include "zebcore/ZebAutoComment.h"

namespace dayloom {

std::string JvkNotificationDescriptionGenerator::stringWithAutoCommentRemoved(std::string_view comment)
{
    return ZebStringWithAutoCommentRemoved(comment);
}

std::optional<std::string> JvkNotificationDescriptionGenerator::stringWithOnlyAutoComment(std::string_view comment)
{
    return ZebStringWithOnlyAutoComment(comment);
}

std::string JvkAvailabilityDescriptionGenerator::attendeeProposedANewTime(
    UxDate proposedStart, std::string_view attendeeName)
{
    const auto when = UxDateFormatter::localizedStringFromDate(
        proposedStart, UxDateFormatterStyle::Full, UxDateFormatterStyle::Short);
    return stringWithFormat(localizedString("%@ proposed a new time: %@"), attendeeName, when);
}

}
