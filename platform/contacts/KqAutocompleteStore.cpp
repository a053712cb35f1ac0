#include "contacts/KqAutocompleteStore.h"

#include "basework/UxPhoneNumbers.h"
#include "basework/UxStringComparison.h"
#include "contacts/WqDivivuvOdor.h"
#include "contacts/WqPersonPrivate.h"

#include <algorithm>
#include <set>

namespace dayloom {
namespace {

using Result = KqAutocompleteResult;

/// From the best to the worst.
enum class Match { Start, Words, None };

struct Candidate {
    Ref<Result> result;
    Match match;
    int timesChosen = 0;
    /// Where the search found it, which breaks ties.
    std::size_t order = 0;
};

KqAddressType addressType(WqProperty property)
{
    return property == WqProperty::Phone ? KqAddressType::Phone : KqAddressType::Email;
}

class Search {
public:
    Search(std::string_view text, const KqAutocompleteFetchContext& context)
        : _text(folded(trimWhiteSpace(text)))
        , _words(componentsSeparatedBy(_text, " "))
        , _properties{WqProperty::Email}
    {
        if (_text.find_first_not_of("0123456789+()-./ ") == _text.npos)
            _digits = UxPhoneNumbers::normalized(_text);
        if (context.includesPhoneNumbers)
            _properties.push_back(WqProperty::Phone);
        for (const auto& address : context.otherAddressesAlreadyChosen) {
            const bool isEmail = address.find('@') != address.npos;
            _taken.insert(comparableAddress(address, isEmail ? WqProperty::Email : WqProperty::Phone));
        }
    }

    std::vector<Candidate> candidatesIn(const WqDivivuvOdor& book) &&
    {
        if (_text.empty())
            return {};
        // Phone numbers match anywhere in their digits, which no index of beginnings finds.
        const auto lookedUp = _text.substr(0, _text.find_first_of(" -"));
        const auto people = _digits.size() >= fewestDigits || lookedUp.empty()
            ? book.people()
            : book.peopleWithWordOrAddressBeginningWith(lookedUp);
        for (const auto& person : people)
            _consider(*person);
        for (const auto& group : book.groups())
            _consider(*group);
        return std::move(_candidates);
    }

private:
    static constexpr std::size_t fewestDigits = 3;

    Match _matchOfName(std::string_view name) const
    {
        const auto text = folded(name);
        if (text.starts_with(_text))
            return Match::Start;
        const auto beginsAWord = [&](const std::string& word) {
            return text.starts_with(word) || text.find(' ' + word) != text.npos || text.find('-' + word) != text.npos;
        };
        return std::ranges::all_of(_words, beginsAWord) ? Match::Words : Match::None;
    }

    Match _matchOfAddress(std::string_view address, WqProperty property) const
    {
        if (property == WqProperty::Email)
            return folded(address).starts_with(_text) ? Match::Start : Match::None;
        if (_digits.size() < fewestDigits)
            return Match::None;
        return UxPhoneNumbers::normalized(address).find(_digits) != std::string::npos ? Match::Words : Match::None;
    }

    void _consider(const WqPerson& person)
    {
        const auto name = person.realCompositeName();
        const auto nameMatch = _matchOfName(name);
        for (const auto property : _properties) {
            const auto& values = person.valueForProperty(property);
            auto addresses = values.values();
            std::ranges::stable_partition(
                addresses, [&](auto& value) { return value == values.valueForIdentifier({}); });
            for (const auto& address : addresses) {
                const auto match = std::min(nameMatch, _matchOfAddress(address, property));
                if (match != Match::None && _taken.insert(comparableAddress(address, property)).second)
                    _candidates.push_back({make<Result>(name, KqAutocompleteResultValue{address, addressType(property)},
                                               KqAutocompleteResultType::Contact, person.uniqueId()),
                        match});
            }
        }
    }

    void _consider(const WqGroup& group)
    {
        const auto match = _matchOfName(group.name());
        if (match == Match::None)
            return;
        std::vector<Ref<Result>> members;
        for (const auto& person : group.members()) {
            if (auto member = _resultForMember(person, group))
                members.push_back(std::move(member));
        }
        if (!members.empty())
            _candidates.push_back({make<Result>(group.name(), std::move(members)), match});
    }

    Ref<Result> _resultForMember(const Ref<WqPerson>& person, const WqGroup& group) const
    {
        for (const auto property : _properties) {
            const auto identifier = group.distributionIdentifierForProperty(property, person);
            if (const auto address = person->valueForProperty(property).valueForIdentifier(identifier))
                return make<Result>(
                    person->realCompositeName(), KqAutocompleteResultValue{*address, addressType(property)});
        }
        return nullptr;
    }

    std::string _text;
    std::vector<std::string> _words;
    std::string _digits;
    std::vector<WqProperty> _properties;
    std::set<std::string> _taken;
    std::vector<Candidate> _candidates;
};

}

void KqAutocompleteStore::init(Ref<WqDivivuvOdor> book)
{
    _book = std::move(book);
}

std::vector<Ref<KqAutocompleteResult>> KqAutocompleteStore::resultsForSearchString(
    std::string_view text, const KqAutocompleteFetchContext& context) const
{
    auto candidates = Search(text, context).candidatesIn(*(_book ? _book : WqDivivuvOdor::sharedWqbook()));
    for (std::size_t index = 0; index < candidates.size(); ++index) {
        candidates[index].timesChosen = _timesChosen(*candidates[index].result);
        candidates[index].order = index;
    }
    // A short prefix finds thousands, of which only the first few are wanted: those are sorted, the others not.
    const auto count = std::min(candidates.size(), maximumResults);
    std::ranges::partial_sort(candidates, candidates.begin() + static_cast<std::ptrdiff_t>(count),
        [](const Candidate& a, const Candidate& b) {
            if (a.timesChosen != b.timesChosen)
                return a.timesChosen > b.timesChosen;
            if (a.match != b.match)
                return a.match < b.match;
            const auto byName = localizedStandardCompare(a.result->displayName(), b.result->displayName());
            return byName != 0 ? byName < 0 : a.order < b.order;
        });

    std::vector<Ref<Result>> results;
    for (std::size_t index = 0; index < count; ++index)
        results.push_back(candidates[index].result);
    return results;
}

void KqAutocompleteStore::userSelectedResult(const Ref<KqAutocompleteResult>& result)
{
    const std::lock_guard lock(_mutex);
    if (result)
        ++_choices[{result->displayName(), result->value().address}];
}

int KqAutocompleteStore::_timesChosen(const KqAutocompleteResult& result) const
{
    const std::lock_guard lock(_mutex);
    const auto entry = _choices.find({result.displayName(), result.value().address});
    return entry == _choices.end() ? 0 : entry->second;
}

}
