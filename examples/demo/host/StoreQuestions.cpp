#include "StoreQuestions.h"

#include "paneforge/controls/UxAlert.h"
#include "pendra/PnEvent.h"

namespace dayloom::demo {
namespace {

/// The sentence with the event's title, in quotation marks, in place of its "%@".
std::string aboutEvent(std::string_view sentence, const Ref<PnEvent>& event)
{
    const auto at = sentence.find("%@");
    std::string text(sentence.substr(0, at));
    text.append("\u201C").append(event->title().value_or("New Event")).append("\u201D");
    text.append(sentence.substr(at + 2));
    return text;
}

}

std::optional<PnSpan> StoreQuestions::spanForEvent(const Ref<PnEvent>& event)
{
    const UxAlert alert{
        .messageText = aboutEvent(event->isDeleted()
                ? "Do you want to delete only this occurrence of %@, or this and all future ones?"
                : "Do you want to change only this occurrence of %@, or this and all future ones?",
            event),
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
        .messageText = aboutEvent("The invitees of %@ have not been told of your changes.", event),
        .informativeText = "Send the changes now, keep them to send later, or take them back.",
        .buttonTitles = {"Send", "Later", "Revert", "Cancel"},
    };
    static constexpr PnUnsentChangesDecision answers[] = {PnUnsentChangesDecision::Send, PnUnsentChangesDecision::Defer,
        PnUnsentChangesDecision::Revert, PnUnsentChangesDecision::Cancel};
    return answers[std::min<std::size_t>(alert.runModal(), 3)];
}

bool StoreQuestions::shouldDeclineEvent(const Ref<PnEvent>& event)
{
    const UxAlert alert{
        .messageText = aboutEvent("Do you want to decline %@?", event),
        .informativeText = "The organizer will be told.",
        .buttonTitles = {"Decline", "Cancel"},
    };
    return alert.runModal() == 0;
}

}
