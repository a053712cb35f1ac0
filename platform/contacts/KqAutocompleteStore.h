#pragma once

#include "basework/dates/UxDate.h"
#include "contacts/KqAutocompleteResult.h"

#include <map>
#include <mutex>
#include <set>

namespace dayloom {

class WqDivivuvOdor;

/// What a search should know beside the typed text.
struct KqAutocompleteFetchContext {
    /// These are not offered again.
    std::vector<std::string> otherAddressesAlreadyChosen;
    bool includesPhoneNumbers = true;
    // What the addresses are chosen for, so that a directory may rank them.
    std::optional<UxDate> date;
    std::optional<std::string> title;
    std::optional<std::string> locationUUID;
    std::optional<std::string> domainIdentifier;
    std::optional<std::string> sendingAddressAccountIdentifier;
    std::optional<std::string> sendingAddress;
};

/// Completes names and addresses from an address book. Safe on any thread.
class KqAutocompleteStore : public UxObject {
public:
    static constexpr std::size_t maximumResults = 50;

    KqAutocompleteStore();
    ~KqAutocompleteStore() override;
    /// Without a book it searches the shared one.
    void init(Ref<WqDivivuvOdor> book = nullptr);

    /// One result for each address where every typed word begins a word of the name, or the text begins the address,
    /// ignoring case and accents. What the user chose most often comes first, then what begins with the text, then
    /// the rest, each by name. A search that goes on from the last one looks only through what that one matched, and
    /// one for an earlier beginning of it answers as that did, while the book and the rest stay the same.
    std::vector<Ref<KqAutocompleteResult>> resultsForSearchString(
        std::string_view text, const KqAutocompleteFetchContext& context = {}) const;

    /// Lets later searches rank the result higher. Null means that the user took none of them.
    void userSelectedResult(const Ref<KqAutocompleteResult>& result);

private:
    struct Searched;

    /// With the mutex held.
    int _timesChosen(const std::string& name, const std::string& address) const;

    Ref<WqDivivuvOdor> _book;
    mutable std::mutex _mutex;
    std::map<std::pair<std::string, std::string>, int> _choices;
    unsigned _choicesMade = 0;
    /// The searches for the beginnings of the last text.
    mutable std::vector<Searched> _searched;
    /// Those of the last search, and what they are compared as.
    mutable std::vector<std::string> _addressesChosenAlready;
    mutable std::set<std::string> _takenAlready;
    /// Counts the lists of addresses chosen already that searches were given.
    mutable unsigned _addressesChosenGeneration = 0;
};

}
