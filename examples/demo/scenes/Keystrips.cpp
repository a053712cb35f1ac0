#include "Dayloom/DlmSuggestionsField.h"
#include "Scene.h"
#include "basework/UxFormat.h"
#include "basework/UxRunLoop.h"
#include "basework/UxStringComparison.h"
#include "paneforge/text/UxTextField.h"
#include "paneforge/text/UxTextView.h"
#include "paneforge/windows/UxKeystripBar.h"

namespace dayloom::demo {
namespace {

/// A place to meet, with its street.
struct Cafe : UxObject {
    void init(std::string name, std::string street)
    {
        this->name = std::move(name);
        this->street = std::move(street);
    }
    std::string name;
    std::string street;
};

/// Places with a street each, so that equal names take a second line on the strip.
struct Cafes : UxObject, DlmSuggestionsFieldDelegate {
    void init()
    {
        for (const auto& [name, street] : {std::pair{"Corner Café", "Mill Lane"}, {"Corner Café", "Bridge Street"},
                 {"Copper Kettle", "Quay Road"}, {"Courtyard Tea Rooms", "Abbey Close"}})
            cafes.push_back(make<Cafe>(name, street));
    }

    void queryForString(const std::string& text, DlmSuggestionsFoundHandler handler) override
    {
        DlmSuggestions found;
        for (const auto& cafe : cafes) {
            if (rangeOfPrefix(cafe->name, text))
                found.emplace_back(cafe);
        }
        handler(found, true);
    }

    std::optional<std::string> titleForSuggestion(const DlmSuggestion& suggestion) override
    {
        const auto cafe = suggestion.as<Cafe>();
        return cafe ? std::optional(cafe->name) : std::nullopt;
    }

    std::optional<std::string> subtitleForSuggestion(const DlmSuggestion& suggestion) override
    {
        const auto cafe = suggestion.as<Cafe>();
        return cafe ? std::optional(cafe->street) : std::nullopt;
    }

    std::vector<Ref<Cafe>> cafes;
};

const Scene keystripCandidates("keystrip-candidates", [](Stage& stage) {
    UxKeystripBar::shared()->setEnabled(true);
    const auto content = make<UxView>();
    const auto label = UxTextField::labelWithString(localizedString("Meet at:"));
    const auto field = make<DlmSuggestionsField>();
    field->setTranslatesAutoresizingMaskIntoConstraints(false);
    field->setSuggestionsDelegate(stage.keep(make<Cafes>()));
    for (const auto& view : std::vector<Ref<UxView>>{label, field})
        content->addSubview(view);
    UxLayoutConstraint::activateConstraints({
        label->leadingAnchor().constraintEqualTo(content->leadingAnchor(), 20),
        label->firstBaselineAnchor().constraintEqualTo(field->firstBaselineAnchor()),
        field->leadingAnchor().constraintEqualTo(label->trailingAnchor(), 8),
        field->trailingAnchor().constraintEqualTo(content->trailingAnchor(), -20),
        field->topAnchor().constraintEqualTo(content->topAnchor(), 24),
    });
    stage.show(content, {720, 180});

    // As if the user had begun to type the name of a café.
    stage.window()->makeFirstResponder(field);
    field->currentEditor()->insertText("Co");
    UxRunLoop::runUntilIdle();
});

}
}
