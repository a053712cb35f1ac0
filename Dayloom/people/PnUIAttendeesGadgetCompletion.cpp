/*
 * Runs the completion behind the invitees' editing field and turns what the user picks or types
 * into new invitees. A query stores its handler and starts a search on one long-lived operation;
 * what is found at once goes to the handler directly, and later finds come through the operation's
 * callbacks to the same handler. Choosing a suggestion or entering text leads to
 * addPotentialAttendeeToEvent, and only a successful addition empties the field and saves. The
 * event's people are remembered between searches, while the rest of the search context is read
 * anew each time.
 */
#include "Dayloom/DlmLabel.h"
#include "Dayloom/DlmLog.h"
#include "Dayloom/DlmPnIdentityUtils.h"
#include "Dayloom/Pendraview/PnViewController.h"
#include "Dayloom/PnUIAutocompleteView.h"
#include "Dayloom/PnUIEditingField.h"
#include "Dayloom/people/PnAttendeeAdditions.h"
#include "Dayloom/people/PnUIAttendeesGadget.h"
#include "basework/UxFormat.h"
#include "basework/UxString.h"
#include "contacts/HjRecentContactsLibrary.h"
#include "contacts/KqAutocompleteResult.h"
#include "contacts/KqAutocompleteStore.h"
#include "paneforge/controls/UxProgressIndicator.h"
#include "pendra/PnCalendar.h"
#include "pendra/PnEvent.h"
#include "pendra/PnParticipant.h"
#include "pendra/PnSource.h"
#include "zebcore/ZebAddresses.h"

#include <algorithm>
#include <limits>

namespace dayloom {
namespace {

/// Whether the completion stands for the user, who organizes and is never their own invitee.
bool isDefaultOrganizer(const KqAutocompleteResult& result, const PnEvent* event)
{
    const auto calendar = event ? event->calendar() : nullptr;
    const auto organizerURL = calendar ? calendar->defaultOrganizerAddressForNewItems() : std::nullopt;
    const auto attendee = organizerURL ? dlm_attendeeFromKqAutoCompleteResult(result) : nullptr;
    const auto URL = attendee ? attendee->URL() : std::nullopt;
    return URL && lowercased(URL->absoluteString()) == lowercased(organizerURL->absoluteString());
}

}

void PnUIAttendeesGadget::queryForString(const std::string& text, DlmSuggestionsFoundHandler handler)
{
    // Stored before the search starts, so that an update reported while it starts already reaches
    // the new handler and not that of the previous query.
    _suggestionsUpdatedBlock = std::move(handler);
    matchWithPrefix(text);
    // With nothing found yet the handler is not called here; updatedAutoComplete calls it when
    // results come. The second argument is true once the operation has stopped running, meaning
    // the list is final.
    if (_acOperation && !_acOperation->kqResults().empty() && _suggestionsUpdatedBlock) {
        DlmSuggestions suggestions(_acOperation->kqResults().begin(), _acOperation->kqResults().end());
        _suggestionsUpdatedBlock(std::move(suggestions), !_acOperation->isRunning());
    }
}

std::vector<Ref<KqAutocompleteResult>> PnUIAttendeesGadget::matchWithPrefix(std::string_view text)
{
    const auto event = this->event();
    // A new operation has not been told whom to ignore. Dropping the remembered people makes the
    // comparison below fail, so they are handed over again.
    if (!_acOperation) {
        _acOperation = make<ZebAutoCompleteOperation>(std::static_pointer_cast<ZebAutoCompleteDelegate>(refTo(this)));
        _peopleSearchedFor.reset();
    }
    // Asking again for the same text leaves a running search alone.
    if (_acOperation->lastSearchString() != text)
        _acOperation->cancelSearch();
    // What the user chooses in the editing field ranks the book's results of later searches.
    if (editingField()->autocompleteStore() != _acOperation->autocompleteStore())
        setKqAutocompleteStore(_acOperation->autocompleteStore());
    const auto calendar = event ? event->calendar() : nullptr;
    PeopleSearchedFor people;
    if (event) {
        for (const auto& attendee : event->attendees())
            people.people.push_back(attendee);
        if (const auto organizer = event->organizer())
            people.people.push_back(organizer);
    }
    // The calendar's organizer for new events is made anew at each asking: it is known by its address.
    if (calendar)
        people.defaultOrganizerAddress = calendar->defaultOrganizerAddressForNewItems();
    // The first search always enters here, so _peopleSearchedFor holds a value when it is read
    // further down. The chosen addresses take no part in the comparison: they are derived from the
    // invitees, and are worked out only when this branch is taken.
    if (!_peopleSearchedFor || _peopleSearchedFor->people != people.people
        || _peopleSearchedFor->defaultOrganizerAddress != people.defaultOrganizerAddress) {
        // A copy, because the default organizer is added for the operation only. Were it added to
        // people.people, the next comparison would see a different list and every search would
        // take this branch.
        auto ignored = people.people;
        if (const auto organizer = calendar ? calendar->defaultOrganizerForNewItems() : nullptr)
            ignored.push_back(organizer);
        _acOperation->setIgnoredParticipants(std::move(ignored));
        if (event)
            people.otherAddressesAlreadyChosen = _otherAddressesAlreadyChosen(*event);
        _peopleSearchedFor = std::move(people);
    }
    // Title, dates and location can change while the people stay the same, so this part is rebuilt
    // for each search. It is kept in a member because currentFetchRequest hands out a pointer to
    // it.
    _currentFetchContext = _autocompleteContextWithoutInvitees(event);
    _currentFetchContext->otherAddressesAlreadyChosen = _peopleSearchedFor->otherAddressesAlreadyChosen;
    const auto results = _acOperation->searchForPeopleMatchingString(
        text, *_currentFetchContext, calendar ? calendar->source() : nullptr);
    ZebLog(DlmUx_Log_Autocompletion, ZebLogLevel::Tracing, "    PnUIAttendeesGadget got %ld completions.",
        static_cast<long>(results.size()));
    return results;
}

KqAutocompleteFetchContext PnUIAttendeesGadget::autocompleteContextForEvent() const
{
    // event() is not const, so this const method takes the event from item() itself.
    const auto event = as<PnEvent>(item());
    auto context = _autocompleteContextWithoutInvitees(event);
    if (event)
        context.otherAddressesAlreadyChosen = _otherAddressesAlreadyChosen(*event);
    return context;
}

std::vector<std::string> PnUIAttendeesGadget::_otherAddressesAlreadyChosen(const PnEvent& event)
{
    std::vector<std::string> addresses;
    for (const auto& attendee : event.attendees()) {
        // The user and invitees without an address are left out, so the list may be shorter than
        // the invitees: of three, one being the user and one having no address, a single address
        // remains.
        if (attendee->isCurrentUser())
            continue;
        if (auto address = DlmPnIdentityUtils::addressForIdentity(*attendee))
            addresses.push_back(std::move(*address));
    }
    return addresses;
}

KqAutocompleteFetchContext PnUIAttendeesGadget::_autocompleteContextWithoutInvitees(const Ref<PnEvent>& event) const
{
    KqAutocompleteFetchContext context;
    // Without an event the context keeps its defaults; without a source, so do the domain, the
    // account and the phone number setting.
    if (!event)
        return context;
    context.date = event->startDate();
    context.title = event->title();
    context.locationUUID = event->location();
    const auto calendar = event->calendar();
    const auto source = calendar ? calendar->source() : nullptr;
    if (source) {
        // Source S1 and calendar C7 give the domain S1.C7.
        context.domainIdentifier = source->sourceIdentifier() + "." + calendar->calendarIdentifier();
        context.sendingAddressAccountIdentifier = source->sourceIdentifier();
        context.includesPhoneNumbers = source->supportsPhoneNumbers();
    }
    if (const auto organizer = event->organizer())
        context.sendingAddress = DlmPnIdentityUtils::addressForIdentity(*organizer);
    return context;
}

std::vector<Ref<KqAutocompleteResult>> PnUIAttendeesGadget::suggestedPeopleForEvent()
{
    // This search has an operation of its own, so it neither cancels nor replaces the one for
    // typed text. The callbacks below compare against _acOperation and therefore ignore its
    // updates; the caller gets just what the call returns.
    const auto event = this->event();
    if (!_suggestedPeopleOperation)
        _suggestedPeopleOperation =
            make<ZebAutoCompleteOperation>(std::static_pointer_cast<ZebAutoCompleteDelegate>(refTo(this)));
    const auto calendar = event ? event->calendar() : nullptr;
    return _suggestedPeopleOperation->searchForPeopleMatchingString(
        "", autocompleteContextForEvent(), calendar ? calendar->source() : nullptr);
}

const KqAutocompleteFetchContext* PnUIAttendeesGadget::currentFetchRequest()
{
    // Null until the first search. The pointer leads into this object, and the next search
    // overwrites what it points to.
    return _acOperation && _currentFetchContext ? &*_currentFetchContext : nullptr;
}

void PnUIAttendeesGadget::updatedAutoComplete(ZebAutoCompleteOperation& operation)
{
    if (&operation != _acOperation.get() || !_suggestionsUpdatedBlock)
        return;
    ZebLog(DlmUx_Log_Autocompletion, ZebLogLevel::Tracing, "PnUIAttendeesGadget updating with %ld results",
        static_cast<long>(operation.allResults().size()));
    DlmSuggestions suggestions(operation.kqResults().begin(), operation.kqResults().end());
    // The handler stays stored after the call, since one query may bring several updates. Each
    // passes the operation's whole list, not just the additions.
    _suggestionsUpdatedBlock(std::move(suggestions), !operation.isRunning());
}

void PnUIAttendeesGadget::didBeginNetworkActivity(ZebAutoCompleteOperation& operation)
{
    if (&operation == _acOperation.get())
        _startProgressIndicator();
}

void PnUIAttendeesGadget::didFinishNetworkActivity(ZebAutoCompleteOperation& operation)
{
    if (&operation == _acOperation.get())
        _stopProgressIndicator();
}

void PnUIAttendeesGadget::_startProgressIndicator()
{
    progressIndicator()->setHidden(false);
    progressIndicator()->startAnimation();
}

void PnUIAttendeesGadget::_stopProgressIndicator()
{
    // The spinner stops now, so the handle of a stop still pending is given up.
    _pendingProgressStop = {};
    progressIndicator()->stopAnimation();
    progressIndicator()->setHidden(true);
}

void PnUIAttendeesGadget::cancelSearch()
{
    _stopProgressIndicator();
    // The operation is kept for the next search, together with the people it ignores.
    if (_acOperation)
        _acOperation->cancelSearch();
}

void PnUIAttendeesGadget::setKqAutocompleteStore(Ref<KqAutocompleteStore> store)
{
    editingField()->setKqAutocompleteStore(std::move(store));
}

std::optional<std::string> PnUIAttendeesGadget::titleForSuggestion(const DlmSuggestion& suggestion)
{
    if (const auto result = suggestion.as<KqAutocompleteResult>())
        return result->displayName();
    if (const auto* text = suggestion.string())
        return *text;
    return std::nullopt;
}

std::optional<std::string> PnUIAttendeesGadget::subtitleForSuggestion(const DlmSuggestion& suggestion)
{
    const auto result = suggestion.as<KqAutocompleteResult>();
    // An empty address counts as no subtitle, not as an empty one.
    if (!result || result->value().address.empty())
        return std::nullopt;
    return result->value().address;
}

Ref<UxView> PnUIAttendeesGadget::viewForSuggestion(const DlmSuggestion& suggestion)
{
    // The cast is unchecked: the view controller has to be a PnUIInspectorContext.
    const auto row = make<PnUIAutocompleteView>(std::static_pointer_cast<PnUIInspectorContext>(viewController()));
    row->label()->setStringValue(titleForSuggestion(suggestion).value_or(""));
    return row;
}

void PnUIAttendeesGadget::suggestionSelected(const std::optional<DlmSuggestion>& suggestion)
{
    bool added = false;
    // A completion is added as it stands. A plain string goes through the same reading as typed
    // text, and with neither, the field's own text is used.
    if (const auto result = suggestion ? suggestion->as<KqAutocompleteResult>() : nullptr) {
        added = addAttendeeForResult(result);
    } else {
        const auto* text = suggestion ? suggestion->string() : nullptr;
        added = addAttendeesForEditingString(text ? *text : editingField()->stringValue());
    }
    // Text that added nobody stays, so that the user can mend it.
    if (!added)
        return;
    // Emptied before the save, so that whatever the save sets off finds no text left to add a
    // second time.
    editingField()->setStringValue({});
    saveCompleteChange();
}

bool PnUIAttendeesGadget::addAttendeesForEditingString(std::string_view text)
{
    const auto typed = trimWhiteSpace(text);
    if (typed.empty())
        return false;
    const auto field = editingField();
    const auto store = field->autocompleteStore();
    // A completion matching the text wins over reading it as an address. Its outcome is final: if
    // it adds nobody, the text is not tried as an address afterwards.
    if (const auto result = field->resultForString(typed)) {
        const bool added = addAttendeeForResult(result);
        if (store)
            store->userSelectedResult(result);
        return added;
    }
    const auto event = this->event();
    const auto calendar = event ? event->calendar() : nullptr;
    const auto source = calendar ? calendar->source() : nullptr;
    // A phone number is accepted only where the calendar's source supports them; an email address
    // needs no source.
    const bool takesPhone = isPhoneNumber(typed) && source && source->supportsPhoneNumbers();
    if (takesPhone || resemblesEmailAddress(typed)) {
        const auto attendee = dlm_attendeeWithAddress(typed, typed);
        if (!attendee)
            return false;
        attendee->setParticipantType(PnParticipantType::Person);
        return addPotentialAttendeeToEvent(attendee);
    }
    // Reached by text that is neither a completion nor an address, such as a bare name nobody
    // matches. The store is told that nothing was selected, and false leaves the text in the
    // field.
    if (store)
        store->userSelectedResult(nullptr);
    return false;
}

bool PnUIAttendeesGadget::addAttendeeForResult(const Ref<KqAutocompleteResult>& result)
{
    if (!result)
        return false;
    // Groups are walked recursively, so nested ones are opened too. The answer is true as soon as
    // one member was added, even if others were not.
    if (result->resultType() == KqAutocompleteResultType::Group) {
        bool addedAny = false;
        const auto event = this->event();
        for (const auto& member : result->members()) {
            // Only single members are tested here; a nested group passes, and its own members are
            // tested in the recursive call.
            if (member->resultType() != KqAutocompleteResultType::Group && isDefaultOrganizer(*member, event.get()))
                continue;
            // The call stands before the || on purpose. With addedAny first, adding member A would
            // short-circuit the expression and member B would never be tried.
            addedAny = addAttendeeForResult(member) || addedAny;
        }
        return addedAny;
    }
    const auto attendee = dlm_attendeeFromKqAutoCompleteResult(*result);
    if (!attendee)
        return false;
    // Every type other than Resource becomes a Person; groups have returned above.
    attendee->setParticipantType(result->resultType() == KqAutocompleteResultType::Resource
            ? PnParticipantType::Resource
            : PnParticipantType::Person);
    return addPotentialAttendeeToEvent(attendee);
}

void PnUIAttendeesGadget::addNewAttendeesToRecents()
{
    const auto event = this->event();
    if (!event)
        return;
    const auto invited = event->attendees();
    std::vector<HjRecentEvent> uses;
    for (const auto& attendee : _attendeesAddedInCurrentSession) {
        // Someone added and then removed again in the same session is not recorded.
        if (std::ranges::find(invited, attendee) == invited.end())
            continue;
        if (auto use = dlm_recentEvent(*attendee)) {
            uses.push_back(std::move(*use));
            continue;
        }
        // Only this invitee is skipped; the loop goes on with the others.
        ZebLog(DlmSharedUx_Log_Inspector, ZebLogLevel::Warning,
            "  Recents: Tried to add attendee to recents with invalid email, phone key: [%@]. Aborting.",
            attendee->emailAddress().value_or(""));
    }
    if (uses.empty())
        return;
    const auto calendar = event->calendar();
    const auto source = calendar ? calendar->source() : nullptr;
    // All uses are recorded in one call, with no account identifier when the calendar has no
    // source.
    HjRecentContactsLibrary::defaultInstance()->recordContactEvents(
        uses, HjRecentsDomainCalendar, source ? std::optional(source->sourceIdentifier()) : std::nullopt);
}

}
