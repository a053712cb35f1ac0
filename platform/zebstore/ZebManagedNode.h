#pragma once

#include "basework/UxError.h"
#include "basework/UxObject.h"

#include <filesystem>
#include <mutex>

namespace dayloom {

class ZebManagedObjectContext;

/// A node of the persistence library's account tree: an account's principal, or a calendar home or collection below
/// it, named by the store's source identifier.
class ZebManagedNode : public UxObject {
public:
    void init(std::string uid, std::string parentUID = {});

    const std::string& uid() const { return _uid; }
    /// The node above this one; empty for a principal.
    const std::string& parentUID() const { return _parentUID; }

    /// Asks for the nodes with that identifier, in the order in which they were recorded.
    struct FetchRequest {
        std::string uid;
    };
    static FetchRequest fetchRequestWithUID(std::string uid, const ZebManagedObjectContext& context);

private:
    std::string _uid;
    std::string _parentUID;
};

/// The node that stands for a user on a server, with the platform account that signs in as that user.
class ZebManagedPrincipal : public ZebManagedNode {
public:
    void init(std::string uid, std::string accountIdentifier);

    const std::string& accountIdentifier() const { return _accountIdentifier; }

    /// None when the context has no principal with that identifier.
    static Ref<ZebManagedPrincipal> principalWithUID(const std::string& uid, ZebManagedObjectContext& context);

private:
    std::string _accountIdentifier;
};

/// The records of the persistence library in one file. Safe on any thread: one connection, taken in turn.
class ZebManagedObjectContext : public UxObject {
public:
    void init(std::filesystem::path path);
    ~ZebManagedObjectContext() override;

    const std::filesystem::path& path() const { return _path; }
    /// Whether the file could be opened and holds the current tables.
    bool isOpen() const;

    /// Records a node, or a principal; an error when the file cannot be written.
    std::optional<UxError> insertNode(const ZebManagedNode& node);
    std::vector<Ref<ZebManagedNode>> executeFetchRequest(const ZebManagedNode::FetchRequest& request);

    struct Database;
    /// Runs the work with the connection, alone.
    template<class Work>
    auto withDatabase(Work work)
    {
        const std::lock_guard lock(_mutex);
        return work(_database.get());
    }

private:
    std::filesystem::path _path;
    std::mutex _mutex;
    std::unique_ptr<Database> _database;
};

/// Where the persistence library keeps its records.
class ZebPersistence {
public:
    /// The context of the user's records, in the data folder; made anew when its file has gone.
    static Ref<ZebManagedObjectContext> managedObjectContextForUser();
};

}
