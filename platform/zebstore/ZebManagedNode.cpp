/*
 * Stores the nodes of an account tree in an SQLite file and reads them back as objects. A context
 * opens the file and creates its tables in init; after that, insertNode writes one row per call
 * and executeFetchRequest turns matching rows into nodes or principals. Both reach the single
 * connection through withDatabase, which holds the context's mutex while Database::run does the
 * SQLite work. When the file cannot be opened, the context still exists: inserts report an error
 * and fetches come back empty.
 */
#include "zebstore/ZebManagedNode.h"

#include "basework/UxFiles.h"
#include "zebcore/ZebLog.h"
#include "zebstore/ZebErrors.h"
#include "zebstore/ZebPersistencePrivate.h"

namespace dayloom {
namespace {

constexpr std::string_view logCategory = "com.vorlent.calendar.persistence";

// No constraint makes uid unique in nodes, so a fetch may return several rows for one identifier.
constexpr const char* schema = "CREATE TABLE IF NOT EXISTS nodes (uid TEXT NOT NULL, parent TEXT NOT NULL, "
                               "account TEXT, is_principal INTEGER NOT NULL);"
                               "CREATE INDEX IF NOT EXISTS nodes_by_uid ON nodes (uid);"
                               "CREATE TABLE IF NOT EXISTS trusted_certificates (host TEXT NOT NULL, "
                               "digest TEXT NOT NULL, PRIMARY KEY (host, digest));";

// SQLite answers null for an SQL NULL, and a std::string must not be built from a null pointer, so
// such a column reads as empty.
std::string text(sqlite3_stmt* statement, int column)
{
    const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return value ? value : "";
}

// The column numbers follow the SELECT list in executeFetchRequest: uid, parent, account,
// is_principal. Change both together.
Ref<ZebManagedNode> nodeFromRow(sqlite3_stmt* row)
{
    if (sqlite3_column_int(row, 3))
        return make<ZebManagedPrincipal>(text(row, 0), text(row, 2));
    return make<ZebManagedNode>(text(row, 0), text(row, 1));
}

}

bool ZebManagedObjectContext::Database::run(
    const char* sql, std::initializer_list<std::string_view> parameters, const std::function<void(sqlite3_stmt*)>& row)
{
    sqlite3_stmt* statement = nullptr;
    if (!connection || sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr) != SQLITE_OK)
        return false;
    int index = 0;
    // SQLite counts parameters from 1, hence the increment before use. SQLITE_TRANSIENT makes it
    // copy the text, so the views need not outlive this call.
    for (const auto parameter : parameters)
        sqlite3_bind_text(statement, ++index, parameter.data(), static_cast<int>(parameter.size()), SQLITE_TRANSIENT);
    int status = SQLITE_ROW;
    // A statement without rows, such as an INSERT, reaches SQLITE_DONE on the first step; an error
    // also ends the loop and makes the answer false.
    while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
        if (row)
            row(statement);
    }
    sqlite3_finalize(statement);
    return status == SQLITE_DONE;
}

void ZebManagedNode::init(std::string uid, std::string parentUID)
{
    _uid = std::move(uid);
    _parentUID = std::move(parentUID);
}

ZebManagedNode::FetchRequest ZebManagedNode::fetchRequestWithUID(std::string uid, const ZebManagedObjectContext&)
{
    return {std::move(uid)};
}

void ZebManagedPrincipal::init(std::string uid, std::string accountIdentifier)
{
    ZebManagedNode::init(std::move(uid));
    _accountIdentifier = std::move(accountIdentifier);
}

Ref<ZebManagedPrincipal> ZebManagedPrincipal::principalWithUID(const std::string& uid, ZebManagedObjectContext& context)
{
    // Plain nodes that share the identifier are passed over; among several principals the one
    // recorded first wins.
    for (const auto& node : context.executeFetchRequest({uid})) {
        if (auto principal = as<ZebManagedPrincipal>(node))
            return principal;
    }
    return nullptr;
}

void ZebManagedObjectContext::init(std::filesystem::path path)
{
    _path = std::move(path);
    _database = std::make_unique<Database>();
    std::error_code ignored;
    std::filesystem::create_directories(_path.parent_path(), ignored);
    auto& connection = _database->connection;
    if (sqlite3_open_v2(_path.c_str(), &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK
        || sqlite3_exec(connection, schema, nullptr, nullptr, nullptr) != SQLITE_OK) {
        ZebLog(logCategory, ZebLogLevel::Error, "Cannot open the records at %@", _path.string());
        // A failed open can still leave a handle that must be closed. Leaving null behind makes
        // isOpen false, run refuse, and the close in ~Database do nothing.
        sqlite3_close(std::exchange(connection, nullptr));
        return;
    }
    sqlite3_busy_timeout(connection, 2000);
}

// Defined here because destroying the unique_ptr needs the complete Database type, which the
// public header just declares.
ZebManagedObjectContext::~ZebManagedObjectContext() = default;

bool ZebManagedObjectContext::isOpen() const
{
    return _database->connection != nullptr;
}

std::optional<UxError> ZebManagedObjectContext::insertNode(const ZebManagedNode& node)
{
    const auto* principal = dynamic_cast<const ZebManagedPrincipal*>(&node);
    const bool didInsert = withDatabase([&](Database* database) {
        return database->run("INSERT INTO nodes (uid, parent, account, is_principal) VALUES (?, ?, ?, ?)",
            {node.uid(), node.parentUID(), principal ? principal->accountIdentifier() : "", principal ? "1" : "0"});
    });
    if (didInsert)
        return std::nullopt;
    return UxError{std::string(ZebErrorDomain), 1, "The account records could not be written."};
}

std::vector<Ref<ZebManagedNode>> ZebManagedObjectContext::executeFetchRequest(
    const ZebManagedNode::FetchRequest& request)
{
    std::vector<Ref<ZebManagedNode>> nodes;
    withDatabase([&](Database* database) {
        database->run("SELECT uid, parent, account, is_principal FROM nodes WHERE uid = ? ORDER BY rowid",
            {request.uid}, [&](sqlite3_stmt* row) { nodes.push_back(nodeFromRow(row)); });
    });
    return nodes;
}

Ref<ZebManagedObjectContext> ZebPersistence::managedObjectContextForUser()
{
    static std::mutex mutex;
    static Ref<ZebManagedObjectContext> context;
    const std::lock_guard lock(mutex);
    const auto path = std::filesystem::path(UxDataFolder()) / "Persistence.sqlite";
    // A change of data folder also leads to a new context. Callers that hold the earlier one keep
    // it alive through their own reference.
    if (!context || context->path() != path || !std::filesystem::exists(path))
        context = make<ZebManagedObjectContext>(path);
    return context;
}

}
