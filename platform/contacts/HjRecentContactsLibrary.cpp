/*
 * Stores recently used addresses in one SQLite table and searches them, by beginnings of words or
 * by exact address. Writes merge each event into the row for its domain, kind and normalized
 * address. A search with a term goes through an index in memory, rebuilt when the file's version
 * has moved or a write here has dropped it; a search without one steps through SQL. The mutex
 * guards the connection and its index, except in init, which has to finish before the library is
 * shared. Until init succeeds there is no connection, and lookups and writes come back empty or
 * false.
 */
#include "contacts/HjRecentContactsLibrary.h"

#include "basework/UxFiles.h"
#include "basework/UxString.h"
#include "basework/UxStringComparison.h"
#include "zebcore/ZebAddresses.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <sqlite3.h>
#include <unordered_map>

namespace dayloom {
namespace {

// The primary key says what counts as one recent, and the upsert's conflict clause must name the
// same columns. The table keeps its implicit rowid, by which the index in memory identifies rows.
// An existing table is left as it is, whatever its columns.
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

// Plain column names mean the stored row, excluded the new event. With last_date 200 and weight 2
// stored, an event of date 100 and weight 1 leaves 200 and 3, while name, metadata, sending
// address and options are replaced by the event's, nulls included.
constexpr const char* insertion = R"(
INSERT INTO recents (domain, kind, comparable_address, address, display_name, search_text, last_date, weight,
    metadata, sending_address, options)
VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11)
ON CONFLICT (domain, kind, comparable_address) DO UPDATE SET
    address = excluded.address, display_name = excluded.display_name, search_text = excluded.search_text,
    last_date = max(last_date, excluded.last_date), weight = weight + excluded.weight,
    metadata = excluded.metadata, sending_address = excluded.sending_address, options = excluded.options
)";

// A null ?3 turns the sender filter off, and rows without a sending address pass any filter.
// recentAt reads the first seven columns by position, so their order is fixed.
constexpr const char* selection = R"(
SELECT address, display_name, kind, last_date, weight, metadata, sending_address, search_text FROM recents
WHERE domain = ?1 AND search_text LIKE ?2 ESCAPE '\' AND (?3 IS NULL OR sending_address IS NULL OR sending_address = ?3)
ORDER BY last_date DESC, weight DESC
)";

constexpr const char* exactSelection = R"(
SELECT address, display_name, kind, last_date, weight, metadata, sending_address FROM recents
WHERE domain = ?1 AND kind = ?2 AND comparable_address = ?3
)";

constexpr const char* removal = "DELETE FROM recents WHERE domain = ?1 AND kind = ?2 AND comparable_address = ?3";

// Builds the part of the key that makes two spellings one recent. Recording, exact lookup and
// removal go through it alike, so a change in these rules would leave stored rows out of reach
// under their old keys.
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

/// What ends a word of a search text.
constexpr const char* wordBreaks = " \n-.'<(";

/// Whether the term begins one of the words of the text.
bool beginsAWord(std::string_view text, std::string_view term)
{
    // In "ann o'neil" the words start at 0, 4 and 6, so "neil" and "o'n" match but "eil" does not.
    // The term is compared with all the text that follows, so it may span words. A start equal to
    // the size is valid and gives an empty view.
    for (std::size_t start = 0; start <= text.size();) {
        if (text.substr(start).starts_with(term))
            return true;
        const auto next = text.find_first_of(wordBreaks, start);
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
        // The backslash agrees with the ESCAPE clause of the selection: "5%" becomes "%5\%%", and
        // an empty term "%%", which matches any text.
        if (c == '%' || c == '_' || c == '\\')
            pattern += '\\';
        pattern += c;
    }
    return pattern + '%';
}

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

void bindText(sqlite3_stmt* statement, int index, std::string_view text)
{
    // SQLite copies the text at once, so callers may pass temporaries. A view whose data pointer
    // is null binds NULL, not empty text.
    sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

std::string columnText(sqlite3_stmt* statement, int column)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    // The text is fetched before its length, because fetching may convert the value. The explicit
    // length keeps zero bytes, which matters for metadata read through here.
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))) : std::string();
}

/// A recent from the columns address, display name, kind, last date, weight, metadata and sending address, in this
/// order from the first.
HjRecent recentAt(sqlite3_stmt* statement, int first)
{
    HjRecent recent{columnText(statement, first), columnText(statement, first + 1),
        static_cast<HjAddressKind>(sqlite3_column_int(statement, first + 2)),
        UxDate::withTimeIntervalSince1970(sqlite3_column_double(statement, first + 3)),
        sqlite3_column_double(statement, first + 4), {}, {}};
    if (sqlite3_column_type(statement, first + 5) != SQLITE_NULL)
        recent.metadata = UxPropertyList::withSerialized(columnText(statement, first + 5));
    if (sqlite3_column_type(statement, first + 6) != SQLITE_NULL)
        recent.sendingAddress = columnText(statement, first + 6);
    return recent;
}

std::mutex& defaultInstanceMutex()
{
    static std::mutex mutex;
    return mutex;
}

// The reference may be used only while defaultInstanceMutex is held, since another thread may
// replace the library.
Ref<HjRecentContactsLibrary>& defaultInstanceSlot()
{
    static Ref<HjRecentContactsLibrary> library;
    return library;
}

}

/// Where each word of each recent's search text begins, sorted, so that a term finds its recents without reading
/// them all: what follows each start, cut to a few bytes, with the row. The recents themselves are kept beside it, so
/// that a keystroke reads nothing from the file but its version.
struct WordStarts {
    // Caps the size of each entry, in bytes. A longer term is looked up by its first 24 bytes, so
    // a hit is a candidate that recentsMatching checks again in full.
    static constexpr std::size_t kept = 24;
    struct Entry {
        std::string domain;
        std::string start;
        sqlite3_int64 row;
        // Orders by domain, then start, then row, following the declaration; the binary search
        // depends on that order.
        auto operator<=>(const Entry&) const = default;
    };
    std::vector<Entry> entries;
    /// Each recent as it was read, with its search text, by row.
    std::unordered_map<sqlite3_int64, std::pair<HjRecent, std::string>> recents;
    /// The file's version when they were read; another connection's writes change it.
    sqlite3_int64 version = -1;
};

struct HjRecentContactsLibrary::Connection {
    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> database{nullptr, sqlite3_close};
    /// Finalized before the database closes, which they are declared after.
    mutable std::map<const char*, Statement> statements;
    std::optional<WordStarts> words;

    /// A statement compiled once for the connection, reset and cleared again when this is dropped.
    class Prepared {
    public:
        explicit Prepared(sqlite3_stmt* statement)
            : _statement(statement)
        {
        }
        Prepared(const Prepared&) = delete;
        ~Prepared()
        {
            if (_statement) {
                sqlite3_reset(_statement);
                // Clearing sets the parameters back to null, which recentsMatching relies on when
                // it leaves the sender unbound.
                sqlite3_clear_bindings(_statement);
            }
        }
        sqlite3_stmt* get() const { return _statement; }
        explicit operator bool() const { return _statement != nullptr; }

    private:
        sqlite3_stmt* _statement;
    };

    /// Compiling a statement costs more than most of the searches that run it, so each is compiled once.
    Prepared prepared(const char* sql) const
    {
        // The key is the pointer, not the text, so callers must pass constants that outlive the
        // connection; a reused buffer would fetch the wrong statement.
        auto found = statements.find(sql);
        if (found == statements.end()) {
            sqlite3_stmt* statement = nullptr;
            sqlite3_prepare_v2(database.get(), sql, -1, &statement, nullptr);
            // A statement that fails to compile is stored as null, so later calls get an empty
            // Prepared without another attempt.
            found = statements.emplace(sql, Statement(statement, sqlite3_finalize)).first;
        }
        return Prepared(found->second.get());
    }

    bool execute(const char* sql) const
    {
        return sqlite3_exec(database.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    }

    /// One read transaction for as long as it lives, so that a search takes the file's lock once and not for each
    /// statement it steps, each of which would otherwise begin and end a transaction of its own.
    class Reading {
    public:
        explicit Reading(const Connection& connection)
            : _connection(connection)
        {
            const auto begin = connection.prepared("BEGIN");
            _isReading = begin && sqlite3_step(begin.get()) == SQLITE_DONE;
        }
        Reading(const Reading&) = delete;
        ~Reading()
        {
            if (!_isReading)
                return;
            if (const auto commit = _connection.prepared("COMMIT"))
                sqlite3_step(commit.get());
        }

    private:
        const Connection& _connection;
        bool _isReading = false;
    };

    /// The rows of the domain one of whose words begins with the term, in the order of the table.
    std::vector<sqlite3_int64> rowsWithAWordBeginning(const std::string& domain, std::string_view term)
    {
        const auto& starts = wordStarts();
        const auto prefix = std::string(term.substr(0, WordStarts::kept));
        std::vector<sqlite3_int64> rows;
        // Entries that share the prefix lie side by side, and row 0 sorts before the rows SQLite
        // assigns, so the walk starts at the first match and stops at the first entry outside the
        // domain or the prefix.
        for (auto entry = std::ranges::lower_bound(starts.entries, WordStarts::Entry{domain, prefix, 0});
             entry != starts.entries.end() && entry->domain == domain && entry->start.starts_with(prefix); ++entry)
            rows.push_back(entry->row);
        // A recent with several matching words is hit several times: rows 7, 3, 7 become 3, 7.
        std::ranges::sort(rows);
        rows.erase(std::ranges::unique(rows).begin(), rows.end());
        return rows;
    }

    /// The recents as they stand now, and where their words begin.
    const WordStarts& wordStarts()
    {
        const auto version = dataVersion();
        // The reference stays good until the next rebuild or write, so it must not be kept beyond
        // the lock.
        if (words && words->version == version)
            return *words;
        auto& fresh = words.emplace();
        fresh.version = version;
        const auto statement = prepared("SELECT rowid, domain, search_text, address, display_name, kind, last_date, "
                                        "weight, metadata, sending_address FROM recents");
        while (statement && sqlite3_step(statement.get()) == SQLITE_ROW) {
            const auto row = sqlite3_column_int64(statement.get(), 0);
            const auto domain = columnText(statement.get(), 1);
            const auto text = columnText(statement.get(), 2);
            fresh.recents.emplace(row, std::pair(recentAt(statement.get(), 3), text));
            for (std::size_t start = 0; start <= text.size();) {
                // Must split as beginsAWord does, or recents would be lost before that check. Each
                // start runs on past its word: "ann lee" gives "ann lee" and "lee", so the term
                // "ann l" is found.
                fresh.entries.push_back({domain, text.substr(start, WordStarts::kept), row});
                const auto next = text.find_first_of(wordBreaks, start);
                if (next == text.npos)
                    break;
                start = next + 1;
            }
        }
        std::ranges::sort(fresh.entries);
        return fresh;
    }

private:
    sqlite3_int64 dataVersion() const
    {
        const auto statement = prepared("PRAGMA data_version");
        return statement && sqlite3_step(statement.get()) == SQLITE_ROW ? sqlite3_column_int64(statement.get(), 0) : -2;
    }
};

// Defined here because destroying the connection pointer needs the complete Connection type.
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
    // SQLite can hand out a handle even when opening fails, and it has to be closed, so it is
    // owned before the result is examined.
    connection->database.reset(database);
    if (result != SQLITE_OK)
        return;
    // Waits up to two seconds for another connection's lock before a statement fails.
    sqlite3_busy_timeout(database, 2000);
    // An existing table with other columns gets past the schema, so compiling both statements
    // checks that the columns they name exist.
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
    // The lock covers creation, so threads racing for the first call share one library. An empty
    // Ref passed to setDefaultInstance brings this branch back.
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
    // Fields are filled by position, and options come before weight here, unlike in the
    // parameters.
    return {std::move(address), std::move(displayName), kind, date, options, weight, std::move(metadata)};
}

bool HjRecentContactsLibrary::recordContactEvents(const std::vector<HjRecentEvent>& events,
    std::string_view recentsDomain, const std::optional<std::string>& sendingAddress,
    const std::function<void(bool)>& completion)
{
    bool stored = false;
    {
        const std::lock_guard lock(_mutex);
        // Takes the write lock at the start, so waiting for another writer happens before any row
        // is touched. If that fails nothing is stored and the result is false.
        if (_connection && _connection->execute("BEGIN IMMEDIATE")) {
            const auto statement = _connection->prepared(insertion);
            stored = static_cast<bool>(statement);
            for (const auto& event : events) {
                const auto address = trimWhiteSpace(event.address);
                // A blank address doesn't fail the batch. After a failed insert the remaining
                // events are passed over.
                if (address.empty() || !stored)
                    continue;
                // Parameters can't be bound to a statement that has been stepped and not reset.
                // Reset keeps the old values, so absent metadata and senders are bound as null,
                // lest the previous event's carry over.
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
            // All or nothing: one failed insert rolls back the batch, and the trailing test keeps
            // a successful ROLLBACK from reporting true.
            stored = _connection->execute(stored ? "COMMIT" : "ROLLBACK") && stored;
            // The file's version follows only the writes of other connections.
            _connection->words.reset();
        }
    }
    // Outside the lock, so the completion may call the library again without deadlocking on the
    // mutex.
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
    // Declared after the lock and before any statement, so on leaving the statement is reset
    // first, then the transaction ends, then the mutex opens.
    const Connection::Reading reading(*_connection);
    // Without a term every recent of the domain is read, the latest first.
    if (term.empty()) {
        const auto statement = _connection->prepared(selection);
        if (!statement)
            return recents;
        bindText(statement.get(), 1, query.recentsDomain);
        bindText(statement.get(), 2, likePattern({}));
        if (query.sendingAddress)
            bindText(statement.get(), 3, *query.sendingAddress);
        // The limit counts recents kept, not rows stepped, so rows of unwanted kinds don't use it
        // up.
        while (recents.size() < query.limit && sqlite3_step(statement.get()) == SQLITE_ROW) {
            const auto kind = static_cast<HjAddressKind>(sqlite3_column_int(statement.get(), 2));
            if (query.preferredKinds.empty()
                || std::ranges::find(query.preferredKinds, kind) != query.preferredKinds.end())
                recents.push_back(recentAt(statement.get(), 0));
        }
        return recents;
    }
    // A term is looked up where the words begin, so that a keystroke reads only the recents it may find.
    struct Found {
        HjRecent recent;
        sqlite3_int64 row;
    };
    std::vector<Found> found;
    const auto rows = _connection->rowsWithAWordBeginning(query.recentsDomain, term);
    // Inside the transaction the version holds still, so this is the index the rows came from. If
    // BEGIN failed it may have been rebuilt, hence the test for a missing row.
    const auto& known = _connection->wordStarts().recents;
    for (const auto row : rows) {
        const auto entry = known.find(row);
        if (entry == known.end())
            continue;
        const auto& [recent, text] = entry->second;
        if (query.sendingAddress && recent.sendingAddress && recent.sendingAddress != query.sendingAddress)
            continue;
        if (!query.preferredKinds.empty()
            && std::ranges::find(query.preferredKinds, recent.kind) == query.preferredKinds.end())
            continue;
        // Needed for terms longer than the kept bytes, of which the index compared just the
        // beginning. The recent is copied, so the index stays whole when results are moved out
        // below.
        if (beginsAWord(text, term))
            found.push_back({recent, row});
    }
    // The same order as the selection, with the row as last resort so that ties come out alike
    // each time.
    std::ranges::sort(found, [](const Found& one, const Found& other) {
        const auto oneDate = one.recent.lastSendingDate.timeIntervalSince1970();
        const auto otherDate = other.recent.lastSendingDate.timeIntervalSince1970();
        if (oneDate != otherDate)
            return oneDate > otherDate;
        if (one.recent.weight != other.recent.weight)
            return one.recent.weight > other.recent.weight;
        return one.row < other.row;
    });
    for (auto& entry : found) {
        if (recents.size() >= query.limit)
            break;
        recents.push_back(std::move(entry.recent));
    }
    return recents;
}

std::optional<HjRecent> HjRecentContactsLibrary::recentForAddress(
    std::string_view address, HjAddressKind kind, std::string_view recentsDomain) const
{
    const std::lock_guard lock(_mutex);
    if (!_connection)
        return std::nullopt;
    const auto statement = _connection->prepared(exactSelection);
    if (!statement)
        return std::nullopt;
    bindText(statement.get(), 1, recentsDomain);
    sqlite3_bind_int(statement.get(), 2, static_cast<int>(kind));
    bindText(statement.get(), 3, comparableAddress(address, kind));
    if (sqlite3_step(statement.get()) != SQLITE_ROW)
        return std::nullopt;
    HjRecent recent{columnText(statement.get(), 0), columnText(statement.get(), 1), kind,
        UxDate::withTimeIntervalSince1970(sqlite3_column_double(statement.get(), 3)),
        sqlite3_column_double(statement.get(), 4), {}, {}};
    if (sqlite3_column_type(statement.get(), 5) != SQLITE_NULL)
        recent.metadata = UxPropertyList::withSerialized(columnText(statement.get(), 5));
    if (sqlite3_column_type(statement.get(), 6) != SQLITE_NULL)
        recent.sendingAddress = columnText(statement.get(), 6);
    return recent;
}

void HjRecentContactsLibrary::performRecentsSearch(
    HjSearchQuery query, UxQueue queue, std::function<void(std::vector<HjRecent>)> completion) const
{
    // Keeps the library alive until the search has run. A shared pointer must already own the
    // library.
    const auto self = std::static_pointer_cast<const HjRecentContactsLibrary>(shared_from_this());
    UxQueue::global().async([self, query = std::move(query), queue, completion = std::move(completion)] {
        // The capture is evaluated first, so the search runs on the global queue and just the
        // completion on the caller's.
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
    // Deleting through this connection doesn't move the version it sees, so the index has to be
    // dropped by hand.
    _connection->words.reset();
    // A DELETE that matches nothing also ends in SQLITE_DONE, so the count of changes tells
    // whether a recent was there.
    return sqlite3_step(statement.get()) == SQLITE_DONE && sqlite3_changes(_connection->database.get()) > 0;
}

HjSearchQuery HjSearchQuery::searchQueryForSearchTerm(std::string_view searchTerm,
    std::vector<HjAddressKind> preferredKinds, std::optional<std::string> sendingAddress,
    std::string_view recentsDomain)
{
    // The limit isn't given, so it keeps its default of 100.
    return {std::string(searchTerm), std::move(preferredKinds), std::move(sendingAddress), std::string(recentsDomain)};
}

}
