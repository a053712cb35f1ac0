#pragma once

#include "Dayloom/DlmSuggestionsField.h"

namespace dayloom {

class KqAutocompleteResult;
class KqAutocompleteResultWindow;
class KqAutocompleteStore;

/// A suggestions field for people: its list shows contacts with their e-mail addresses, and the highlighted person
/// is completed in the text as far as the user has typed the name, or else the address.
class DlmAutoCompleteField : public DlmSuggestionsField {
public:
    void init(bool resizeEnabled = false);

    const Ref<KqAutocompleteStore>& autocompleteStore() const { return _autocompleteStore; }
    /// The list tells the store which people the user chooses.
    void setKqAutocompleteStore(Ref<KqAutocompleteStore> store);
    /// The result of the list that this text stands for; null when there is none.
    Ref<KqAutocompleteResult> resultForString(std::string_view text);
    /// The list, made on first use.
    Ref<KqAutocompleteResultWindow> autocompleteWindow();

protected:
    Ref<KqAutocompleteResultWindowBase> newSuggestionWindow() override;
    Ref<DlmResizingTextFieldDelegate> createSuggestionController() override;
    /// Takes the results that are contacts, even when they are the same as before.
    void updateSuggestionWindowWithSuggestions(const DlmSuggestions& suggestions) override;
    /// The list keeps its own width and hangs a little to the left, where its rows' text lines up with the field's.
    void updateWindowFrameOrigin() override;
    std::string completionOfPrefix(const std::string& suggestion, const std::string& prefix) override;

private:
    Ref<KqAutocompleteStore> _autocompleteStore;
};

}
