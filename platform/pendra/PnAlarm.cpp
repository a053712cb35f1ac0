/*
 * Keeps an alarm's settings as fields of the common object and derives the alarm's type from them.
 * Offset and date are two ways to give one trigger, so each of their setters also resets the
 * other. The place is a part object in a slot of its own, and its setter does not touch the
 * proximity, which is a separate field.
 */
#include "pendra/PnObjectPrivate.h"
#include "pendra/PnStructuredLocation.h"

namespace dayloom {

using namespace pendra;

PnAlarm::PnAlarm()
    : PnObject(PnKind::Alarm)
{
}

Ref<PnAlarm> PnAlarm::alarmWithRelativeOffset(UxTimeInterval offset)
{
    const auto alarm = make<PnAlarm>();
    alarm->setRelativeOffset(offset);
    return alarm;
}

Ref<PnAlarm> PnAlarm::alarmWithAbsoluteDate(UxDate date)
{
    const auto alarm = make<PnAlarm>();
    alarm->setAbsoluteDate(date);
    return alarm;
}

UxTimeInterval PnAlarm::relativeOffset() const
{
    return get(*this, field::offset);
}

// Clearing the date leaves the offset as the one trigger: an alarm set to a date and then to -900
// ends with offset -900 and no date.
void PnAlarm::setRelativeOffset(UxTimeInterval offset)
{
    set(*this, field::offset, offset);
    set(*this, field::date, std::nullopt);
}

std::optional<UxDate> PnAlarm::absoluteDate() const
{
    return get(*this, field::date);
}

void PnAlarm::setAbsoluteDate(std::optional<UxDate> date)
{
    set(*this, field::date, date);
    // Passing none only removes the date. The offset stays as it was, which is 0 if a date had
    // been set before.
    if (date)
        set(*this, field::offset, 0);
}

Ref<PnStructuredLocation> PnAlarm::structuredLocation() const
{
    return singlePart<PnStructuredLocation>(*this, slot::location);
}

void PnAlarm::setStructuredLocation(const Ref<PnStructuredLocation>& location)
{
    setParts(*this, slot::location, {location});
}

PnAlarmProximity PnAlarm::proximity() const
{
    return get(*this, field::proximity);
}

void PnAlarm::setProximity(PnAlarmProximity proximity)
{
    set(*this, field::proximity, proximity);
}

PnAlarmType PnAlarm::type() const
{
    // The order decides when several targets are set: an email address wins over a URL or
    // bookmark, and these win over a sound. An alarm with an address and a sound is Email; one
    // with no target is Display.
    if (emailAddress())
        return PnAlarmType::Email;
    if (url() || bookmark())
        return PnAlarmType::Procedure;
    return soundName() ? PnAlarmType::Audio : PnAlarmType::Display;
}

std::optional<std::string> PnAlarm::soundName() const
{
    return get(*this, field::sound);
}

void PnAlarm::setSoundName(const std::optional<std::string>& name)
{
    set(*this, field::sound, name);
}

std::optional<std::string> PnAlarm::emailAddress() const
{
    return get(*this, field::email);
}

void PnAlarm::setEmailAddress(const std::optional<std::string>& address)
{
    set(*this, field::email, address);
}

std::optional<UxURL> PnAlarm::url() const
{
    return get(*this, field::url);
}

void PnAlarm::setUrl(const std::optional<UxURL>& url)
{
    set(*this, field::url, url);
}

std::optional<std::string> PnAlarm::bookmark() const
{
    return get(*this, field::bookmark);
}

void PnAlarm::setBookmark(const std::optional<std::string>& data)
{
    set(*this, field::bookmark, data);
}

bool PnAlarm::isDefaultAlarm() const
{
    return get(*this, field::isDefault);
}

void PnAlarm::setDefaultAlarm(bool isDefault)
{
    set(*this, field::isDefault, isDefault);
}

bool PnAlarm::isTimeToLeaveAlarm() const
{
    return get(*this, field::timeToLeave);
}

void PnAlarm::setTimeToLeaveAlarm(bool isTimeToLeave)
{
    set(*this, field::timeToLeave, isTimeToLeave);
}

bool PnAlarm::notRelativeToTravelTime() const
{
    return get(*this, field::ignoresTravel);
}

void PnAlarm::setNotRelativeToTravelTime(bool notRelative)
{
    set(*this, field::ignoresTravel, notRelative);
}

}
