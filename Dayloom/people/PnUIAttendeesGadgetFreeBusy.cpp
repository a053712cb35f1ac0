/*
 * Shows whether the invitees of the row's event are free or busy. The addresses go out in one
 * request, and its answer comes back at once or later through _freeBusyResponse. Both ways end in
 * _updateFreeBusyWithArray, which stores the spans in _freeBusy, where freeBusyForAttendee looks
 * them up by address.
 */
#include "Dayloom/PnUITokenAttachmentCell.h"
#include "Dayloom/people/PnUIAttendeeFreeBusyInfo.h"
#include "Dayloom/people/PnUIAttendeesGadget.h"
#include "pendra/PnEvent.h"
#include "pendra/PnParticipant.h"
#include "zebcore/ZebAddresses.h"
#include "zebstore/ZebFreeBusyCache.h"

namespace dayloom {

bool PnUIAttendeesGadget::isFreeBusySupported() const
{
    return PnUIFreeBusyInfoCache::isFreeBusySupported(as<PnEvent>(item()));
}

ZebFreeBusyType PnUIAttendeesGadget::freeBusyForAttendee(const PnParticipant& participant)
{
    if (!isFreeBusySupported())
        return ZebFreeBusyType::Unsupported;
    const auto URL = participant.URL();
    return _freeBusy.freeBusyTypeForAddress(URL ? std::optional(URL->absoluteString()) : std::nullopt);
}

void PnUIAttendeesGadget::updateFreeBusyForAttendees(const std::vector<Ref<PnAttendee>>& attendees)
{
    std::vector<std::string> addresses;
    // Invitees without a URL, or with the no-mail URL, are left out, as there is no address to ask
    // about.
    const auto noMail = URLForNoMail().absoluteString();
    for (const auto& attendee : attendees) {
        const auto URL = attendee ? attendee->URL() : std::nullopt;
        if (URL && URL->absoluteString() != noMail)
            addresses.push_back(URL->absoluteString());
    }
    const auto answer = PnUIFreeBusyInfoCache::requestForEvent(
        event(), addresses, weakly(this, &PnUIAttendeesGadget::_freeBusyResponse));
    if (!answer)
        return;
    for (const auto& [address, spans] : answer->addressToFreeBusySpanArrays)
        _updateFreeBusyWithArray(spans, address);
}

void PnUIAttendeesGadget::_freeBusyResponse(const ZebFreeBusyAnswer& answer)
{
    // The row may have moved to another event since the request went out, and these spans must not
    // be stored for that one.
    if (!PnUIFreeBusyInfoCache::answerIsForEvent(answer, event()))
        return;
    for (const auto& [address, spans] : answer.addressToFreeBusySpanArrays)
        _updateFreeBusyWithArray(spans, address);
}

void PnUIAttendeesGadget::_updateFreeBusyWithArray(const ZebFreeBusySpans& spans, const std::string& address)
{
    // Spans that change nothing cause no redraw, and an invitee may not have a cell yet.
    const auto applied = _freeBusy.applySpans(spans, address);
    if (!applied.changed)
        return;
    // The cell draws its new icon in place, so the tokens, and a selection among them, stay as they are.
    if (const auto& cell = applied.info->cell())
        cell->markAsNeedsUpdate();
}

}
