#include "contacts/HjRecentContactsLibrary.h"

#include "basework/UxFiles.h"
#include "basework/UxString.h"
#include "basework/UxStringComparison.h"
#include "zebcore/ZebAddresses.h"

#include <algorithm>
#include <filesystem>
#include <sqlite3.h>

namespace dayloom {
namespace {

constexpr const char* schema = R"(
CREATE TABLE IF NOT EXISTS recents (
    domain TEXT NOT NULL,
    kind INTEGER NOT NULL,
    comparable_address TEXT NOT NULL,
    address TEXT NOT NULL,
    display_name TEXT NOT NULL,
    search_text TEXT NOT NULL,
    last_date REAL NOT NULL,
    weight REAL NOT NULL,
    metadata BLOB,
    sending_address TEXT,
    options INTEGER NOT NULL,
    PRIMARY KEY (domain, kind, comparable_address)
);
)";

constexpr const char* insertion = R"(
INSERT INTO recents (domain, kind, comparable_address, address, display_name, search_text, last_date, weight,
    metadata, sending_address, options)
VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11)
ON CONFLICT (domain, kind, comparable_address) DO UPDATE SET
    address = excluded.address, display_name = excluded.display_name, search_text = excluded.search_text,
    last_date = max(last_date, excluded.last_date), weight = weight + excluded.weight,
    metadata = excluded.metadata, sending_address = excluded.sending_address, options = excluded.options
)";

constexpr const char* selection = R"(
SELECT address, display_name, kind, last_date, weight, metadata, sending_address, search_text FROM recents
WHERE domain = ?1 AND search_text LIKE ?2 ESCAPE '\' AND (?3 IS NULL OR sending_address IS NULL OR sending_address = ?3)
ORDER BY last_date DESC, weight DESC
)";

constexpr const char* removal = "DELETE FROM recents WHERE domain = ?1 AND kind = ?2 AND comparable_address = ?3";

std::string comparableAddress(std::string_view address, HjAddressKind kind)
{
    if (kind == HjAddressKind::Email)
        return lowercased(trimWhiteSpace(stringRemovingMailto(address)));
    if (kind == HjAddressKind::PhoneNumber)
        return trimWhiteSpace(stringRemovingTel(address));
    return folded(trimWhiteSpace(address));
}

/// The folded name and address, each on a line of its own.
std::string searchText(std::string_view displayName, std::string_view address)
{
    return folded(displayName) + '\n' + folded(address);
}

/// Whether the term begins one of the words of the text.
bool beginsAWord(std::string_view text, std::string_view term)
{
    for (std::size_t start = 0; start <= text.size();) {
        if (text.substr(start).starts_with(term))
            return true;
        const auto next = text.find_first_of(" \n-.'<(", start);
        if (next == text.npos)
            break;
        start = next + 1;
    }
    return false;
}

std::string likePattern(std::string_view term)
{
    std::string pattern = "%";
    for (const char c : term) {
        if (c == '%' || c == '_' || c == '\\')
            pattern += '\\';
        pattern += c;
    }
    return pattern + '%';
}

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

void bindText(sqlite3_stmt* statement, int index, std::string_view text)
{
    sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

std::string columnText(sqlite3_stmt* statement, int column)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))) : std::string();
}

std::mutex& defaultInstanceMutex()
{
    static std::mutex mutex;
    return mutex;
}

Ref<HjRecentContactsLibrary>& defaultInstanceSlot()
{
    static Ref<HjRecentContactsLibrary> library;
    return library;
}

}

struct HjRecentContactsLibrary::Connection {
    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> database{nullptr, sqlite3_close};

    Statement prepared(const char* sql) const
    {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(database.get(), sql, -1, &statement, nullptr);
        return {statement, sqlite3_finalize};
    }

    bool execute(const char* sql) const
    {
        return sqlite3_exec(database.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    }
};

HjRecentContactsLibrary::HjRecentContactsLibrary() = default;
HjRecentContactsLibrary::~HjRecentContactsLibrary() = default;

void HjRecentContactsLibrary::init(std::string path)
{
    if (!path.empty()) {
        std::error_code error;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    }
    auto connection = std::make_unique<Connection>();
    sqlite3* database = nullptr;
    const int result = sqlite3_open_v2(path.empty() ? ":memory:" : path.c_str(), &database,
        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr);
    connection->database.reset(database);
    if (result != SQLITE_OK)
        return;
    sqlite3_busy_timeout(database, 2000);
    if (!connection->execute(schema) || !connection->prepared(insertion) || !connection->prepared(selection))
        return;
    if (!path.empty()) {
        std::error_code error;
        std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
            std::filesystem::perm_options::replace, error);
    }
    _connection = std::move(connection);
}

Ref<HjRecentContactsLibrary> HjRecentContactsLibrary::defaultInstance()
{
    const std::lock_guard lock(defaultInstanceMutex());
    auto& library = defaultInstanceSlot();
    if (!library)
        library = make<HjRecentContactsLibrary>(UxDataFolder() + "/dayloom/recents.sqlite");
    return library;
}

void HjRecentContactsLibrary::setDefaultInstance(Ref<HjRecentContactsLibrary> library)
{
    const std::lock_guard lock(defaultInstanceMutex());
    defaultInstanceSlot() = std::move(library);
}

HjRecentEvent HjRecentContactsLibrary::recentEventForAddress(std::string address, std::string displayName,
    HjAddressKind kind, UxDate date, std::optional<double> weight, UxPropertyList metadata,
    HjRecentEventOptions options)
{
    return {std::move(address), std::move(displayName), kind, date, options, weight, std::move(metadata)};
}

bool HjRecentContactsLibrary::recordContactEvents(const std::vector<HjRecentEvent>& events,
    std::string_view recentsDomain, const std::optional<std::string>& sendingAddress,
    const std::function<void(bool)>& completion)
{
    bool stored = false;
    {
        const std::lock_guard lock(_mutex);
        if (_connection && _connection->execute("BEGIN IMMEDIATE")) {
            const auto statement = _connection->prepared(insertion);
            stored = static_cast<bool>(statement);
            for (const auto& event : events) {
                const auto address = trimWhiteSpace(event.address);
                if (address.empty() || !stored)
                    continue;
                sqlite3_reset(statement.get());
                bindText(statement.get(), 1, recentsDomain);
                sqlite3_bind_int(statement.get(), 2, static_cast<int>(event.kind));
                bindText(statement.get(), 3, comparableAddress(address, event.kind));
                bindText(statement.get(), 4, address);
                bindText(statement.get(), 5, event.displayName);
                bindText(statement.get(), 6, searchText(event.displayName, address));
                sqlite3_bind_double(statement.get(), 7, event.date.timeIntervalSince1970());
                sqlite3_bind_double(statement.get(), 8, event.weight.value_or(1));
                if (event.metadata) {
                    const auto bytes = event.metadata.serialized();
                    sqlite3_bind_blob64(statement.get(), 9, bytes.data(), bytes.size(), SQLITE_TRANSIENT);
                } else {
                    sqlite3_bind_null(statement.get(), 9);
                }
                if (sendingAddress)
                    bindText(statement.get(), 10, *sendingAddress);
                else
                    sqlite3_bind_null(statement.get(), 10);
                sqlite3_bind_int(statement.get(), 11, static_cast<int>(event.options));
                stored = sqlite3_step(statement.get()) == SQLITE_DONE;
            }
            stored = _connection->execute(stored ? "COMMIT" : "ROLLBACK") && stored;
        }
    }
    if (completion)
        completion(stored);
    return stored;
}

std::vector<HjRecent> HjRecentContactsLibrary::recentsMatching(const HjSearchQuery& query) const
{
    const auto term = folded(trimWhiteSpace(query.searchTerm));
    std::vector<HjRecent> recents;
    const std::lock_guard lock(_mutex);
    if (!_connection)
        return recents;
    const auto statement = _connection->prepared(selection);
    if (!statement)
        return recents;
    bindText(statement.get(), 1, query.recentsDomain);
    bindText(statement.get(), 2, likePattern(term));
    if (query.sendingAddress)
        bindText(statement.get(), 3, *query.sendingAddress);
    while (recents.size() < query.limit && sqlite3_step(statement.get()) == SQLITE_ROW) {
        const auto kind = static_cast<HjAddressKind>(sqlite3_column_int(statement.get(), 2));
        if (!query.preferredKinds.empty()
            && std::ranges::find(query.preferredKinds, kind) == query.preferredKinds.end())
            continue;
        if (!term.empty() && !beginsAWord(columnText(statement.get(), 7), term))
            continue;
        HjRecent recent{columnText(statement.get(), 0), columnText(statement.get(), 1), kind,
            UxDate::withTimeIntervalSince1970(sqlite3_column_double(statement.get(), 3)),
            sqlite3_column_double(statement.get(), 4), {}, {}};
        if (sqlite3_column_type(statement.get(), 5) != SQLITE_NULL)
            recent.metadata = UxPropertyList::withSerialized(columnText(statement.get(), 5));
        if (sqlite3_column_type(statement.get(), 6) != SQLITE_NULL)
            recent.sendingAddress = columnText(statement.get(), 6);
        recents.push_back(std::move(recent));
    }
    return recents;
}

void HjRecentContactsLibrary::performRecentsSearch(
    HjSearchQuery query, UxQueue queue, std::function<void(std::vector<HjRecent>)> completion) const
{
    const auto self = std::static_pointer_cast<const HjRecentContactsLibrary>(shared_from_this());
    UxQueue::global().async([self, query = std::move(query), queue, completion = std::move(completion)] {
        queue.async([recents = self->recentsMatching(query), completion] { completion(recents); });
    });
}

bool HjRecentContactsLibrary::removeRecent(std::string_view address, HjAddressKind kind, std::string_view recentsDomain)
{
    const std::lock_guard lock(_mutex);
    if (!_connection)
        return false;
    const auto statement = _connection->prepared(removal);
    if (!statement)
        return false;
    bindText(statement.get(), 1, recentsDomain);
    sqlite3_bind_int(statement.get(), 2, static_cast<int>(kind));
    bindText(statement.get(), 3, comparableAddress(address, kind));
    return sqlite3_step(statement.get()) == SQLITE_DONE && sqlite3_changes(_connection->database.get()) > 0;
}

HjSearchQuery HjSearchQuery::searchQueryForSearchTerm(std::string_view searchTerm,
    std::vector<HjAddressKind> preferredKinds, std::optional<std::string> sendingAddress,
    std::string_view recentsDomain)
{
    return {std::string(searchTerm), std::move(preferredKinds), std::move(sendingAddress), std::string(recentsDomain)};
}

}
