/*
 * Finds stored events that resemble the typed title and copies a chosen one into the edited event.
 * queryForString passes the text and the options to the generator, the field asks for a title and
 * a view for each result, and suggestionSelected saves, copies and saves again. The copy helpers
 * mostly fill gaps: what the event already has stays, while its title, and its dates when time
 * detection is on, are replaced. wantsTimeDetection ties the steps together, since it decides the
 * search options, whether a time is shown and whether dates are copied.
 */
#include "Dayloom/DlmDateAdditions.h"
#include "Dayloom/Pendraview/PnViewController.h"
#include "Dayloom/gadgets/DlmOccurrenceTableCellView.h"
#include "Dayloom/gadgets/PnUITitleGadget.h"
#include "basework/UxUserDefaults.h"
#include "jvkit/JvkEventSuggestionGenerator.h"
#include "pendra/PnAlarm.h"
#include "pendra/PnCalendar.h"
#include "pendra/PnEvent.h"
#include "pendra/PnParticipant.h"
#include "zebcore/ZebSuggestionsProvider.h"

namespace dayloom {
namespace {

bool isInSharedToMeCalendarWithNoSharingScheduling(const PnEvent& event)
{
    const auto calendar = event.calendar();
    return calendar && calendar->sharingStatus() == PnSharingStatus::SharedToMe
        && !event.allowsAttendeesModifications();
}

void copyDates(const PnEvent& model, PnEvent& event)
{
    event.setTimeZone(model.timeZone());
    event.setEndTimeZone(model.endTimeZone());
    event.setStartDate(model.startDate());
    event.setEndDate(model.endDate());
    // The store keeps the times of day set while the event was all-day, and switching the flag brings them back.
    event.setAllDay(model.isAllDay());
}

void copyPlace(const PnEvent& model, PnEvent& event)
{
    // A missing location and an empty one are treated alike, and so are the notes below; text that
    // is already there wins over the suggestion.
    if (event.location().value_or("").empty())
        event.setStructuredLocation(model.structuredLocation());
    if (!event.endLocation())
        event.setEndLocation(model.endLocation());
    if (event.notes().value_or("").empty())
        event.setNotes(model.notes());
}

void copyUnsetDetails(const PnEvent& model, PnEvent& event)
{
    if (!event.URL())
        event.setURL(model.URL());
    if (!event.isPrivacySet())
        event.setPrivacyLevel(model.privacyLevel());
    // Availability has no test for being unset, so the suggestion's value replaces the event's
    // each time.
    event.setAvailability(model.availability());
    if (!event.hasAttachment())
        event.setAttachments(model.attachments());
}

void copyRecurrence(const PnEvent& model, PnEvent& event)
{
    if (!event.hasRecurrenceRules()
        && UxUserDefaults::standardUserDefaults().boolForKey(CopyRecurrenceRuleForSuggestionsKey))
        event.setRecurrenceRules(model.recurrenceRules());
}

void copyAttendees(const PnEvent& model, PnEvent& event)
{
    // Read from the event's present calendar, so the move to the suggested calendar must come
    // first. Without a calendar there is no organizer address to leave out.
    const auto organizer = event.calendar() ? event.calendar()->defaultOrganizerAddressForNewItems() : std::nullopt;
    // A copy taken before the loop: attendees added below are not compared with later ones from
    // the same suggestion.
    const auto invited = event.attendees();
    for (const auto& attendee : model.attendees()) {
        const auto isSame = [&](const auto& other) { return attendee->isEqualToParticipant(other); };
        if (!(organizer && attendee->URL() == organizer) && std::ranges::none_of(invited, isSame))
            event.addAttendee(attendee);
    }
}

void copyAlarms(const PnEvent& model, PnEvent& event)
{
    // Alarms that the event would have by default are not added. If the suggestion has offsets
    // -900 and -3600 and the event already has -900 of the same type, only -3600 is added,
    // provided it is not a default either. The event's alarms are read again on each pass, so a
    // repeat within the suggestion is added once.
    const auto defaults = event.defaultAlarms();
    for (const auto& alarm : model.alarms()) {
        const auto isSame = [&](const auto& other) {
            return alarm->relativeOffset() == other->relativeOffset() && alarm->absoluteDate() == other->absoluteDate()
                && alarm->type() == other->type();
        };
        if (std::ranges::none_of(defaults, isSame) && std::ranges::none_of(event.alarms(), isSame))
            event.addAlarm(alarm);
    }
}

void confirmSuggestedEvent(const JvkEventSuggestion& suggestion, PnEvent& event)
{
    // The calendar is that of the reference event, while the suggestion info comes from the event
    // made for the suggestion. Both are needed, so a suggestion drawn from an ordinary calendar
    // confirms nothing.
    const auto calendar = suggestion.referenceEvent() ? suggestion.referenceEvent()->calendar() : nullptr;
    const auto info = suggestion.eventFromSuggestion()->suggestionInfo();
    if (!calendar || !calendar->isNaturalLanguageSuggestedEventCalendar() || !info)
        return;
    event.setSuggestionInfo(info);
    ZebSuggestionsProvider::defaultProvider().confirmEventWithSuggestionID(info->uniqueKey);
}

}

bool PnUITitleGadget::wantsTimeDetection() const
{
    const auto event = this->event();
    const auto host = event ? viewController()->windowController() : nullptr;
    // An all-day event on 3 May that ends at midnight on 4 May still counts as one day, because
    // one is taken off its end. A timed event from 23:00 to that midnight ends on another day and
    // gets no time detection.
    return host && event->startDate() && event->endDate()
        && isSameDayAsDate(*event->startDate(), *event->endDate() - (event->isAllDay() ? 1 : 0))
        && host->wantsTimeDetectionForSuggestions();
}

bool PnUITitleGadget::shouldKeepSuggestedEventsOnTheirOriginalCalendar() const
{
    const auto controller = viewController();
    const auto delegate = controller ? controller->applicationDelegate() : nullptr;
    // Without a delegate to ask, suggestions stay on their original calendar.
    return !delegate || delegate->shouldKeepSuggestedEventsOnTheirOriginalCalendar();
}

JvkEventSuggestionOptions PnUITitleGadget::suggestionOptions() const
{
    using enum JvkEventSuggestionOptions;
    auto options = CopiesLocation | CopiesAlarms | SearchesSuggestedEvents;
    // Exactly one of these two is set, by the same test that later decides whether _copySuggestion
    // touches the dates.
    options |= wantsTimeDetection() ? DetectsTime : KeepsDates;
    if (isInSharedToMeCalendarWithNoSharingScheduling(*event()))
        options |= OmitsAttendees;
    if (shouldKeepSuggestedEventsOnTheirOriginalCalendar())
        options |= KeepsOriginalCalendar;
    return options;
}

void PnUITitleGadget::queryForString(const std::string& text, DlmSuggestionsFoundHandler handler)
{
    // These cases return without calling the handler, so a caller must not wait for an answer to
    // each query.
    if (!handler || !event() || !isEditable() || viewController()->settings()->hideEventSuggestions)
        return;
    // The handler is captured by value, so it outlives this call. Its second argument tells
    // whether the search has finished.
    _eventSuggestionGenerator->eventSuggestionsFromString(
        text, event(), suggestionOptions(), [handler](const auto& suggestions, JvkEventSuggestionStatus status) {
            handler({suggestions.begin(), suggestions.end()}, status == JvkEventSuggestionStatus::Finished);
        });
}

std::optional<std::string> PnUITitleGadget::titleForSuggestion(const DlmSuggestion& suggestion)
{
    const auto found = suggestion.as<JvkEventSuggestion>();
    return found ? found->eventFromSuggestion()->title() : std::nullopt;
}

Ref<UxView> PnUITitleGadget::viewForSuggestion(const DlmSuggestion& suggestion)
{
    const auto found = suggestion.as<JvkEventSuggestion>();
    if (!found)
        return nullptr;
    // The time appears only when choosing the suggestion would copy it.
    return make<DlmOccurrenceTableCellView>(
        found->eventFromSuggestion(), DlmOccurrenceHiddenFields{.date = true, .time = !wantsTimeDetection()});
}

void PnUITitleGadget::suggestionSelected(const std::optional<DlmSuggestion>& suggestion)
{
    // Stops the search, then saves the typed title as a complete change, even when nothing was
    // chosen or the event cannot be edited.
    _eventSuggestionGenerator->cancel();
    saveCompleteChange();
    const auto chosen = suggestion ? suggestion->as<JvkEventSuggestion>() : nullptr;
    const auto event = this->event();
    if (!chosen || !event || !isEditable())
        return;

    const auto controller = viewController();
    _copySuggestion(*chosen, *event);
    // The calendar is read after the copy, so it is the new one if the move was allowed and the
    // old one if not.
    if (const auto delegate = controller->applicationDelegate())
        delegate->selectCalendar(event->calendar());
    saveCompleteChange();
    controller->updateAllContainers();
}

void PnUITitleGadget::_copySuggestion(const JvkEventSuggestion& suggestion, PnEvent& event) const
{
    const auto& model = *suggestion.eventFromSuggestion();
    event.setTitle(model.title());
    // The calendar is settled before attendees and alarms are copied, as copyAttendees looks up
    // the organizer address through it.
    if (model.calendar() && event.canMoveToCalendar(model.calendar()))
        event.setCalendar(model.calendar());
    if (wantsTimeDetection())
        copyDates(model, event);
    copyPlace(model, event);
    copyAttendees(model, event);
    copyUnsetDetails(model, event);
    copyAlarms(model, event);
    copyRecurrence(model, event);
    confirmSuggestedEvent(suggestion, event);
}

}
