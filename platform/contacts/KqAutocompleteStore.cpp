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

/// A match, of which only the few that are shown become results.
struct Candidate {
    /// A group's, made at once; a person's is made from the card.
    Ref<Result> result;
    Ref<const WqCompletionCard> card;
    std::string address;
    WqProperty property = WqProperty::Email;
    Match match = Match::None;
    int timesChosen = 0;
    /// Where the search found it, which breaks ties.
    std::size_t order = 0;

    const std::string& name() const { return result ? result->displayName() : card->name; }
    const std::string& value() const { return result ? result->value().address : address; }
};

KqAddressType addressType(WqProperty property)
{
    return property == WqProperty::Phone ? KqAddressType::Phone : KqAddressType::Email;
}

class Search {
public:
    /// The taken addresses are the comparable forms of those chosen already.
    Search(std::string_view text, const KqAutocompleteFetchContext& context, std::set<std::string> taken)
        : _text(folded(trimWhiteSpace(text)))
        , _words(componentsSeparatedBy(_text, " "))
        , _properties{WqProperty::Email}
        , _taken(std::move(taken))
    {
        for (const auto& word : _words)
            _wordStarts.push_back({" " + word, "-" + word});
        if (_text.find_first_not_of("0123456789+()-./ ") == _text.npos)
            _digits = UxPhoneNumbers::normalized(_text);
        if (context.includesPhoneNumbers)
            _properties.push_back(WqProperty::Phone);
    }

    static std::set<std::string> comparableAddressesOf(const std::vector<std::string>& addresses)
    {
        std::set<std::string> comparable;
        for (const auto& address : addresses) {
            const bool isEmail = address.find('@') != address.npos;
            comparable.insert(comparableAddress(address, isEmail ? WqProperty::Email : WqProperty::Phone));
        }
        return comparable;
    }

    const std::string& text() const { return _text; }

    /// The cards that the text may match: all of them for digits, which match anywhere in a phone number, else
    /// those with a word or an address that begins like the text.
    std::vector<Ref<const WqCompletionCard>> cardsToLookThrough(const WqDivivuvOdor& book) const
    {
        if (_text.empty())
            return {};
        const auto lookedUp = _text.substr(0, _text.find_first_of(" -"));
        return _digits.size() >= fewestDigits || lookedUp.empty()
            ? book.completionCards()
            : book.completionCardsWithWordOrAddressBeginningWith(lookedUp);
    }

    /// Each result of the cards and the book's groups, in their order.
    std::vector<Candidate> candidatesAmong(
        const std::vector<Ref<const WqCompletionCard>>& cards, const WqDivivuvOdor& book) &&
    {
        if (_text.empty())
            return {};
        for (const auto& card : cards)
            _consider(card);
        for (const auto& group : book.groups())
            _consider(*group);
        return std::move(_candidates);
    }

    /// Those of the cards looked through that the text matched, whether or not their addresses were taken.
    std::vector<Ref<const WqCompletionCard>>& matchedCards() { return _matchedCards; }

private:
    static constexpr std::size_t fewestDigits = 3;

    Match _matchOfName(std::string_view name) const { return _matchOfFoldedName(folded(name)); }

    Match _matchOfFoldedName(std::string_view text) const
    {
        if (text.starts_with(_text))
            return Match::Start;
        for (std::size_t index = 0; index < _words.size(); ++index) {
            const auto& [afterSpace, afterHyphen] = _wordStarts[index];
            if (!text.starts_with(_words[index]) && text.find(afterSpace) == text.npos
                && text.find(afterHyphen) == text.npos)
                return Match::None;
        }
        return Match::Words;
    }

    Match _matchOfPhoneNumber(std::string_view number) const
    {
        if (_digits.size() < fewestDigits)
            return Match::None;
        return UxPhoneNumbers::normalized(number).find(_digits) != std::string::npos ? Match::Words : Match::None;
    }

    void _consider(const Ref<const WqCompletionCard>& card)
    {
        const auto nameMatch = _matchOfFoldedName(card->foldedName);
        bool matched = nameMatch != Match::None;
        for (std::size_t index = 0; index < card->emails.size(); ++index) {
            const auto match =
                std::min(nameMatch, card->foldedEmails[index].starts_with(_text) ? Match::Start : Match::None);
            matched = matched || match != Match::None;
            if (match != Match::None && _taken.insert(card->comparableEmails[index]).second)
                _candidates.push_back({nullptr, card, card->emails[index], WqProperty::Email, match});
        }
        if (std::ranges::find(_properties, WqProperty::Phone) != _properties.end()) {
            const auto& values = card->person->valueForProperty(WqProperty::Phone);
            auto numbers = values.values();
            std::ranges::stable_partition(numbers, [&](auto& value) { return value == values.valueForIdentifier({}); });
            for (const auto& number : numbers) {
                const auto match = std::min(nameMatch, _matchOfPhoneNumber(number));
                matched = matched || match != Match::None;
                if (match != Match::None && _taken.insert(comparableAddress(number, WqProperty::Phone)).second)
                    _candidates.push_back({nullptr, card, number, WqProperty::Phone, match});
            }
        }
        if (matched)
            _matchedCards.push_back(card);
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
            _candidates.push_back({make<Result>(group.name(), std::move(members)), nullptr, {}, {}, match});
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
    /// Each word after a space and after a hyphen, as it begins a later word of a name.
    std::vector<std::pair<std::string, std::string>> _wordStarts;
    std::string _digits;
    std::vector<WqProperty> _properties;
    std::set<std::string> _taken;
    std::vector<Candidate> _candidates;
    std::vector<Ref<const WqCompletionCard>> _matchedCards;
};

/// Whatever matches a text also matches each of its beginnings, unless digits make phone numbers match anywhere.
bool narrowsDown(std::string_view earlier, std::string_view text)
{
    return !earlier.empty() && text.starts_with(earlier) && text.find_first_of("0123456789") == text.npos;
}

Ref<Result> resultOf(const Candidate& candidate)
{
    if (candidate.result)
        return candidate.result;
    return make<Result>(candidate.card->name,
        KqAutocompleteResultValue{candidate.address, addressType(candidate.property)},
        KqAutocompleteResultType::Contact, candidate.card->person->uniqueId());
}

}

void KqAutocompleteStore::init(Ref<WqDivivuvOdor> book)
{
    _book = std::move(book);
}

/// A search kept for the next ones: typing on narrows its matches down, and going back, or typing the same again,
/// finds its results again.
struct KqAutocompleteStore::Searched {
    std::string text;
    std::shared_ptr<const void> reading;
    /// Which of the lists of addresses chosen already it was made for.
    unsigned addressesChosen = 0;
    bool includesPhoneNumbers = true;
    unsigned choices = 0;
    std::vector<Ref<const WqCompletionCard>> matchedCards;
    std::vector<Ref<KqAutocompleteResult>> results;

    bool isFor(const Searched& other) const
    {
        return reading == other.reading && addressesChosen == other.addressesChosen
            && includesPhoneNumbers == other.includesPhoneNumbers && choices == other.choices;
    }
};

KqAutocompleteStore::KqAutocompleteStore() = default;
KqAutocompleteStore::~KqAutocompleteStore() = default;

std::vector<Ref<KqAutocompleteResult>> KqAutocompleteStore::resultsForSearchString(
    std::string_view text, const KqAutocompleteFetchContext& context) const
{
    const auto& book = *(_book ? _book : WqDivivuvOdor::sharedWqbook());
    Searched searched{folded(trimWhiteSpace(text)), book.reading(), 0, context.includesPhoneNumbers};
    std::set<std::string> taken;
    std::optional<std::vector<Ref<const WqCompletionCard>>> narrowed;
    {
        const std::lock_guard lock(_mutex);
        // The addresses chosen already are the same from key to key.
        if (context.otherAddressesAlreadyChosen != _addressesChosenAlready) {
            _addressesChosenAlready = context.otherAddressesAlreadyChosen;
            _takenAlready = Search::comparableAddressesOf(_addressesChosenAlready);
            ++_addressesChosenGeneration;
        }
        searched.addressesChosen = _addressesChosenGeneration;
        searched.choices = _choicesMade;
        std::erase_if(_searched, [&](const Searched& earlier) { return !earlier.isFor(searched); });
        for (const auto& earlier : _searched) {
            if (earlier.text == searched.text)
                return earlier.results;
            if (narrowsDown(earlier.text, searched.text)
                && (!narrowed || earlier.matchedCards.size() < narrowed->size()))
                narrowed = earlier.matchedCards;
        }
        taken = _takenAlready;
    }
    Search search(text, context, std::move(taken));

    auto cards = search.cardsToLookThrough(book);
    if (narrowed && narrowed->size() < cards.size())
        cards = std::move(*narrowed);
    auto candidates = std::move(search).candidatesAmong(cards, book);
    searched.matchedCards = std::move(search.matchedCards());
    {
        const std::lock_guard lock(_mutex);
        for (std::size_t index = 0; index < candidates.size(); ++index) {
            auto& candidate = candidates[index];
            candidate.order = index;
            if (!_choices.empty())
                candidate.timesChosen = _timesChosen(candidate.name(), candidate.value());
        }
    }
    // A short prefix finds thousands, of which only the first few are wanted: those are sorted, the others not.
    const auto count = std::min(candidates.size(), maximumResults);
    std::ranges::partial_sort(candidates, candidates.begin() + static_cast<std::ptrdiff_t>(count),
        [](const Candidate& a, const Candidate& b) {
            if (a.timesChosen != b.timesChosen)
                return a.timesChosen > b.timesChosen;
            if (a.match != b.match)
                return a.match < b.match;
            const auto byName = localizedStandardCompare(a.name(), b.name());
            return byName != 0 ? byName < 0 : a.order < b.order;
        });

    std::vector<Ref<Result>> results;
    for (std::size_t index = 0; index < count; ++index)
        results.push_back(resultOf(candidates[index]));
    searched.results = results;
    const std::lock_guard lock(_mutex);
    if (!searched.text.empty() && searched.choices == _choicesMade) {
        // The beginnings of what is typed, and what was typed and taken back a moment ago.
        constexpr std::size_t searchesKept = 12;
        if (_searched.size() >= searchesKept)
            _searched.erase(_searched.begin());
        _searched.push_back(std::move(searched));
    }
    return results;
}

void KqAutocompleteStore::userSelectedResult(const Ref<KqAutocompleteResult>& result)
{
    const std::lock_guard lock(_mutex);
    if (result)
        ++_choices[{result->displayName(), result->value().address}];
    ++_choicesMade;
}

int KqAutocompleteStore::_timesChosen(const std::string& name, const std::string& address) const
{
    const auto entry = _choices.find({name, address});
    return entry == _choices.end() ? 0 : entry->second;
}

}
