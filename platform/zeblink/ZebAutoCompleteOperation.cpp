/*
 * Finds people, groups, rooms and resources that match typed text. A search first ends the one
 * before it, then collects matches from the address book and the recent contacts and returns them
 * at once. If a directory is to be asked too, its records arrive later on the main queue, join the
 * same list, and the delegate is told. A generation number ties each answer and timeout to its
 * search, so that late ones are ignored. All results pass through one filter that drops duplicates
 * and unwanted addresses, so the earlier source wins.
 */
#include "zeblink/ZebAutoCompleteOperation.h"

#include "basework/UxPhoneNumbers.h"
#include "basework/UxQueue.h"
#include "basework/UxString.h"
#include "contacts/HjRecentContactsLibrary.h"
#include "contacts/WqDivivuvOdor.h"
#include "pendra/PnParticipant.h"
#include "pendra/PnSource.h"
#include "zebcore/ZebAddresses.h"
#include "zeblink/ZebAgentLink.h"

#include <set>

namespace dayloom {
namespace {

using Result = KqAutocompleteResult;

/// A phone number is the same however it is written: "+1 (202) 555-0143" is "+12025550143".
std::string comparable(const KqAutocompleteResultValue& value)
{
    // Mail addresses are compared without a mailto prefix, surrounding space or case.
    return value.addressType == KqAddressType::Phone ? UxPhoneNumbers::normalized(stringRemovingTel(value.address))
                                                     : lowercased(trimWhiteSpace(stringRemovingMailto(value.address)));
}

/// A member's "mailto:" or "tel:" address as a completion value; none for another kind of address.
std::optional<KqAutocompleteResultValue> valueOfAddress(std::string_view address)
{
    // The telephone prefix is tested first; what remains counts as mail only if it looks like an
    // address, so other kinds of URI give nothing.
    if (hasTel(address))
        return KqAutocompleteResultValue{stringRemovingTel(address), KqAddressType::Phone};
    const auto mail = stringRemovingMailto(address);
    if (resemblesEmailAddress(mail))
        return KqAutocompleteResultValue{mail, KqAddressType::Email};
    return std::nullopt;
}

}

// What one operation knows. The taken addresses and results belong to the current search, while
// the ignored addresses, the store and the delegate outlast it.
struct ZebAutoCompleteOperation::State {
    // Weak, so that the operation does not keep its delegate alive.
    Weak<ZebAutoCompleteDelegate> delegate;
    Ref<WqDivivuvOdor> book;
    /// Kept from search to search, which lets each go on from the last.
    Ref<KqAutocompleteStore> store;
    // None until the first search; an empty string means a search for empty text.
    std::optional<std::string> lastSearchString;
    ZebAutoCompleteSearchRequest request;
    std::vector<Ref<Result>> results;
    std::set<std::string> takenAddresses;
    // In compared form, like the taken ones. A change affects only results added afterwards, not
    // those already in the list.
    std::set<std::string> ignoredAddresses;
    /// The addresses the search was told are chosen already, as given and as compared; the same from key to key.
    std::vector<std::string> chosenAddresses;
    std::set<std::string> comparableChosenAddresses;
    bool includesPhoneNumbers = true;
    bool isRunning = false;
    // Raised whenever a search is cancelled or a directory is asked, so a callback holding an
    // older number knows it is out of date.
    unsigned generation = 0;
    UxHandle timeout;

    /// Adds the result unless its address is taken, ignored or a phone number that is not wanted.
    void add(Ref<Result> result)
    {
        // Groups have no address, so they are told apart by name without regard to case. The
        // prefix keeps such a name from colliding with an address. Emptiness is tested first, so a
        // group without members does not take the name from a later one that has some.
        if (result->resultType() == KqAutocompleteResultType::Group) {
            if (result->members().empty()
                || !takenAddresses.insert("group:" + lowercased(result->displayName())).second)
                return;
        } else {
            if (result->value().addressType == KqAddressType::Phone && !includesPhoneNumbers)
                return;
            // The insertion comes last in the condition, so an address is marked as taken only
            // when its result really enters the list.
            const auto address = comparable(result->value());
            if (address.empty() || ignoredAddresses.contains(address) || comparableChosenAddresses.contains(address)
                || !takenAddresses.insert(address).second)
                return;
        }
        results.push_back(std::move(result));
    }

    Ref<ZebAutoCompleteDelegate> currentDelegate() const { return delegate.lock(); }
};

ZebAutoCompleteOperation::ZebAutoCompleteOperation()
    : _state(std::make_unique<State>())
{
}

ZebAutoCompleteOperation::~ZebAutoCompleteOperation() = default;

void ZebAutoCompleteOperation::init(Weak<ZebAutoCompleteDelegate> delegate)
{
    _state->delegate = std::move(delegate);
}

void ZebAutoCompleteOperation::setWqbook(Ref<WqDivivuvOdor> book)
{
    _state->book = std::move(book);
    // The store was made for the earlier book, so it is dropped and made again at the next use.
    _state->store = nullptr;
}

const Ref<KqAutocompleteStore>& ZebAutoCompleteOperation::autocompleteStore()
{
    if (!_state->store)
        _state->store = make<KqAutocompleteStore>(_state->book);
    return _state->store;
}

std::vector<Ref<KqAutocompleteResult>> ZebAutoCompleteOperation::searchForPeopleMatchingString(
    std::string_view text, const KqAutocompleteFetchContext& context, const Ref<PnSource>& source)
{
    using enum ZebAutoCompleteSearch;
    const auto account = source ? std::optional(source->sourceIdentifier()) : std::nullopt;
    return searchFor(text, account, People | Groups | Resources | Rooms | Recents | Server, context, source);
}

std::vector<Ref<KqAutocompleteResult>> ZebAutoCompleteOperation::searchForRoomsMatchingString(
    std::string_view text, const Ref<PnSource>& source)
{
    using enum ZebAutoCompleteSearch;
    const auto account = source ? std::optional(source->sourceIdentifier()) : std::nullopt;
    // With neither people, groups nor recents asked for, the book and the recents are skipped. The
    // returned list is therefore empty, and rooms reach the caller through the delegate.
    return searchFor(text, account, Rooms | Server, {}, source);
}

std::vector<Ref<KqAutocompleteResult>> ZebAutoCompleteOperation::searchFor(std::string_view text,
    const std::optional<std::string>& accountIdentifier, ZebAutoCompleteSearch kinds,
    const KqAutocompleteFetchContext& context, const Ref<PnSource>& source)
{
    using enum ZebAutoCompleteSearch;
    // Must come before the state is overwritten: the delegate may hear here that the old search
    // ended, and still finds that search's text and results.
    cancelSearch();
    auto& state = *_state;
    state.lastSearchString = std::string(text);
    state.request = {std::string(text), kinds, accountIdentifier, context};
    state.results.clear();
    state.takenAddresses.clear();
    // Phone numbers need the consent of both the caller and the source; without a source the
    // caller alone decides.
    state.includesPhoneNumbers = context.includesPhoneNumbers && (!source || source->supportsPhoneNumbers());
    // While someone types, this list stays the same from key to key, so it is normalized again
    // only when it changes. An address of no known kind is compared as mail, so that it still
    // counts.
    if (context.otherAddressesAlreadyChosen != state.chosenAddresses) {
        state.chosenAddresses = context.otherAddressesAlreadyChosen;
        state.comparableChosenAddresses.clear();
        for (const auto& address : state.chosenAddresses)
            state.comparableChosenAddresses.insert(
                comparable(valueOfAddress(address).value_or(KqAutocompleteResultValue{address, KqAddressType::Email})));
    }

    if (has(kinds, People | Groups)) {
        // The stored request keeps the caller's context as given; only this copy carries the
        // narrowed phone setting.
        auto bookContext = context;
        bookContext.includesPhoneNumbers = state.includesPhoneNumbers;
        for (auto& result : autocompleteStore()->resultsForSearchString(text, bookContext)) {
            // The book returns people and groups together, so each result is checked again against
            // the kinds asked for.
            const bool isGroup = result->resultType() == KqAutocompleteResultType::Group;
            if (has(kinds, isGroup ? Groups : People))
                state.add(std::move(result));
        }
    }
    // Runs after the book, so a contact's entry wins over a recent one with the same address.
    if (has(kinds, Recents)) {
        const auto query = HjSearchQuery::searchQueryForSearchTerm(
            text, {HjAddressKind::Email, HjAddressKind::PhoneNumber}, std::nullopt, HjRecentsDomainCalendar);
        for (const auto& recent : HjRecentContactsLibrary::defaultInstance()->recentsMatching(query)) {
            const auto type = recent.kind == HjAddressKind::PhoneNumber ? KqAddressType::Phone : KqAddressType::Email;
            // A recent without a name is shown by its address.
            const auto name = recent.displayName.empty() ? recent.address : recent.displayName;
            state.add(make<Result>(name, KqAutocompleteResultValue{recent.address, type}));
        }
    }

    const auto directory = ZebAgentLink::agent()->directory();
    std::set<ZebDirectoryRecordKind> wanted;
    if (has(kinds, People))
        wanted.insert(ZebDirectoryRecordKind::Individual);
    if (has(kinds, Groups))
        wanted.insert(ZebDirectoryRecordKind::Group);
    if (has(kinds, Rooms))
        wanted.insert(ZebDirectoryRecordKind::Location);
    if (has(kinds, Resources))
        wanted.insert(ZebDirectoryRecordKind::Device);
    // Nothing is pending in this case: the returned list is final, and the delegate hears nothing
    // of this search.
    if (!has(kinds, Server) || !directory || wanted.empty())
        return state.results;

    // Set before the directory is asked, since both the answer and the timeout are ignored unless
    // a search is running.
    state.isRunning = true;
    // Cancelling has already raised the number once. A first search thus goes from 0 to 1 to 2 and
    // the next one to 4, so an answer carrying 2 no longer matches.
    const auto generation = ++state.generation;
    // A directory that stays silent must not leave the search running: after the wait, the
    // delegate is told to use what has been found so far.
    state.timeout = UxQueue::main().after(secondsDirectoryIsAwaited, weakly(this, [this, generation] {
        if (generation == _state->generation && _state->isRunning)
            _finish(true);
    }));
    // Holds the operation weakly, so a pending request does not keep it alive. The answer may come
    // on another thread, so the state is touched only after the move to the main queue.
    auto reply = [self = weak_from_this(), generation](std::optional<std::vector<ZebDirectoryRecord>> records) {
        UxQueue::main().async([self, generation, records = std::move(records)] {
            if (const auto operation = std::static_pointer_cast<ZebAutoCompleteOperation>(self.lock()))
                operation->_directoryAnswered(generation, records);
        });
    };
    if (const auto delegate = state.currentDelegate())
        delegate->didBeginNetworkActivity(*this);
    directory->searchRecords({std::string(text), std::move(wanted), KqAutocompleteStore::maximumResults}, reply);
    // These are the local matches; the directory's are added to the stored list later, not to this
    // copy.
    return state.results;
}

void ZebAutoCompleteOperation::cancelSearch()
{
    // Raised even when nothing is running, which costs nothing and keeps an old callback from ever
    // matching.
    ++_state->generation;
    // The delegate hears that the activity ended, but not that there are new results.
    if (_state->isRunning)
        _finish(false);
}

void ZebAutoCompleteOperation::setIgnoredParticipants(std::vector<Ref<PnParticipant>> participants)
{
    // Replaces the whole set, including addresses given through the other setter.
    _state->ignoredAddresses.clear();
    for (const auto& participant : participants) {
        if (!participant)
            continue;
        // A participant may have both a mail address and a phone number, and then both are
        // ignored.
        if (const auto mail = participant->emailAddress())
            _state->ignoredAddresses.insert(comparable({*mail, KqAddressType::Email}));
        if (const auto phone = participant->phoneNumber())
            _state->ignoredAddresses.insert(comparable({*phone, KqAddressType::Phone}));
    }
}

void ZebAutoCompleteOperation::setIgnoredAddresses(const std::vector<std::string>& addresses)
{
    _state->ignoredAddresses.clear();
    for (const auto& address : addresses) {
        // Matters only for an address that is neither a telephone URI nor like mail: a bare number
        // is then compared as a phone number and the rest as mail.
        const auto type = isPhoneNumber(address) ? KqAddressType::Phone : KqAddressType::Email;
        _state->ignoredAddresses.insert(
            comparable(valueOfAddress(address).value_or(KqAutocompleteResultValue{address, type})));
    }
}

const std::optional<std::string>& ZebAutoCompleteOperation::lastSearchString() const
{
    return _state->lastSearchString;
}

const std::vector<Ref<KqAutocompleteResult>>& ZebAutoCompleteOperation::kqResults() const
{
    // A reference to the live list: a new search empties it and a directory answer extends it, so
    // copy it to keep it.
    return _state->results;
}

const std::vector<Ref<KqAutocompleteResult>>& ZebAutoCompleteOperation::allResults() const
{
    return _state->results;
}

bool ZebAutoCompleteOperation::isRunning() const
{
    return _state->isRunning;
}

const ZebAutoCompleteSearchRequest& ZebAutoCompleteOperation::autocompletionSearchRequest() const
{
    return _state->request;
}

void ZebAutoCompleteOperation::_directoryAnswered(
    unsigned generation, const std::optional<std::vector<ZebDirectoryRecord>>& records)
{
    auto& state = *_state;
    // The number alone is not enough: after a timeout it still matches, but the search is over and
    // the late answer must not change the list.
    if (generation != state.generation || !state.isRunning)
        return;
    // No records means the directory failed. It is treated as an empty answer, so the search still
    // ends and the local results are reported.
    for (const auto& record : records.value_or(std::vector<ZebDirectoryRecord>())) {
        switch (record.kind) {
        case ZebDirectoryRecordKind::Individual:
            // Each address becomes a result of its own: a person with two mail addresses and one
            // phone number gives up to three.
            for (const auto& address : record.emailAddresses)
                state.add(make<Result>(record.displayName, KqAutocompleteResultValue{address, KqAddressType::Email}));
            for (const auto& number : record.phoneNumbers)
                state.add(make<Result>(record.displayName, KqAutocompleteResultValue{number, KqAddressType::Phone}));
            break;
        case ZebDirectoryRecordKind::Group: {
            std::vector<Ref<Result>> members;
            for (const auto& member : record.expandedMembers) {
                const auto value = valueOfAddress(member.preferredCUAddress);
                // The filter looks at a group's name and whether it has members, not at their
                // addresses, so unwanted phone members have to be left out here.
                if (value && (value->addressType == KqAddressType::Email || state.includesPhoneNumbers))
                    members.push_back(
                        make<Result>(member.displayName.empty() ? value->address : member.displayName, *value));
            }
            // If no member was usable, the list is empty and the filter drops the group.
            state.add(make<Result>(record.displayName, std::move(members)));
            break;
        }
        case ZebDirectoryRecordKind::Location:
        case ZebDirectoryRecordKind::Device:
            // A room or device is one thing to book, so only its first address is used; without
            // one there is nothing to identify it by.
            if (!record.emailAddresses.empty())
                state.add(make<Result>(record.displayName,
                    KqAutocompleteResultValue{record.emailAddresses.front(), KqAddressType::Email},
                    KqAutocompleteResultType::Resource));
            break;
        }
    }
    _finish(true);
}

void ZebAutoCompleteOperation::_finish(bool reportsResults)
{
    // Cleared before the delegate is called, so that a delegate starting a new search from its
    // callback does not end this one a second time.
    _state->isRunning = false;
    _state->timeout = {};
    // The strong reference keeps the delegate alive across both calls.
    const auto delegate = _state->currentDelegate();
    if (!delegate)
        return;
    // Sent for cancelled, timed-out and answered searches alike; only the last two also report
    // results.
    delegate->didFinishNetworkActivity(*this);
    if (reportsResults)
        delegate->updatedAutoComplete(*this);
}

}
