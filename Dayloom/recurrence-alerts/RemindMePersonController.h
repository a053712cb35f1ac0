#pragma once

#include "Dayloom/DlmAutoCompleteField.h"
#include "Dayloom/DlmSuggestionsFieldDelegate.h"
#include "zeblink/ZebAutoCompleteOperation.h"

namespace dayloom {

/// Hears which contact the user chose for a person alert.
class RemindMePeopleDelegate {
public:
    virtual ~RemindMePeopleDelegate() = default;

    /// A completion result, or the text that was typed.
    virtual void personSelected(const std::optional<DlmSuggestion>& suggestion) = 0;
};

/// Completes the person field of the remind-me row from the address book.
class RemindMePersonController : public UxObject, public DlmSuggestionsFieldDelegate, public ZebAutoCompleteDelegate {
public:
    void init(Weak<RemindMePeopleDelegate> peopleDelegate);

    const Ref<ZebAutoCompleteOperation>& acOperation() const { return _acOperation; }
    Ref<RemindMePeopleDelegate> peopleDelegate() const { return _peopleDelegate.lock(); }

    /// Starts a search for people whose names begin with the text; answers what is known at once.
    std::vector<Ref<KqAutocompleteResult>> matchWithPrefix(const std::string& text);
    static KqAutocompleteFetchContext autocompleteContextForEvent();

    void queryForString(const std::string& text, DlmSuggestionsFoundHandler handler) override;
    std::optional<std::string> titleForSuggestion(const DlmSuggestion& suggestion) override;
    std::optional<std::string> subtitleForSuggestion(const DlmSuggestion& suggestion) override;
    Ref<UxView> viewForSuggestion(const DlmSuggestion& suggestion) override;
    void suggestionSelected(const std::optional<DlmSuggestion>& suggestion) override;

    /// Passes the results on once for each contact.
    void updatedAutoComplete(ZebAutoCompleteOperation& operation) override;

private:
    Ref<ZebAutoCompleteOperation> _acOperation;
    DlmSuggestionsFoundHandler _suggestionsUpdatedBlock;
    Weak<RemindMePeopleDelegate> _peopleDelegate;
};

}
