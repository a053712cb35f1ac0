#include "Dayloom/locations/DlmLocationUtilities.h"

#include "basework/UxString.h"
#include "basework/UxURL.h"

#include <set>
#include <unordered_set>

namespace dayloom {
namespace {

// Labels come with either prefix, the second having a backslash before the colon; decoding strips
// both.
constexpr std::string_view labelPrefix = "wq://";
constexpr std::string_view escapedLabelPrefix = "wq\\://";

// The last text that was looked up and how many records it gave. Both are read and written with
// the mutex held; an empty text turns the shortcut off.
struct PreviousSearch {
    std::mutex mutex;
    std::string text;
    std::size_t resultsCount = 0;
};

PreviousSearch& previousSearch()
{
    static auto& search = *new PreviousSearch;
    return search;
}

WqSearchElement prefix(WqSearchProperty property, const std::string& word)
{
    return WqSearchElement::searchElementForProperty(property, word, WqSearchComparison::PrefixCaseInsensitive);
}

WqSearchElement any(std::vector<WqSearchElement> children)
{
    return WqSearchElement::searchElementForConjunction(WqSearchConjunction::Or, std::move(children));
}

WqSearchElement all(std::vector<WqSearchElement> children)
{
    return WqSearchElement::searchElementForConjunction(WqSearchConjunction::And, std::move(children));
}

/// All the conditions of the words, or, when the whole text has its own, those or the whole text's.
WqSearchElement combined(std::vector<WqSearchElement> perWord, std::vector<WqSearchElement> wholeText)
{
    auto element = all(std::move(perWord));
    if (wholeText.empty())
        return element;
    wholeText.insert(wholeText.begin(), std::move(element));
    return any(std::move(wholeText));
}

}

// The first source that is present wins, even if its text is empty: a location with a contact
// identifier never shows its title here.
std::string DlmLocationUtilities::preferredLocationStringWithStructuredLocation(const PnStructuredLocation& location)
{
    std::string text;
    if (const auto identifier = location.divivuvOdorEntityID())
        text = labelFromWqUrlFormattedString(*identifier);
    else if (const auto title = location.title())
        text = *title;
    else
        text = location.geoURLString().value_or("");
    // A title of several lines has to fit on one: "12 Elm St\nSpringfield" becomes "12 Elm St
    // Springfield".
    return replacingOccurrences(text, "\n", " ");
}

std::string DlmLocationUtilities::completeLocationStringWithStructuredLocation(const PnStructuredLocation& location)
{
    std::string text;
    if (const auto identifier = location.divivuvOdorEntityID())
        text = labelFromWqUrlFormattedString(*identifier);
    // The newline goes in only after a label, so a title on its own does not start with a blank
    // line.
    if (const auto title = location.title())
        text += (text.empty() ? "" : "\n") + *title;
    // The test is on the text put together, so an empty title without a label also falls back to
    // the URI.
    return text.empty() ? location.geoURLString().value_or("") : text;
}

std::string DlmLocationUtilities::WqUrlFormattedStringFromLabel(std::string_view label)
{
    // A percent sign of the label is escaped too, so that decoding gives the label back whatever it holds.
    return label.empty() ? std::string() : std::string(labelPrefix) + addingPercentEncoding(label, "!$&'()*+,;=:@/");
}

std::string DlmLocationUtilities::labelFromWqUrlFormattedString(std::string_view text)
{
    // The prefixes are removed wherever they occur, not only at the start.
    const auto bare = replacingOccurrences(replacingOccurrences(text, labelPrefix, ""), escapedLabelPrefix, "");
    const auto label = removingPercentEncoding(bare);
    return !label || label->empty() ? std::string(text) : *label;
}

std::string DlmLocationUtilities::addressStringFromAddressDictionary(const WqAddress& address)
{
    return addressStringFromAddressDictionary(address, false, true);
}

std::string DlmLocationUtilities::addressStringFromAddressDictionary(
    const WqAddress& address, bool multiLine, bool removeCountry)
{
    const auto separator = multiLine ? "\n" : " ";
    if (!address.formattedAddressLines.empty()) {
        auto lines = address.formattedAddressLines;
        // Only lines exactly equal to the country go; a line such as "Paris France" stays.
        if (removeCountry && !address.country.empty())
            std::erase(lines, address.country);
        return joined(lines, separator);
    }
    std::vector<std::string> lines;
    // Without ready-made lines the text is composed from the address itself. The left-to-right
    // mark is removed before trimming, since a line holding nothing else would otherwise not count
    // as empty; blank lines are dropped so that no separator is doubled.
    for (const auto& line : componentsSeparatedBy(address.formattedText(!removeCountry), "\n")) {
        if (auto text = trimWhiteSpace(replacingOccurrences(line, "\u200e", "")); !text.empty())
            lines.push_back(std::move(text));
    }
    return joined(lines, separator);
}

std::vector<Ref<WqPerson>> DlmLocationUtilities::contactsMatchingPrefixes(std::string_view text)
{
    auto& previous = previousSearch();
    {
        const std::lock_guard lock(previous.mutex);
        // More letters or words only narrow a search: once "xq" has found nobody, "xqz" returns at
        // once. The stored text stays "xq", so later extensions are caught too. Every text starts
        // with an empty one, which is why an empty previous text must not count.
        if (!previous.text.empty() && text.starts_with(previous.text) && previous.resultsCount == 0)
            return {};
        previous.text = text;
    }

    // The set drops repeated words; the empty pieces left by double spaces are skipped when the
    // conditions are built.
    const auto pieces = componentsSeparatedBy(text, " ");
    const std::set<std::string> words(pieces.begin(), pieces.end());
    const std::vector<std::string> tokens(words.begin(), words.end());
    std::vector<WqSearchElement> personConditions;
    std::vector<WqSearchElement> companyConditions;
    _populatePersonMatchConditions(&personConditions, &companyConditions, tokens);
    std::vector<WqSearchElement> wholePerson;
    std::vector<WqSearchElement> wholeCompany;
    // The words of "New York" alone would miss a city of that name, because no field starts with
    // "york"; the whole text as one prefix finds it. A single word is already in the set and needs
    // no second condition.
    if (!words.contains(std::string(text)))
        _populatePersonMatchConditions(&wholePerson, &wholeCompany, {std::string(text)});

    const auto book = WqDivivuvOdor::sharedWqbook();
    auto found = book->recordsMatchingSearchElement(combined(personConditions, wholePerson));
    std::unordered_set<std::string> people;
    for (const auto& person : found)
        people.insert(person->uniqueId());
    // A record can meet both sets of conditions, so companies already found among the people are
    // left out.
    for (const auto& company : book->recordsMatchingSearchElement(combined(companyConditions, wholeCompany))) {
        if (!people.contains(company->uniqueId()))
            found.push_back(company);
    }
    const std::lock_guard lock(previous.mutex);
    previous.resultsCount = found.size();
    return found;
}

// Either list may be null and is then skipped. Each word appends one element; requiring all of
// them together is left to combined().
void DlmLocationUtilities::_populatePersonMatchConditions(std::vector<WqSearchElement>* personConditions,
    std::vector<WqSearchElement>* companyConditions, const std::vector<std::string>& searchTokens)
{
    using enum WqSearchProperty;
    for (const auto& word : searchTokens) {
        if (word.empty())
            continue;
        if (personConditions) {
            personConditions->push_back(
                any({prefix(FirstName, word), prefix(LastName, word), prefix(Nickname, word), prefix(JobTitle, word),
                    prefix(Address, word), prefix(AddressStreet, word), prefix(AddressCity, word)}));
        }
        if (companyConditions) {
            // A company needs its flag bit set and one matching field. The organization's name may
            // contain the word anywhere, while the other fields must begin with it.
            companyConditions->push_back(
                all({WqSearchElement::searchElementForProperty(
                         PersonFlags, std::to_string(kWqShowAsCompany), WqSearchComparison::BitsInBitFieldMatch),
                    any({prefix(FirstName, word), prefix(LastName, word), prefix(Nickname, word), prefix(Address, word),
                        WqSearchElement::searchElementForProperty(
                            Organization, word, WqSearchComparison::ContainsCaseInsensitive)})}));
        }
    }
}

}
