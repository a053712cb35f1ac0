#pragma once

#include "Dayloom/people/PnUIAttendeeFreeBusyInfo.h"
#include "pendra/PnForward.h"
#include "zebstore/ZebFreeBusyCache.h"

#include <map>

namespace dayloom {

/// What a row knows of the time, during the event, of the people or rooms it shows, by calendar-user address; and how
/// it asks the event's calendar for more.
class PnUITokenField;
class UxObject;
class UxTokenAttachmentCell;

class PnUIFreeBusyInfoCache {
public:
    using Infos = std::map<std::string, Ref<PnUIAttendeeFreeBusyInfo>>;

    /// Whether the event's account knows free/busy.
    static bool isFreeBusySupported(const Ref<PnEvent>& event);
    /// Asks the calendar's cache about the addresses over the event's time, and answers what it knew at once; nothing
    /// for an event without a calendar, free/busy or dates. The rest comes later to the callback.
    static std::optional<ZebFreeBusyAnswer> requestForEvent(
        const Ref<PnEvent>& event, const std::vector<std::string>& addresses, ZebFreeBusyCache::Callback later);
    /// Whether a later answer is about the event, and the time it has now.
    static bool answerIsForEvent(const ZebFreeBusyAnswer& answer, const Ref<PnEvent>& event);

    const Infos& infos() const { return _infos; }
    /// Made on first use.
    Ref<PnUIAttendeeFreeBusyInfo> infoForAddress(const std::string& address);
    /// `NoAnswerYet` for an address that nobody asked about.
    ZebFreeBusyType freeBusyTypeForAddress(const std::optional<std::string>& address) const;
    void removeAll() { _infos.clear(); }

    struct Applied {
        Ref<PnUIAttendeeFreeBusyInfo> info;
        /// The least available type of the spans.
        ZebFreeBusyType type;
        /// It differs from the type known before. No answer after a real one keeps the real one.
        bool changed;
    };
    Applied applySpans(const ZebFreeBusySpans& spans, const std::string& address);

    /// The token cell of a participant of the event, editable and with its bezel, in the title of the proposed cell.
    /// The address's entry keeps it, so that a later answer redraws it.
    Ref<UxTokenAttachmentCell> tokenCellForParticipant(const Ref<PnUITokenField>& field,
        const Ref<UxTokenAttachmentCell>& proposed, const Ref<UxObject>& object, const Ref<PnEvent>& event,
        const std::optional<std::string>& address);

private:
    Infos _infos;
};

}
