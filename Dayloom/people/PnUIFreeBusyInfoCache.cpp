/*
 * Asks an event's calendar for free/busy answers and keeps the latest type for each address. A
 * caller starts with requestForEvent, checks a late answer with answerIsForEvent and then hands
 * its spans to applySpans. Entries are shared between the answers and the token cells through
 * infoForAddress, so either may come first.
 */
#include "Dayloom/people/PnUIFreeBusyInfoCache.h"

#include "Dayloom/DlmLog.h"
#include "Dayloom/PnUIAttendeeTokenAttachmentCell.h"
#include "Dayloom/PnUITokenField.h"
#include "pendra/PnCalendar.h"
#include "pendra/PnEvent.h"
#include "pendra/PnSource.h"

namespace dayloom {

bool PnUIFreeBusyInfoCache::isFreeBusySupported(const Ref<PnEvent>& event)
{
    const auto calendar = event ? event->calendar() : nullptr;
    const auto source = calendar ? calendar->source() : nullptr;
    return source && source->supportsFreebusy();
}

std::optional<ZebFreeBusyAnswer> PnUIFreeBusyInfoCache::requestForEvent(
    const Ref<PnEvent>& event, const std::vector<std::string>& addresses, ZebFreeBusyCache::Callback later)
{
    const auto calendar = event ? event->calendar() : nullptr;
    const auto cache = calendar ? calendar->freeBusyCache() : nullptr;
    // An empty result means that no request was made, so the callback was not handed on either.
    if (!cache || addresses.empty() || !isFreeBusySupported(event))
        return std::nullopt;
    const auto start = event->startDate();
    const auto end = event->endDate();
    if (!start || !end) {
        ZebLog(DlmSharedUx_Log_Inspector, ZebLogLevel::Error, "Event %@ had no start date or end date!.  %@",
            stringWithFormat("%@ \"%@\"", event->uniqueIdentifier(), event->title().value_or("")),
            ZebCallStackSymbols());
        return std::nullopt;
    }
    return cache->freeBusyAndEventDetailsForCUAddresses(
        addresses, event->sharedUID(), ZebDateRange::rangeWithStartDate(*start, *end), std::move(later));
}

bool PnUIFreeBusyInfoCache::answerIsForEvent(const ZebFreeBusyAnswer& answer, const Ref<PnEvent>& event)
{
    // An answer that comes late may be about another event, or another time of this one, than the row shows now.
    const auto start = event ? event->startDate() : std::nullopt;
    const auto end = event ? event->endDate() : std::nullopt;
    // The range is built in the same way as in requestForEvent, so it matches as long as neither
    // date has changed since the request.
    return start && end && answer.sharedUID == event->sharedUID()
        && answer.range == ZebDateRange::rangeWithStartDate(*start, *end);
}

Ref<PnUIAttendeeFreeBusyInfo> PnUIFreeBusyInfoCache::infoForAddress(const std::string& address)
{
    // The lookup inserts a null entry for a new address, and it is filled at once. The other
    // methods dereference entries without a check and rely on this.
    auto& info = _infos[address];
    if (!info)
        info = make<PnUIAttendeeFreeBusyInfo>();
    return info;
}

ZebFreeBusyType PnUIFreeBusyInfoCache::freeBusyTypeForAddress(const std::optional<std::string>& address) const
{
    // This uses find and not the subscript, so that asking about an address doesn't create an
    // entry. A missing address takes the same path as an unknown one.
    const auto info = address ? _infos.find(*address) : _infos.end();
    return info == _infos.end() ? ZebFreeBusyType::NoAnswerYet : info->second->freeBusyType();
}

PnUIFreeBusyInfoCache::Applied PnUIFreeBusyInfoCache::applySpans(
    const ZebFreeBusySpans& spans, const std::string& address)
{
    const auto info = infoForAddress(address);
    const auto newType = ZebFreeBusyCache::leastAvailabileFreeBusyTypeForArray(spans);
    const auto oldType = info->freeBusyType();
    if (newType == oldType)
        return {info, newType, false};
    // A lost answer doesn't wipe out a known type below 7: the entry keeps its old value.
    if (newType == ZebFreeBusyType::NoAnswerYet && static_cast<int>(oldType) < 7) {
        ZebLog(DlmSharedUx_Log_Inspector, ZebLogLevel::Tracing,
            "~~ freebusy change %d --> %d deemed insignificant for: %@", static_cast<int>(oldType), 1, address);
    } else {
        ZebLog(DlmSharedUx_Log_Inspector, ZebLogLevel::Tracing, "New freebusy result %d (old: %d) for: %@",
            static_cast<int>(newType), static_cast<int>(oldType), address);
        info->setFreeBusyType(newType);
    }
    // Type and flag describe the new spans, not the entry. When the old type was kept, the flag is
    // still true and the type is NoAnswerYet, so read the info for the type that is held.
    return {info, newType, true};
}

Ref<UxTokenAttachmentCell> PnUIFreeBusyInfoCache::tokenCellForParticipant(const Ref<PnUITokenField>& field,
    const Ref<UxTokenAttachmentCell>& proposed, const Ref<UxObject>& object, const Ref<PnEvent>& event,
    const std::optional<std::string>& address)
{
    const auto cell = make<PnUIAttendeeTokenAttachmentCell>(field);
    cell->setEditable(true);
    cell->setIsExpanded(true);
    cell->setRepresentedObject(object);
    const auto calendar = event ? event->calendar() : nullptr;
    const auto cache = calendar ? calendar->freeBusyCache() : nullptr;
    // An event without a calendar, or a calendar without a cache, counts as not connected.
    cell->setIsConnected(cache && cache->isPrincipalConnected());
    if (proposed)
        cell->setAttributedStringValue(proposed->attributedStringValue());
    if (address)
        infoForAddress(*address)->setCell(cell);
    return cell;
}

}
