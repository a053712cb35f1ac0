/*
 * Holds the time zone and calendar chosen for the whole process, falls back to the defaults while
 * none is set, and announces changes. Setting and announcing are separate: the setters post
 * nothing.
 */
#include "zebcore/ZebChronometry.h"

#include "basework/UxDistributedNotificationCenter.h"
#include "basework/UxSharedSetting.h"

namespace dayloom {
namespace {

template<class T>
auto& chosen()
{
    // One setting for each type, never destroyed, so it can still be used while other statics are
    // torn down at exit.
    static auto& setting = *new UxSharedSetting<std::optional<T>>(std::nullopt);
    return setting;
}

void postEverywhere(UxNotificationName name)
{
    UxNotificationCenter::defaultCenter().post(name);
    UxDistributedNotificationCenter::defaultCenter().post(name);
}

}

UxTimeZone ZebChronometry::activeTimeZone()
{
    const auto zone = chosen<UxTimeZone>().get();
    return zone ? *zone : UxTimeZone::defaultTimeZone();
}

void ZebChronometry::setActiveTimeZone(const std::optional<UxTimeZone>& zone)
{
    chosen<UxTimeZone>().set(zone);
}

UxCalendar ZebChronometry::activeCalendar()
{
    auto calendar = chosen<UxCalendar>().get();
    if (!calendar)
        calendar = UxCalendar::currentCalendar();
    // Applied on every call, so a calendar chosen earlier follows a zone set later, and its own
    // zone is overridden.
    calendar->setTimeZone(activeTimeZone());
    return *calendar;
}

void ZebChronometry::setActiveCalendar(const std::optional<UxCalendar>& calendar)
{
    chosen<UxCalendar>().set(calendar);
}

void ZebChronometry::postTimeZoneChanged()
{
    postEverywhere(ZebTimeZoneChangedNotification);
}

void ZebChronometry::postLocaleChanged()
{
    postEverywhere(ZebLocaleChangedNotification);
}

}
