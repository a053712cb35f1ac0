/*
 * Turns the text typed in the person field into contact suggestions and passes the choice on to
 * the people delegate. queryForString keeps the field's handler and starts a search, answering at
 * once with results already held. Later ones arrive in updatedAutoComplete and go to the same
 * handler. One search operation is made on first use and then reused.
 */
#include "Dayloom/recurrence-alerts/RemindMePersonController.h"

#include "Dayloom/PnUIAutocompleteView.h"
#include "contacts/KqAutocompleteResult.h"

#include <map>

namespace dayloom {
namespace {

DlmSuggestions suggestionsOf(const std::vector<Ref<KqAutocompleteResult>>& results)
{
    return {results.begin(), results.end()};
}

}

void RemindMePersonController::init(Weak<RemindMePeopleDelegate> peopleDelegate)
{
    UxObject::init();
    _peopleDelegate = std::move(peopleDelegate);
}

void RemindMePersonController::queryForString(const std::string& text, DlmSuggestionsFoundHandler handler)
{
    // Stored before the search starts, since updatedAutoComplete drops results while there is no
    // handler. A new query replaces the handler of the last one.
    _suggestionsUpdatedBlock = std::move(handler);
    // Also creates _acOperation, which the next line uses without a check.
    matchWithPrefix(text);
    if (!_acOperation->kqResults().empty() && _suggestionsUpdatedBlock)
        _suggestionsUpdatedBlock(suggestionsOf(_acOperation->kqResults()), !_acOperation->isRunning());
}

std::vector<Ref<KqAutocompleteResult>> RemindMePersonController::matchWithPrefix(const std::string& text)
{
    // The operation gets only a weak reference back, as a strong one would form a cycle with the
    // controller that owns it.
    if (!_acOperation)
        _acOperation = make<ZebAutoCompleteOperation>(Weak<ZebAutoCompleteDelegate>(refTo(this)));
    // A search for other text is stopped first; the same text leaves a running search alone.
    if (_acOperation->lastSearchString() != text)
        _acOperation->cancelSearch();
    _acOperation->setIgnoredParticipants({});
    return _acOperation->searchFor(text, std::nullopt, ZebAutoCompleteSearch::People, autocompleteContextForEvent());
}

KqAutocompleteFetchContext RemindMePersonController::autocompleteContextForEvent()
{
    return {};
}

void RemindMePersonController::updatedAutoComplete(ZebAutoCompleteOperation& operation)
{
    // Ignores an operation other than the controller's own, and news that comes before any query.
    if (&operation != _acOperation.get() || !_suggestionsUpdatedBlock)
        return;
    // Once for each contact, the first result of each. Results that name no contact cannot become a person alert.
    std::map<std::string, Ref<KqAutocompleteResult>> byContact;
    // try_emplace leaves an existing entry alone, so of two results for one contact the earlier
    // stays.
    for (const auto& result : operation.kqResults()) {
        if (!result->identifier().empty())
            byContact.try_emplace(result->identifier(), result);
    }
    if (byContact.empty())
        return;
    DlmSuggestions suggestions;
    // The map is walked in order of identifier, so the suggestions do not keep the search's order.
    for (const auto& [identifier, result] : byContact)
        suggestions.emplace_back(result);
    _suggestionsUpdatedBlock(std::move(suggestions), !operation.isRunning());
}

std::optional<std::string> RemindMePersonController::titleForSuggestion(const DlmSuggestion& suggestion)
{
    const auto result = suggestion.as<KqAutocompleteResult>();
    return result ? std::optional(result->displayName()) : std::nullopt;
}

std::optional<std::string> RemindMePersonController::subtitleForSuggestion(const DlmSuggestion& suggestion)
{
    const auto result = suggestion.as<KqAutocompleteResult>();
    return result ? std::optional(result->value().address) : std::nullopt;
}

Ref<UxView> RemindMePersonController::viewForSuggestion(const DlmSuggestion&)
{
    return make<PnUIAutocompleteView>(nullptr);
}

void RemindMePersonController::suggestionSelected(const std::optional<DlmSuggestion>& suggestion)
{
    // The delegate is held weakly; once it is gone the choice is dropped.
    if (const auto delegate = peopleDelegate())
        delegate->personSelected(suggestion);
}

}
