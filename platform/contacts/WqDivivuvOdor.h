#pragma once

#include "contacts/WqGroup.h"
#include "contacts/WqSearchElement.h"

#include <mutex>

namespace dayloom {

/// What completion compares of a person, worked out once for each reading of the book.
struct WqCompletionCard {
    Ref<WqPerson> person;
    /// `realCompositeName`, as it is and `folded`.
    std::string name;
    std::string foldedName;
    /// The e-mail addresses, the primary one first; each also `folded`, and as `comparableAddress` leaves it.
    std::vector<std::string> emails;
    std::vector<std::string> foldedEmails;
    std::vector<std::string> comparableEmails;
};

/// An address book kept as a folder of vCard files, as contact synchronisers write them. It is read on first use, and
/// again after a file was added, replaced or removed. Files that are there are never rewritten. Safe on any thread.
class WqDivivuvOdor : public UxObject {
public:
    WqDivivuvOdor();
    ~WqDivivuvOdor() override;
    void init(std::string folder);

    /// Unless the host has set another, the book in "dayloom/contacts" of the user's data folder.
    static Ref<WqDivivuvOdor> sharedWqbook();
    static void setSharedWqbook(Ref<WqDivivuvOdor> book);

    const std::string& folder() const { return _folder; }

    /// In the order of the files' names, then those that are not saved yet.
    std::vector<Ref<WqPerson>> people() const;
    std::vector<Ref<WqGroup>> groups() const;
    /// Null for an unknown identifier.
    Ref<WqRecord> recordForUniqueId(const std::string& uniqueId) const;
    /// Compares as `WqPerson::identifierOfValue` does.
    std::vector<Ref<WqPerson>> peopleWithValue(std::string_view value, WqProperty property) const;

    /// The people for whom the element holds, in the book's order. Found through an index of the start of every word,
    /// so that a search costs what it finds.
    std::vector<Ref<WqPerson>> recordsMatchingSearchElement(const WqSearchElement& element) const;
    /// The people, in the book's order, a word of whose name (split at spaces and hyphens) or one of whose e-mail
    /// addresses begins with the prefix, which is `folded` already. Found through an index that is made once for what
    /// the book holds, so that a search costs what it finds.
    std::vector<Ref<WqPerson>> peopleWithWordOrAddressBeginningWith(std::string_view foldedPrefix) const;
    /// The same people's cards for completion.
    std::vector<Ref<const WqCompletionCard>> completionCardsWithWordOrAddressBeginningWith(
        std::string_view foldedPrefix) const;
    /// Everyone's, in the book's order.
    std::vector<Ref<const WqCompletionCard>> completionCards() const;
    /// Stands for what the book held when it was last read: the same until the book is read again.
    std::shared_ptr<const void> reading() const;

    /// The user's own card: the one that the book's setting names. Null while it names none of the book's cards.
    Ref<WqPerson> me() const;
    /// Names the card in the setting, which lives in the user's preferences and survives the process; null clears
    /// it. Refuses a person who is not in the book. Answers whether the setting was stored.
    bool setMe(const Ref<WqPerson>& person);

    /// The person is in the book at once, and in its folder after `save`. Refuses an identifier that is taken.
    bool addRecord(const Ref<WqPerson>& person);
    /// After a failure, those who were not written stay unsaved.
    bool save();

private:
    struct Contents;

    std::shared_ptr<const Contents> _contents() const;

    std::string _folder;
    mutable std::mutex _mutex;
    mutable std::shared_ptr<const Contents> _cachedContents;
    std::vector<Ref<WqPerson>> _unsaved;
};

}
