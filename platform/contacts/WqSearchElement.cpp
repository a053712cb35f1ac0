/*
 * Tests people against a tree of search conditions, either one by one or with the help of an
 * index. `matchesRecord` gives the exact answer for one person, while `candidates` narrows a whole
 * list to positions that still have to pass `matchesRecord`. Both rest on `WqSearchValues`,
 * `folded` and `wordStarts`, and must go on doing so, or the index would miss people whom the
 * exact test accepts. Lists of positions are ascending and without duplicates, which the merging
 * of conditions relies on.
 */
#include "contacts/WqSearchElement.h"

#include "basework/UxStringComparison.h"

#include <algorithm>
#include <charconv>

namespace dayloom {
namespace {

// The enumerator's own value, 8, is the number of text properties before it, and each of these
// gets a word list in the index. `PersonFlags` therefore has to stay last.
constexpr std::size_t propertyCount = static_cast<std::size_t>(WqSearchProperty::PersonFlags);

bool isWordStart(std::string_view text, std::size_t index)
{
    // The start of the text counts even if it is punctuation: "(acme" has starts at 0 and 1.
    if (index == 0)
        return true;
    const auto before = static_cast<unsigned char>(text[index - 1]);
    const auto here = static_cast<unsigned char>(text[index]);
    const auto isSeparator = [](unsigned char c) { return c < 0x80 && !std::isalnum(c); };
    // Works on UTF-8 bytes: those from 0x80 up count as letters, and a continuation byte does not
    // begin a word. In "o'neil-smith" the words start at 0, 2 and 7.
    return (here & 0xc0) != 0x80 && isSeparator(before) && !isSeparator(here);
}

/// Where the words of a folded value begin.
std::vector<std::size_t> wordStarts(std::string_view text)
{
    std::vector<std::size_t> starts;
    for (std::size_t index = 0; index < text.size(); ++index) {
        if (isWordStart(text, index))
            starts.push_back(index);
    }
    return starts;
}

bool hasWordWithPrefix(std::string_view foldedValue, std::string_view foldedText)
{
    // The comparison runs on past the end of the word, so "van de" finds "jan van der berg" from
    // position 4.
    return std::ranges::any_of(
        wordStarts(foldedValue), [&](std::size_t start) { return foldedValue.substr(start).starts_with(foldedText); });
}

std::vector<std::size_t> intersection(const std::vector<std::size_t>& one, const std::vector<std::size_t>& other)
{
    // Both lists must be sorted: {1, 3, 5} and {3, 4, 5} give {3, 5}.
    std::vector<std::size_t> result;
    std::ranges::set_intersection(one, other, std::back_inserter(result));
    return result;
}

std::vector<std::size_t> unionOf(const std::vector<std::size_t>& one, const std::vector<std::size_t>& other)
{
    std::vector<std::size_t> result;
    std::ranges::set_union(one, other, std::back_inserter(result));
    return result;
}

}

std::vector<std::string> WqSearchValues(const WqPerson& person, WqSearchProperty property)
{
    const auto& name = person.name();
    std::vector<std::string> values;
    switch (property) {
    case WqSearchProperty::FirstName: return {name.first};
    case WqSearchProperty::LastName: return {name.last};
    case WqSearchProperty::Nickname: return {person.nickname()};
    case WqSearchProperty::JobTitle: return {person.jobTitle()};
    case WqSearchProperty::Organization: return {name.organization};
    // The flags go out as decimal text in exactly one value, which `matchesRecord` parses back
    // into a number.
    case WqSearchProperty::PersonFlags: return {person.isCompany() ? std::to_string(kWqShowAsCompany) : "0"};
    case WqSearchProperty::Address:
    case WqSearchProperty::AddressStreet:
    case WqSearchProperty::AddressCity:
        for (const auto& [label, address] : person.addresses()) {
            values.push_back(property == WqSearchProperty::AddressStreet ? address.street
                    : property == WqSearchProperty::AddressCity          ? address.city
                                                                         : address.formattedText());
        }
        return values;
    }
    return values;
}

// With a `conjunction` the node is a branch and uses only `children`; without one it is a leaf and
// uses the first three fields. Nodes are shared between copies of an element, so they must not
// change once made.
struct WqSearchElement::Node {
    WqSearchProperty property = WqSearchProperty::FirstName;
    std::string foldedValue;
    WqSearchComparison comparison = WqSearchComparison::PrefixCaseInsensitive;
    std::optional<WqSearchConjunction> conjunction;
    std::vector<WqSearchElement> children;
};

WqSearchElement WqSearchElement::searchElementForProperty(
    WqSearchProperty property, std::string value, WqSearchComparison comparison)
{
    WqSearchElement element;
    // The text is folded once here; the values of a person are folded when they are compared or
    // indexed.
    element._node = std::make_shared<Node>(Node{property, folded(value), comparison});
    return element;
}

WqSearchElement WqSearchElement::searchElementForConjunction(
    WqSearchConjunction conjunction, std::vector<WqSearchElement> children)
{
    WqSearchElement element;
    element._node = std::make_shared<Node>(Node{.conjunction = conjunction, .children = std::move(children)});
    return element;
}

bool WqSearchElement::matchesRecord(const WqPerson& person) const
{
    const auto& node = *_node;
    // `all_of` holds for an empty list, so the case without children is refused first.
    if (node.conjunction == WqSearchConjunction::And)
        return !node.children.empty()
            && std::ranges::all_of(node.children, [&](auto& c) { return c.matchesRecord(person); });
    if (node.conjunction == WqSearchConjunction::Or)
        return std::ranges::any_of(node.children, [&](auto& child) { return child.matchesRecord(person); });
    const auto values = WqSearchValues(person, node.property);
    if (node.comparison == WqSearchComparison::BitsInBitFieldMatch) {
        long long wanted = 0;
        std::from_chars(node.foldedValue.data(), node.foldedValue.data() + node.foldedValue.size(), wanted);
        long long bits = 0;
        std::from_chars(values.at(0).data(), values.at(0).data() + values.at(0).size(), bits);
        // Wanted 3 with bits 1 gives 1, which is no match. Text that does not begin with a number
        // leaves `wanted` at 0, which matches everyone.
        return (bits & wanted) == wanted;
    }
    // An empty prefix would fit every word. `candidates` answers an empty list for the same case,
    // and the two must agree.
    if (node.foldedValue.empty() && node.comparison == WqSearchComparison::PrefixCaseInsensitive)
        return false;
    return std::ranges::any_of(values, [&](const std::string& value) {
        // Without this, an empty "contains" text would also match people who lack the value.
        if (value.empty())
            return false;
        const auto text = folded(value);
        return node.comparison == WqSearchComparison::ContainsCaseInsensitive
            ? text.find(node.foldedValue) != std::string::npos
            : hasWordWithPrefix(text, node.foldedValue);
    });
}

// No value means that the index cannot narrow the search; an empty list means that nobody can
// match.
std::optional<std::vector<std::size_t>> WqSearchElement::candidates(const Index& index) const
{
    const auto& node = *_node;
    if (node.conjunction) {
        if (node.children.empty())
            return node.conjunction == WqSearchConjunction::And ? std::optional(std::vector<std::size_t>())
                                                                : std::nullopt;
        std::optional<std::vector<std::size_t>> result;
        bool isFirst = true;
        for (const auto& child : node.children) {
            auto found = child.candidates(index);
            if (node.conjunction == WqSearchConjunction::And) {
                // A child that cannot narrow is passed over, since the others still bound the
                // result: {1, 3, 5}, no value and {3, 4} give {3}.
                if (found)
                    result = result ? intersection(*result, *found) : std::move(*found);
            } else {
                // One alternative open to everyone leaves the whole "or" open to everyone.
                if (!found)
                    return std::nullopt;
                result = isFirst ? std::move(*found) : unionOf(*result, *found);
            }
            isFirst = false;
        }
        return result;
    }
    // Only the exact text "1" is answered from the list of companies; other numbers are left to
    // `matchesRecord`.
    if (node.comparison == WqSearchComparison::BitsInBitFieldMatch && node.property == WqSearchProperty::PersonFlags
        && node.foldedValue == std::to_string(kWqShowAsCompany))
        return index.companies();
    if (node.comparison == WqSearchComparison::PrefixCaseInsensitive && node.foldedValue.empty())
        return std::vector<std::size_t>();
    if (node.comparison == WqSearchComparison::PrefixCaseInsensitive)
        return index.peopleWithWordPrefix(node.property, node.foldedValue);
    // The text may lie inside a word, where the index has no entry.
    return std::nullopt;
}

// `text` has to be the first member: the default comparison sorts by it, and the binary search
// needs that order.
struct WqSearchElement::Index::Entry {
    std::string text;
    std::size_t person;

    auto operator<=>(const Entry&) const = default;
};

WqSearchElement::Index::Index(const std::vector<Ref<WqPerson>>& people)
    : _entries(propertyCount)
{
    for (std::size_t position = 0; position < people.size(); ++position) {
        if (people[position]->isCompany())
            _companies.push_back(position);
        for (std::size_t property = 0; property < propertyCount; ++property) {
            for (const auto& value : WqSearchValues(*people[position], static_cast<WqSearchProperty>(property))) {
                const auto text = folded(value);
                // Each word start stores the rest of the value, so "anna maria" gives the entries
                // "anna maria" and "maria".
                for (const auto start : wordStarts(text))
                    _entries[property].push_back({text.substr(start), position});
            }
        }
    }
    for (auto& entries : _entries)
        std::ranges::sort(entries);
}

// Defined here because destroying the entries needs the complete `Entry`.
WqSearchElement::Index::~Index() = default;

std::vector<std::size_t> WqSearchElement::Index::peopleWithWordPrefix(
    WqSearchProperty property, std::string_view foldedText) const
{
    const auto& entries = _entries.at(static_cast<std::size_t>(property));
    std::vector<std::size_t> people;
    // Entries with the same prefix lie side by side: among "anna", "maria", "martin" and "smith",
    // the prefix "ma" starts at "maria" and stops at "smith".
    for (auto entry = std::ranges::lower_bound(entries, foldedText, {}, &Entry::text);
         entry != entries.end() && std::string_view(entry->text).starts_with(foldedText); ++entry)
        people.push_back(entry->person);
    // The walk gives positions in order of text, and twice for a person with two matching words.
    std::ranges::sort(people);
    const auto [first, last] = std::ranges::unique(people);
    people.erase(first, last);
    return people;
}

}
