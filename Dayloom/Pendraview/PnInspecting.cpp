/*
 * Answers what rows may ask about the inspected calendar, working each answer out afresh from
 * `calendar()`. A missing calendar or source ends each test early, so callers need no null check
 * of their own.
 */
#include "Dayloom/Pendraview/PnInspecting.h"

#include "pendra/PnCalendar.h"
#include "pendra/PnSource.h"

namespace dayloom {
namespace {

// A null calendar or a calendar without a source matches no type, so callers may dereference the
// calendar once this has returned true.
bool isInAccount(const Ref<PnCalendar>& calendar, PnSourceType type)
{
    const auto source = calendar ? calendar->source() : nullptr;
    return source && source->sourceType() == type;
}

}

bool PnCalendarInspecting::isCalendarFamilyCalendar() const
{
    return calendar() && calendar()->isFamilyCalendar();
}

bool PnCalendarInspecting::calendarSupportsSharing() const
{
    // A calendar shared to the user counts even when it is not itself shareable.
    return (calendar() && calendar()->isShareable()) || isCalendarSharedToMe();
}

bool PnCalendarInspecting::calendarSupportsPublishing() const
{
    const auto shown = calendar();
    // Outside a local account, either URL is enough: one to publish to, or one where it is already
    // published.
    return shown && !shown->isFamilyCalendar()
        && (isInAccount(shown, PnSourceType::Local) || shown->prePublishURL() || shown->publishURL());
}

bool PnCalendarInspecting::isCalendarMarkedImmutableSharees() const
{
    return calendar() && calendar()->isMarkedImmutableSharees();
}

bool PnCalendarInspecting::isCalendarSharedToMe() const
{
    return calendar() && calendar()->sharingStatus() == PnSharingStatus::SharedToMe;
}

bool PnCalendarInspecting::isCalendarPublicallyShared() const
{
    return isInAccount(calendar(), PnSourceType::VozDAV) && !isCalendarFamilyCalendar() && calendar()->publishURL();
}

bool PnCalendarInspecting::isCalendarSubscribed() const
{
    return calendar() && (calendar()->isSubscribed() || calendar()->isSubscribedHolidayCalendar());
}

bool PnCalendarInspecting::isCalendarPublished() const
{
    return isInAccount(calendar(), PnSourceType::Local) && calendar()->publishURL();
}

std::optional<std::string> PnCalendarInspecting::infoViewPublicURLString() const
{
    const auto shown = calendar();
    if (!shown || shown->isFamilyCalendar())
        return std::nullopt;
    // The published address wins: a calendar that has both URLs yields `publishURL()`, and one
    // with neither yields no string.
    const auto url = shown->publishURL() ? shown->publishURL() : shown->subscriptionURL();
    return url ? std::optional(url->absoluteString()) : std::nullopt;
}

}
