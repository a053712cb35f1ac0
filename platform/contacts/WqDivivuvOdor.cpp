/*
 * Reads a folder of vCard files into one snapshot of people, groups and lookup tables, and answers
 * queries from it. Queries get the snapshot through `_contents`, which builds a new one when the
 * folder's time has changed or could not be relied on. People added in memory wait in a list that
 * goes into each snapshot after the files, until saving turns them into files of their own. The
 * mutex guards the cached snapshot and that list; a snapshot's search indexes are made later, on
 * first need, each under its own once flag.
 */
#include "contacts/WqDivivuvOdor.h"

#include "basework/UxFiles.h"
#include "basework/UxSharedSetting.h"
#include "basework/UxString.h"
#include "basework/UxStringComparison.h"
#include "basework/UxUUID.h"
#include "basework/UxUserDefaults.h"
#include "contacts/WqPersonPrivate.h"
#include "zebcore/ZebAddresses.h"

#include <filesystem>
#include <set>
#include <unordered_map>

namespace dayloom {
namespace {

namespace fs = std::filesystem;

/// File systems count time in steps, so a folder read this soon after a change may change again unnoticed.
constexpr auto timeStampStep = std::chrono::milliseconds(50);

auto& chosenBook()
{
    // Allocated and never deleted, so that it can still be used while other static objects are
    // destroyed at exit.
    static auto& setting = *new UxSharedSetting<Ref<WqDivivuvOdor>>(nullptr);
    return setting;
}

/// The user's own card of each book, by the book's folder, so that a book moved elsewhere forgets it.
constexpr std::string_view meCardsKey = "MeCards";

UxUserDefaults addressBookDefaults()
{
    return UxUserDefaults("com.vorlent.dayloom.contacts");
}

fs::file_time_type timeOfLastChange(const std::string& folder)
{
    // A folder that cannot be read gives the smallest possible time. It compares equal on each
    // call, so the book of a missing folder stays cached until the folder appears.
    std::error_code ignored;
    return fs::last_write_time(folder, ignored);
}

bool isJustNow(fs::file_time_type time)
{
    // A change 20 ms ago counts as just now, one 80 ms ago does not. The upper bound keeps a time
    // far in the future from counting as recent.
    const auto now = fs::file_time_type::clock::now();
    return time > now - timeStampStep && time < now + timeStampStep;
}

std::set<fs::path> cardFilesIn(const std::string& folder)
{
    // Directory iteration has no set order; the sorted set gives the book the same order at each
    // reading. An error ends the walk and keeps the files found so far.
    std::set<fs::path> files;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        if (lowercased(entry->path().extension().native()) == ".vcf")
            files.insert(entry->path());
    }
    return files;
}

}

// One reading of the folder. It is shared as const between threads, so what changes after
// construction is limited to the mutable indexes, and those are filled under `std::call_once`.
struct WqDivivuvOdor::Contents {
    Contents(const std::string& folder, const std::vector<Ref<WqPerson>>& unsaved)
        : stamp(timeOfLastChange(folder))
        , isStampReliable(!isJustNow(stamp))
    {
        // Groups wait until all people are in, because a member's card may stand in a later file
        // or be unsaved.
        std::vector<std::pair<vcard::Card, std::string>> groupCards;
        for (const auto& file : cardFilesIn(folder)) {
            int position = 0;
            for (auto& card : vcard::parse(contentsOfFile(file).value_or(""))) {
                // Two cards without a UID in "team.vcf" become "team-1" and "team-2". Each card
                // advances the count, groups and empty ones included, so the number is the card's
                // place in the file. `glancerURL` takes this form apart again, so the two must
                // change together.
                auto fallbackId = addingPercentEncoding(file.stem().native()) + '-' + std::to_string(++position);
                if (isGroupCard(card))
                    groupCards.emplace_back(std::move(card), std::move(fallbackId));
                else if (!card.empty())
                    addPerson(personFromCard(card, fallbackId));
            }
        }
        for (const auto& person : unsaved)
            addPerson(person);
        for (const auto& [card, fallbackId] : groupCards)
            addGroup(card, fallbackId);
    }

    void addPerson(const Ref<WqPerson>& person)
    {
        // The first record with an identifier wins. A later one is left out of the list and the
        // address table as well, and since files are added before unsaved people, a saved card has
        // precedence.
        if (!records.emplace(person->uniqueId(), person).second)
            return;
        people.push_back(person);
        for (const auto property : {WqProperty::Email, WqProperty::Phone, WqProperty::CalendarURIs}) {
            for (const auto& entry : person->valueForProperty(property).entries()) {
                auto& owners = peopleByAddress[{property, comparableAddress(entry.value, property)}];
                // A person's entries for one property are added in a row, so looking at the last
                // owner is enough to keep someone with the same address twice from being listed
                // twice.
                if (owners.empty() || owners.back() != person)
                    owners.push_back(person);
            }
        }
    }

    void addGroup(const vcard::Card& card, const std::string& fallbackId)
    {
        const auto uniqueId = uniqueIdFromUID(textOfProperty(card, "UID"));
        const auto group = make<WqGroup>(uniqueId.empty() ? fallbackId : uniqueId);
        group->setName(textOfProperty(card, "FN"));
        for (const auto& property : card) {
            if (property.name == "MEMBER")
                addMember(*group, property.text());
        }
        // People and groups share one space of identifiers, so a group whose identifier is taken
        // is dropped.
        if (records.emplace(group->uniqueId(), group).second)
            groups.push_back(group);
    }

    /// A member is named by a card's identifier, or by an address, which need not be on any card.
    void addMember(WqGroup& group, const std::string& reference) const
    {
        if (!hasMailto(reference) && !hasTel(reference)) {
            // An unknown identifier gives null, which `WqGroup::addMember` ignores.
            group.addMember(as<WqPerson>(record(uniqueIdFromUID(reference))));
            return;
        }
        const auto property = hasTel(reference) ? WqProperty::Phone : WqProperty::Email;
        const auto address = stringRemovingTel(stringRemovingMailto(reference));
        const auto owners = peopleWith(address, property);
        // The first owner in the book's order stands for the address. Where there is none, a
        // person is made up with the address as name; they belong to the group but are not entered
        // among the book's people.
        const auto person = !owners.empty()
            ? owners.front()
            : personFromCard({{"FN", {address}}, {hasTel(reference) ? "TEL" : "EMAIL", {address}}});
        // Recording which value named the member lets the group reach them there, even if their
        // card lists others.
        if (const auto identifier = person->identifierOfValue(address, property)) {
            group.addMember(person);
            group.setDistributionIdentifier(*identifier, property, person);
        }
    }

    Ref<WqRecord> record(const std::string& uniqueId) const
    {
        const auto entry = records.find(uniqueId);
        return entry == records.end() ? nullptr : entry->second;
    }

    std::vector<Ref<WqPerson>> peopleWith(std::string_view value, WqProperty property) const
    {
        const auto entry = peopleByAddress.find({property, comparableAddress(value, property)});
        // Values that `comparableAddress` reduces to nothing share the empty key, so without this
        // check an empty query would match unrelated people.
        if (entry == peopleByAddress.end() || entry->first.second.empty())
            return {};
        return entry->second;
    }

    /// The folded words of each name, split at spaces and hyphens, and each folded e-mail address, sorted, with the
    /// positions of their people.
    const std::vector<std::pair<std::string, std::size_t>>& completionIndex() const
    {
        // For the folded name "anna-maria smith" at position 3 this adds "anna", "maria" and
        // "smith", each with 3. The final sort brings entries with a common prefix together, which
        // the binary search relies on.
        std::call_once(completionIndexOnce, [&] {
            for (std::size_t position = 0; position < people.size(); ++position) {
                const auto& card = *cards.emplace_back(makeCard(people[position]));
                const auto& name = card.foldedName;
                for (std::size_t start = 0; start < name.size();) {
                    // `find_first_of` gives npos for the last word; the minimum turns that into
                    // the end of the name. Doubled separators give an empty word, which is
                    // skipped.
                    const auto end = std::min(name.find_first_of(" -", start), name.size());
                    if (end > start)
                        completion.emplace_back(name.substr(start, end - start), position);
                    start = end + 1;
                }
                for (const auto& address : card.foldedEmails)
                    completion.emplace_back(address, position);
            }
            std::ranges::sort(completion);
        });
        return completion;
    }

    static Ref<const WqCompletionCard> makeCard(const Ref<WqPerson>& person)
    {
        auto card = std::make_shared<WqCompletionCard>();
        card->person = person;
        card->name = person->realCompositeName();
        card->foldedName = folded(card->name);
        const auto& values = person->valueForProperty(WqProperty::Email);
        card->emails = values.values();
        // Asked without an identifier, the values name their primary one, or the first if none is
        // marked. It moves to the front and the others keep their order.
        std::ranges::stable_partition(
            card->emails, [&](const auto& value) { return value == values.valueForIdentifier({}); });
        for (const auto& address : card->emails) {
            card->foldedEmails.push_back(folded(address));
            card->comparableEmails.push_back(comparableAddress(address, WqProperty::Email));
        }
        return card;
    }

    const WqSearchElement::Index& searchIndex() const
    {
        std::call_once(indexOnce, [&] { index = std::make_unique<WqSearchElement::Index>(people); });
        return *index;
    }

    // Initialised before the constructor's body reads any file, so a change made during the
    // reading shows as a different time at the next query. It must stay declared ahead of
    // `isStampReliable`, which is computed from it.
    const fs::file_time_type stamp;
    const bool isStampReliable;
    std::vector<Ref<WqPerson>> people;
    std::vector<Ref<WqGroup>> groups;
    std::unordered_map<std::string, Ref<WqRecord>> records;
    std::map<std::pair<WqProperty, std::string>, std::vector<Ref<WqPerson>>> peopleByAddress;
    mutable std::once_flag indexOnce;
    mutable std::unique_ptr<WqSearchElement::Index> index;
    mutable std::once_flag completionIndexOnce;
    mutable std::vector<std::pair<std::string, std::size_t>> completion;
    /// One for each person, in the same order.
    mutable std::vector<Ref<const WqCompletionCard>> cards;
};

WqDivivuvOdor::WqDivivuvOdor() = default;

WqDivivuvOdor::~WqDivivuvOdor() = default;

void WqDivivuvOdor::init(std::string folder)
{
    _folder = std::move(folder);
}

Ref<WqDivivuvOdor> WqDivivuvOdor::sharedWqbook()
{
    if (auto book = chosenBook().get())
        return book;
    static const auto& standardBook = *new auto(make<WqDivivuvOdor>(UxDataFolder() + "/contacts"));
    return standardBook;
}

void WqDivivuvOdor::setSharedWqbook(Ref<WqDivivuvOdor> book)
{
    chosenBook().set(book);
}

std::vector<Ref<WqPerson>> WqDivivuvOdor::people() const
{
    return _contents()->people;
}

std::vector<Ref<WqGroup>> WqDivivuvOdor::groups() const
{
    return _contents()->groups;
}

Ref<WqRecord> WqDivivuvOdor::recordForUniqueId(const std::string& uniqueId) const
{
    return _contents()->record(uniqueId);
}

std::vector<Ref<WqPerson>> WqDivivuvOdor::peopleWithValue(std::string_view value, WqProperty property) const
{
    return _contents()->peopleWith(value, property);
}

std::vector<Ref<WqPerson>> WqDivivuvOdor::recordsMatchingSearchElement(const WqSearchElement& element) const
{
    // Holding the snapshot keeps its people and index alive and in step, even if another thread
    // causes a new reading meanwhile.
    const auto contents = _contents();
    std::vector<Ref<WqPerson>> found;
    const auto consider = [&](std::size_t position) {
        if (element.matchesRecord(*contents->people[position]))
            found.push_back(contents->people[position]);
    };
    // The index only narrows the choice, so each candidate is still tested; an element that offers
    // no candidates is tested against everyone.
    if (const auto candidates = element.candidates(contents->searchIndex()))
        std::ranges::for_each(*candidates, consider);
    else
        for (std::size_t position = 0; position < contents->people.size(); ++position)
            consider(position);
    return found;
}

std::vector<Ref<WqPerson>> WqDivivuvOdor::peopleWithWordOrAddressBeginningWith(std::string_view foldedPrefix) const
{
    std::vector<Ref<WqPerson>> found;
    for (const auto& card : completionCardsWithWordOrAddressBeginningWith(foldedPrefix))
        found.push_back(card->person);
    return found;
}

std::vector<Ref<const WqCompletionCard>> WqDivivuvOdor::completionCardsWithWordOrAddressBeginningWith(
    std::string_view foldedPrefix) const
{
    const auto contents = _contents();
    const auto& index = contents->completionIndex();
    std::vector<std::size_t> positions;
    const auto begins = [&](const auto& entry) { return entry.first.starts_with(foldedPrefix); };
    // Entries that begin with the prefix form one run in the sorted index. For "an" it starts at
    // the first entry not below "an" and stops at the first that begins otherwise, such as "bob".
    for (auto entry = std::ranges::lower_bound(
             index, foldedPrefix, {}, [](const auto& entry) -> std::string_view { return entry.first; });
         entry != index.end() && begins(*entry); ++entry)
        positions.push_back(entry->second);
    // Someone found by both name and address appears twice, and the hits are in alphabetical
    // order. Sorting the positions restores the book's order and puts duplicates side by side for
    // `unique`.
    std::ranges::sort(positions);
    const auto [last, end] = std::ranges::unique(positions);
    positions.erase(last, end);
    std::vector<Ref<const WqCompletionCard>> found;
    for (const auto position : positions)
        found.push_back(contents->cards[position]);
    return found;
}

std::shared_ptr<const void> WqDivivuvOdor::reading() const
{
    return _contents();
}

std::vector<Ref<const WqCompletionCard>> WqDivivuvOdor::completionCards() const
{
    const auto contents = _contents();
    // Called for its effect: the cards are empty until the index has been made.
    contents->completionIndex();
    return contents->cards;
}

Ref<WqPerson> WqDivivuvOdor::me() const
{
    const auto identifier = addressBookDefaults().objectForKey(meCardsKey)[_folder].string();
    return identifier ? as<WqPerson>(recordForUniqueId(*identifier)) : nullptr;
}

bool WqDivivuvOdor::setMe(const Ref<WqPerson>& person)
{
    if (person && !as<WqPerson>(recordForUniqueId(person->uniqueId())))
        return false;
    const auto defaults = addressBookDefaults();
    // The setting holds the choices for all folders in one dictionary, so it is read, changed in
    // one entry and stored whole.
    auto cards = defaults.objectForKey(meCardsKey).dictionary();
    if (person)
        cards[_folder] = person->uniqueId();
    else
        cards.erase(_folder);
    return defaults.setObjectForKey(std::move(cards), meCardsKey);
}

bool WqDivivuvOdor::addRecord(const Ref<WqPerson>& person)
{
    // The lookup locks `_mutex` itself through `_contents`, and `std::mutex` is not recursive, so
    // the lock is taken only afterwards.
    if (!person || recordForUniqueId(person->uniqueId()))
        return false;
    const std::lock_guard lock(_mutex);
    _unsaved.push_back(person);
    // Adding someone in memory leaves the folder's time as it was, so the snapshot has to be
    // dropped by hand.
    _cachedContents.reset();
    return true;
}

bool WqDivivuvOdor::save()
{
    const std::lock_guard lock(_mutex);
    _cachedContents.reset();
    // The identifier may come from a stranger's card, so it has no part in the file's name.
    std::erase_if(_unsaved, [&](const auto& person) {
        // The predicate does the writing: a person whose file was written leaves the list and is
        // read from the folder from then on.
        return writeToFileAtomically(person->vCardRepresentation(), _folder + '/' + UxUUIDString() + ".vcf");
    });
    return _unsaved.empty();
}

std::shared_ptr<const WqDivivuvOdor::Contents> WqDivivuvOdor::_contents() const
{
    const std::lock_guard lock(_mutex);
    // Rebuilds if there is no snapshot, if the last one was read too soon after a change, or if
    // the folder's time differs. Callers must not hold `_mutex`; those who still hold an older
    // snapshot keep it intact.
    if (!_cachedContents || !_cachedContents->isStampReliable || _cachedContents->stamp != timeOfLastChange(_folder))
        _cachedContents = std::make_shared<Contents>(_folder, _unsaved);
    return _cachedContents;
}

}
