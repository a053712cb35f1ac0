#include "Dayloom/DlmAutoCompleteField.h"

#include "Dayloom/DlmAutoCompleteFieldController.h"
#include "basework/UxStringComparison.h"
#include "contacts/KqAutocompleteResultWindow.h"
#include "contacts/KqAutocompleteStore.h"
#include "paneforge/windows/UxApplication.h"

namespace dayloom {

void DlmAutoCompleteField::init(bool resizeEnabled)
{
    DlmSuggestionsField::init(resizeEnabled);
    setUpdateTextWithSelectedSuggestion(true);
}

void DlmAutoCompleteField::setKqAutocompleteStore(Ref<KqAutocompleteStore> store)
{
    _autocompleteStore = std::move(store);
    autocompleteWindow()->setStore(_autocompleteStore);
}

Ref<KqAutocompleteResult> DlmAutoCompleteField::resultForString(std::string_view text)
{
    return autocompleteWindow()->resultForString(text);
}

Ref<KqAutocompleteResultWindow> DlmAutoCompleteField::autocompleteWindow()
{
    return std::static_pointer_cast<KqAutocompleteResultWindow>(suggestionWindow());
}

Ref<KqAutocompleteResultWindowBase> DlmAutoCompleteField::newSuggestionWindow()
{
    const auto window = make<KqAutocompleteResultWindow>();
    window->setOnlyEmailFormat(true);
    return window;
}

Ref<DlmResizingTextFieldDelegate> DlmAutoCompleteField::createSuggestionController()
{
    return make<DlmAutoCompleteFieldController>(std::static_pointer_cast<DlmSuggestionsField>(refTo(this)));
}

void DlmAutoCompleteField::updateSuggestionWindowWithSuggestions(const DlmSuggestions& suggestions)
{
    std::vector<Ref<KqAutocompleteResult>> people;
    for (const auto& suggestion : suggestions) {
        if (auto person = suggestion.as<KqAutocompleteResult>())
            people.push_back(std::move(person));
    }
    const auto window = autocompleteWindow();
    window->setAllowsEmptySelection(stringValue().empty());
    window->setAutocompleteResults(std::move(people));
    updateSuggestionWindow();
}

void DlmAutoCompleteField::updateWindowFrameOrigin()
{
    constexpr UxPoint hang{-18, -4};
    placeSuggestionWindow(hang);
    const auto window = suggestionWindow();
    window->layoutIfNeeded();
    // Mirrored, the list reaches as far past the field's right edge, where the text then lines up.
    if (UxApplication::isRightToLeft()) {
        const auto field = convertRectToScreen(bounds());
        window->setFrameTopLeftPoint({field.maxX() - hang.x - window->frame().width, field.y + hang.y});
    }
}

std::string DlmAutoCompleteField::completionOfPrefix(const std::string& suggestion, const std::string& prefix)
{
    const auto result = resultForString(suggestion);
    if (!result)
        return suggestion;
    const auto name = KqAutocompleteResultFormatter{.includesAddress = false}.stringForResult(*result);
    if (rangeOfPrefix(name, prefix))
        return suggestionStringPreservingPrefix(name, prefix);
    if (const auto& address = result->value().address; rangeOfPrefix(address, prefix))
        return suggestionStringPreservingPrefix(address, prefix);
    return suggestion;
}

}
