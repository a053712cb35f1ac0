#pragma once

#include "Dayloom/PnUIEditingField.h"
#include "Dayloom/PnUITokenField.h"

namespace dayloom {

class PnUIGadget;
class PnUIPlusButton;
class PnViewController;
class UxProgressIndicator;

/// The token field and the editing line below it, which the invitees and the sharees rows share, and what the
/// keyboard does in them.
struct PnUIPeopleTokenRow {
    /// The line in which new people are typed: the field, the spinner of a running search and the plus button.
    struct EditingLine {
        Ref<UxView> view;
        Ref<PnUIEditingField> field;
        Ref<UxProgressIndicator> progressIndicator;
        Ref<PnUIPlusButton> plusButton;
    };

    /// Tokens that are selected but not typed into, in the row's font, which the row's expansion governs.
    static Ref<PnUITokenField> makeTokenField(const Ref<PnUIGadget>& gadget, const Ref<PnViewController>& controller);
    /// The delegates are the row's; the plus button puts the keyboard into the field.
    static EditingLine makeEditingLine(const Ref<PnUIGadget>& gadget, const Ref<PnViewController>& controller,
        const std::string& placeholder, const std::string& plusButtonLabel, std::function<void()> plusAction);

    /// The field is as wide as given and as tall as its tokens need at that width.
    static void fitTokenFieldToWidth(PnUITokenField& field, double width);
    /// The last token, as Backspace in an empty field or Up select it.
    static void selectLastToken(PnUITokenField& field);
    /// Answers whether there was a token to select.
    static bool selectAllTokens(PnUITokenField& field);
    /// The plus button stands out while something is typed.
    static void editingTextDidChange(const EditingLine& line);
    /// The arrows move the selection from token to token, and from the last one into the editing field while the row
    /// is editable. Answers whether the command was taken; none for a command that is not an arrow.
    static std::optional<bool> moveSelection(
        PnUITokenField& field, PnUIEditingField& editingField, UxCommand command, UxRange selection, bool editable);

    /// The people in the order in which the field shows their tokens, those of one key together, and after them the
    /// others by key in the order met. People without a key are left out.
    template<class Person, class Key>
    static std::vector<Ref<Person>> inShownOrder(
        const std::vector<Ref<Person>>& people, const UxTokenObjects& shown, const Key& keyOf)
    {
        std::vector<std::pair<std::string, std::vector<Ref<Person>>>> groups;
        const auto groupOf = [&](const std::string& key) {
            return std::ranges::find(groups, key, &decltype(groups)::value_type::first);
        };
        for (const auto& person : people) {
            auto key = keyOf(*person);
            if (key.empty())
                continue;
            if (const auto group = groupOf(key); group != groups.end())
                group->second.push_back(person);
            else
                groups.emplace_back(std::move(key), std::vector{person});
        }
        std::vector<Ref<Person>> sorted;
        for (const auto& object : shown) {
            const auto token = as<Person>(object);
            const auto group = token ? groupOf(keyOf(*token)) : groups.end();
            if (group == groups.end())
                continue;
            sorted.insert(sorted.end(), group->second.begin(), group->second.end());
            groups.erase(group);
        }
        for (const auto& [key, members] : groups)
            sorted.insert(sorted.end(), members.begin(), members.end());
        return sorted;
    }
};

}
