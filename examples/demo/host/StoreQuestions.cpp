/*
 * Puts each question in a modal alert and turns the index of the pressed button into the answer,
 * so button titles and answers must keep the same order. Cancel stands last and also answers for
 * an index that no other button claims. Nothing is kept from one question to the next.
 */
#include "StoreQuestions.h"

#include "basework/UxBundle.h"
#include "basework/UxFormat.h"
#include "paneforge/controls/UxAlert.h"
#include "pendra/PnEvent.h"

namespace dayloom::demo {
namespace {

std::string text(std::string_view key)
{
    return UxBundle::mainBundleLocalizedString(key);
}

/// The sentence with the event's title in place of its "%@"; each language puts its own quotation marks around it.
std::string aboutEvent(std::string_view sentence, const Ref<PnEvent>& event)
{
    const auto title = event->title();
    // A missing title and an empty one are both replaced, so that the quotation marks do not stand
    // empty.
    return stringWithFormat(sentence, title && !title->empty() ? *title : text("New Event"));
}

}

std::optional<PnSpan> StoreQuestions::spanForEvent(const Ref<PnEvent>& event)
{
    const UxAlert alert{
        .messageText = aboutEvent(event->isDeleted()
                ? text("Do you want to delete only this occurrence of “%@”, or this and all future ones?")
                : text("Do you want to change only this occurrence of “%@”, or this and all future ones?"),
            event),
        .buttonTitles = {text("Only This Event"), text("All Future Events"), text("Cancel")},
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
        .messageText = aboutEvent(text("The invitees of “%@” have not been told of your changes."), event),
        .informativeText = text("Send the changes now, keep them to send later, or take them back."),
        .buttonTitles = {text("Send"), text("Later"), text("Revert"), text("Cancel")},
    };
    // Runs parallel to the button titles above: Later is index 1 and gives Defer.
    static constexpr PnUnsentChangesDecision answers[] = {PnUnsentChangesDecision::Send, PnUnsentChangesDecision::Defer,
        PnUnsentChangesDecision::Revert, PnUnsentChangesDecision::Cancel};
    // The bound is Cancel's index, so a larger result reads as Cancel and not past the array; a
    // negative one turns huge as std::size_t and ends there too.
    return answers[std::min<std::size_t>(alert.runModal(), 3)];
}

bool StoreQuestions::shouldDeclineEvent(const Ref<PnEvent>& event)
{
    const UxAlert alert{
        .messageText = aboutEvent(text("Do you want to decline “%@”?"), event),
        .informativeText = text("The organizer will be told."),
        .buttonTitles = {text("Decline"), text("Cancel")},
    };
    return alert.runModal() == 0;
}

}
