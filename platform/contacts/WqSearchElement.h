#pragma once

#include "contacts/WqPerson.h"

#include <memory>

namespace dayloom {

/// What of a person a search element looks at.
enum class WqSearchProperty {
    FirstName,
    LastName,
    Nickname,
    JobTitle,
    Organization,
    /// Every part of every address.
    Address,
    AddressStreet,
    AddressCity,
    /// The bits of `WqPersonFlags`.
    PersonFlags,
};

/// The card stands for a company.
inline constexpr long long kWqShowAsCompany = 1;

/// Codes as the address book numbers them.
enum class WqSearchComparison {
    /// Contains the text, ignoring case and accents.
    ContainsCaseInsensitive = 8,
    /// A word of the value begins with the text, ignoring case and accents. No word begins with an empty text.
    PrefixCaseInsensitive = 10,
    /// Every bit of the number is set.
    BitsInBitFieldMatch = 11,
};

enum class WqSearchConjunction { And = 0, Or = 1 };

/// A condition on people, or a tree of them. A value; cheap to copy.
class WqSearchElement {
public:
    static WqSearchElement searchElementForProperty(
        WqSearchProperty property, std::string value, WqSearchComparison comparison);
    /// All of the children must hold, or any of them. An "all" without children holds for nobody.
    static WqSearchElement searchElementForConjunction(
        WqSearchConjunction conjunction, std::vector<WqSearchElement> children);

    bool matchesRecord(const WqPerson& person) const;

    /// Looks up one property's values of the people of a book, by the start of their words.
    class Index;
    /// The positions, in `people`, of those who may match: a superset, or none for everyone.
    std::optional<std::vector<std::size_t>> candidates(const Index& index) const;

private:
    struct Node;

    std::shared_ptr<const Node> _node;
};

class WqSearchElement::Index {
public:
    explicit Index(const std::vector<Ref<WqPerson>>& people);
    ~Index();

    /// Those who have a value of the property with a word that starts with the folded text, in their order.
    std::vector<std::size_t> peopleWithWordPrefix(WqSearchProperty property, std::string_view foldedText) const;
    const std::vector<std::size_t>& companies() const { return _companies; }

private:
    struct Entry;

    std::vector<std::vector<Entry>> _entries;
    std::vector<std::size_t> _companies;
};

/// The values of the property, as texts to search; a person may have several.
std::vector<std::string> WqSearchValues(const WqPerson& person, WqSearchProperty property);

}
