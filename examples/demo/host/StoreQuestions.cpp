#include "StoreQuestions.h"

#include "paneforge/controls/UxAlert.h"
#include "pendra/PnEvent.h"

namespace dayloom::demo {
namespace {

std::string quoted(const Ref<PnEvent>& event)
{
    return "\u201C" + event->title().value_or("New Event") + "\u201D";
}

}

std::optional<PnSpan> StoreQuestions::spanForEvent(const Ref<PnEvent>& event)
{
    const auto verb = event->isDeleted() ? "delete" : "change";
    const UxAlert alert{
        .messageText = std::string("Do you want to ") + verb + " only this occurrence of " + quoted(event)
            + ", or this and all future ones?",
        .buttonTitles = {"Only This Event", "All Future Events", "Cancel"},
    };
    switch (alert.runModal()) {
    case 0: return PnSpan::ThisEvent;
    case 1: return PnSpan::FutureEvents;
    default: return std::nullopt;
    }
}

PnUnsentChangesDecision StoreQuestions::decisionForUnsentChanges(const Ref<PnEvent>& event)
{
    const UxAlert alert{
        .messageText = "The invitees of " + quoted(event) + " have not been told of your changes.",
        .informativeText = "Send the changes now, keep them to send later, or take them back.",
        .buttonTitles = {"Send", "Later", "Revert", "Cancel"},
    };
    static constexpr PnUnsentChangesDecision answers[] = {PnUnsentChangesDecision::Send,
        PnUnsentChangesDecision::Defer, PnUnsentChangesDecision::Revert, PnUnsentChangesDecision::Cancel};
    return answers[std::min<std::size_t>(alert.runModal(), 3)];
}

bool StoreQuestions::shouldDeclineEvent(const Ref<PnEvent>& event)
{
    const UxAlert alert{
        .messageText = "Do you want to decline " + quoted(event) + "?",
        .informativeText = "The organizer will be told.",
        .buttonTitles = {"Decline", "Cancel"},
    };
    return alert.runModal() == 0;
}

}
