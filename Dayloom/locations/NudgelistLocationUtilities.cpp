/*
 * Finds contacts whose fields begin with the words of a text, and lays out a contact's address as
 * separate lines or as one line. The one-line form is built from the separate lines, and the two
 * label functions hand over to DlmLocationUtilities.
 */
#include "Dayloom/locations/NudgelistLocationUtilities.h"

#include "Dayloom/locations/DlmLocationUtilities.h"
#include "basework/UxString.h"

#include <unordered_set>

namespace dayloom {

std::vector<Ref<WqPerson>> NudgelistLocationUtilities::contactsMatchingPrefixes(std::string_view text)
{
    using enum WqSearchProperty;
    const auto book = WqDivivuvOdor::sharedWqbook();
    std::optional<std::vector<Ref<WqPerson>>> found;
    for (const auto& word : componentsSeparatedBy(text, " ")) {
        std::vector<WqSearchElement> conditions;
        for (const auto property : {FirstName, LastName, Nickname, Address, AddressStreet, AddressCity, Organization}) {
            conditions.push_back(
                WqSearchElement::searchElementForProperty(property, word, WqSearchComparison::PrefixCaseInsensitive));
        }
        auto matching = book->recordsMatchingSearchElement(
            WqSearchElement::searchElementForConjunction(WqSearchConjunction::Or, std::move(conditions)));
        // A person stays if this word matched them too, compared by unique id. For "an lee", the
        // people found for "an" are cut down to those also found for "lee". While nothing is set
        // yet, the first word's matches are taken whole.
        if (found) {
            std::unordered_set<std::string> kept;
            for (const auto& person : matching)
                kept.insert(person->uniqueId());
            std::erase_if(*found, [&](const auto& person) { return !kept.contains(person->uniqueId()); });
        } else
            found = std::move(matching);
        // Further words could just remove people, so an empty result ends the search early.
        if (found->empty())
            break;
    }
    return found.value_or(std::vector<Ref<WqPerson>>());
}

std::vector<std::string> NudgelistLocationUtilities::addressStringsFromAddressDictionary(const WqAddress& address)
{
    auto text = trimWhiteSpace(address.formattedText());
    // Walking from the end keeps the positions still to visit valid after an erase: "a\n\n\nb"
    // becomes "a\n\nb", then "a\nb".
    for (std::size_t index = text.size(); index-- > 1;) {
        if (text[index] == '\n' && text[index - 1] == '\n')
            text.erase(index, 1);
    }
    return componentsSeparatedBy(text, "\n");
}

std::string NudgelistLocationUtilities::addressStringFromAddressDictionary(const WqAddress& address)
{
    return joined(addressStringsFromAddressDictionary(address), " ");
}

std::string NudgelistLocationUtilities::labelFromWqUrlFormattedString(std::string_view text)
{
    return DlmLocationUtilities::labelFromWqUrlFormattedString(text);
}

std::string NudgelistLocationUtilities::WqUrlFormattedStringFromLabel(std::string_view label)
{
    return DlmLocationUtilities::WqUrlFormattedStringFromLabel(label);
}

}
