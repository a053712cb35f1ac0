#include "Dayloom/DlmLog.h"
#include "Dayloom/PnUITokenAttachmentCell.h"
#include "Dayloom/UxViewAdditions.h"
#include "Dayloom/people/PnUIAttendeeFreeBusyInfo.h"
#include "Dayloom/people/PnUIAttendeesGadget.h"
#include "pendra/PnCalendar.h"
#include "pendra/PnEvent.h"
#include "pendra/PnParticipant.h"
#include "pendra/PnSource.h"
#include "zebcore/ZebAddresses.h"
#include "zebstore/ZebFreeBusyCache.h"

namespace dayloom {

bool PnUIAttendeesGadget::isFreeBusySupported() const
{
    const auto event = as<PnEvent>(item());
    const auto calendar = event ? event->calendar() : nullptr;
    const auto source = calendar ? calendar->source() : nullptr;
    return source && source->supportsFreebusy();
}

ZebFreeBusyType PnUIAttendeesGadget::freeBusyForAttendee(const PnParticipant& participant)
{
    if (!isFreeBusySupported())
        return ZebFreeBusyType::Unsupported;
    const auto URL = participant.URL();
    const auto info = URL ? _cachedFreeBusyInfo.find(URL->absoluteString()) : _cachedFreeBusyInfo.end();
    return info == _cachedFreeBusyInfo.end() ? ZebFreeBusyType::NoAnswerYet : info->second->freeBusyType();
}

void PnUIAttendeesGadget::updateFreeBusyForAttendees(const std::vector<Ref<PnAttendee>>& attendees)
{
    const auto event = this->event();
    const auto calendar = event ? event->calendar() : nullptr;
    const auto cache = calendar ? calendar->freeBusyCache() : nullptr;
    if (!cache || attendees.empty() || !isFreeBusySupported())
        return;
    std::vector<std::string> addresses;
    const auto noMail = URLForNoMail().absoluteString();
    for (const auto& attendee : attendees) {
        const auto URL = attendee ? attendee->URL() : std::nullopt;
        if (URL && URL->absoluteString() != noMail)
            addresses.push_back(URL->absoluteString());
    }
    if (addresses.empty())
        return;
    const auto start = event->startDate();
    const auto end = event->endDate();
    if (!start || !end) {
        ZebLog(DlmSharedUx_Log_Inspector, ZebLogLevel::Error, "Event %@ had no start date or end date!.  %@",
            event->title().value_or(""), "updateFreeBusyForAttendees");
        return;
    }
    const auto answer = cache->freeBusyAndEventDetailsForCUAddresses(addresses, event->sharedUID(),
        ZebDateRange::rangeWithStartDate(*start, *end), weakly(this, &PnUIAttendeesGadget::_freeBusyResponse));
    for (const auto& [address, spans] : answer.addressToFreeBusySpanArrays)
        _updateFreeBusyWithArray(spans, address);
    _rebuildTokensIfNeeded();
}

void PnUIAttendeesGadget::_freeBusyResponse(const ZebFreeBusyAnswer& answer)
{
    // An answer that comes late may be about another event, or another time of this one, than the row shows now.
    const auto event = this->event();
    const auto start = event ? event->startDate() : std::nullopt;
    const auto end = event ? event->endDate() : std::nullopt;
    if (!start || !end || answer.sharedUID != event->sharedUID()
        || answer.range != ZebDateRange::rangeWithStartDate(*start, *end))
        return;
    for (const auto& [address, spans] : answer.addressToFreeBusySpanArrays)
        _updateFreeBusyWithArray(spans, address);
    _rebuildTokensIfNeeded();
}

void PnUIAttendeesGadget::_rebuildTokensIfNeeded()
{
    // Once per answer, however many addresses it brought.
    if (!std::exchange(_tokensNeedRebuild, false))
        return;
    const auto tokens = attendeesField()->objectValue();
    attendeesField()->setObjectValue({});
    attendeesField()->setObjectValue(tokens);
}

Ref<PnUIAttendeeFreeBusyInfo> PnUIAttendeesGadget::_freeBusyInfoForAddress(const std::string& address)
{
    auto& info = _cachedFreeBusyInfo[address];
    if (!info)
        info = make<PnUIAttendeeFreeBusyInfo>();
    return info;
}

void PnUIAttendeesGadget::_updateFreeBusyWithArray(const ZebFreeBusySpans& spans, const std::string& address)
{
    const auto info = _freeBusyInfoForAddress(address);
    const auto newType = ZebFreeBusyCache::leastAvailabileFreeBusyTypeForArray(spans);
    const auto oldType = info->freeBusyType();
    if (newType == oldType)
        return;
    if (newType == ZebFreeBusyType::NoAnswerYet && static_cast<int>(oldType) < 7) {
        ZebLog(DlmSharedUx_Log_Inspector, ZebLogLevel::Tracing,
            "~~ freebusy change %d --> %d deemed insignificant for: %@", static_cast<int>(oldType), 1, address);
    } else {
        ZebLog(DlmSharedUx_Log_Inspector, ZebLogLevel::Tracing, "New freebusy result %d (old: %d) for: %@",
            static_cast<int>(newType), static_cast<int>(oldType), address);
        info->setFreeBusyType(newType);
    }
    if (const auto& cell = info->cell())
        cell->markAsNeedsUpdate();
    if (!hasFocus(*attendeesField()))
        _tokensNeedRebuild = true;
}

}
