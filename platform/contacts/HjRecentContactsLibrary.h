#pragma once

#include "basework/UxObject.h"
#include "basework/UxQueue.h"
#include "contacts/HjRecentEvent.h"

#include <mutex>

namespace dayloom {

/// An address used lately, as the store keeps it: the latest name and metadata, how often and when last.
struct HjRecent {
    std::string address;
    std::string displayName;
    HjAddressKind kind = HjAddressKind::Email;
    UxDate lastSendingDate;
    /// The weights of its uses added up.
    double weight = 0;
    UxPropertyList metadata;
    std::optional<std::string> sendingAddress;
};

/// What to look for among the recents of one domain.
struct HjSearchQuery {
    /// Matches the beginning of the address or of a word of the name, ignoring case and accents. Empty matches all.
    std::string searchTerm;
    /// Recents of other kinds are left out; empty takes every kind.
    std::vector<HjAddressKind> preferredKinds;
    /// When given, recents recorded for another sending address are left out.
    std::optional<std::string> sendingAddress;
    std::string recentsDomain;
    std::size_t limit = 100;

    static HjSearchQuery searchQueryForSearchTerm(std::string_view searchTerm,
        std::vector<HjAddressKind> preferredKinds, std::optional<std::string> sendingAddress,
        std::string_view recentsDomain);
};

/// The addresses and places the user used lately, by domain, in an SQLite file. Safe on any thread.
class HjRecentContactsLibrary : public UxObject {
public:
    HjRecentContactsLibrary();
    ~HjRecentContactsLibrary() override;
    /// The file is made when missing; an empty path keeps the recents in memory. A file that cannot be opened or is
    /// not a recents file leaves the library empty, refusing what it is given.
    void init(std::string path);

    /// Unless the host has set another, "dayloom/recents.sqlite" in the user's data folder.
    static Ref<HjRecentContactsLibrary> defaultInstance();
    static void setDefaultInstance(Ref<HjRecentContactsLibrary> library);

    static HjRecentEvent recentEventForAddress(std::string address, std::string displayName, HjAddressKind kind,
        UxDate date, std::optional<double> weight, UxPropertyList metadata, HjRecentEventOptions options);

    /// Adds the uses in one transaction; an event without an address is skipped. The completion, when given, learns
    /// whether they were stored, on the calling thread before this returns.
    bool recordContactEvents(const std::vector<HjRecentEvent>& events, std::string_view recentsDomain,
        const std::optional<std::string>& sendingAddress, const std::function<void(bool)>& completion = {});
    /// Recents that match, the most used lately first.
    std::vector<HjRecent> recentsMatching(const HjSearchQuery& query) const;
    /// The recent of the domain stored under the address, compared as the library compares them, found through its
    /// index; none when there is none.
    std::optional<HjRecent> recentForAddress(
        std::string_view address, HjAddressKind kind, std::string_view recentsDomain) const;
    /// The same, answered later on the queue.
    void performRecentsSearch(
        HjSearchQuery query, UxQueue queue, std::function<void(std::vector<HjRecent>)> completion) const;
    /// Forgets one address of a domain.
    bool removeRecent(std::string_view address, HjAddressKind kind, std::string_view recentsDomain);

private:
    struct Connection;

    mutable std::mutex _mutex;
    std::unique_ptr<Connection> _connection;
};

}
