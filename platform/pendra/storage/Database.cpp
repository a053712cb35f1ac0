/*
 * Wraps one SQLite connection to a calendar file. The constructor creates the file if needed,
 * opens it, makes sure that it is ours and lays out the tables when it is empty. After that,
 * read(), write() and writeHastily() run a body inside a transaction, and the body asks query() or
 * run() for rows from statements that are compiled once and kept. Failed SQLite calls pass through
 * check(), which throws a Failure, and that rolls the transaction back.
 */
#include "basework/UxHandle.h"
#include "pendra/storage/DatabasePrivate.h"
#include "pendra/storage/RecordPrivate.h"

#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <mutex>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dayloom::pendra {
namespace {

/// "Pndr". Both numbers are also in the schema below.
constexpr int applicationID = 1349411954;
constexpr int schemaVersion = 1;

// Runs inside one write transaction, together with its two numbers, so a file gets the whole
// schema or none of it.
constexpr const char* schema = R"(
    PRAGMA application_id = 1349411954;
    PRAGMA user_version = 1;

    -- Accounts, calendars, items and preferences. The record is JSON; the other columns repeat what is searched for.
    CREATE TABLE objects (
        id INTEGER PRIMARY KEY,
        kind INTEGER NOT NULL,
        uid TEXT NOT NULL,
        detached INTEGER NOT NULL,
        day INTEGER NOT NULL,
        container TEXT NOT NULL,
        title TEXT NOT NULL,
        record TEXT NOT NULL,
        UNIQUE (uid, detached, day));
    CREATE INDEX objects_by_container ON objects (kind, container);

    -- The days that an event or a series may touch.
    CREATE VIRTUAL TABLE spans USING rtree_i32 (id, first, last);

    CREATE TABLE attachments (object INTEGER NOT NULL, content TEXT NOT NULL, PRIMARY KEY (object, content)) WITHOUT ROWID;
    CREATE INDEX attachments_by_content ON attachments (content);

    CREATE TABLE drafts (identifier TEXT PRIMARY KEY, base TEXT NOT NULL, live TEXT NOT NULL);

    -- Counts the commits that changed each kind, so that other connections know what to announce.
    CREATE TABLE revisions (kind INTEGER PRIMARY KEY, number INTEGER NOT NULL);
)";

PnErrorCode errorCodeFor(int result)
{
    // Extended results carry the plain one in their low byte: SQLITE_BUSY_SNAPSHOT is 517, and 517
    // & 0xff is 5, SQLITE_BUSY.
    switch (result & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return PnErrorCode::Locked;
    case SQLITE_FULL: return PnErrorCode::DiskFull;
    case SQLITE_PERM:
    case SQLITE_READONLY: return PnErrorCode::FileReadOnly;
    case SQLITE_CANTOPEN: return PnErrorCode::CannotOpen;
    case SQLITE_NOTADB: return PnErrorCode::ForeignFile;
    // Our SQL is fixed, so it can be in error only when a table is missing.
    case SQLITE_ERROR:
    case SQLITE_CORRUPT: return PnErrorCode::DamagedFile;
    default: return PnErrorCode::DiskFailure;
    }
}

void check(int result)
{
    if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE)
        throw Failure{errorCodeFor(result)};
}

/// SQLite gives its journals the file's permissions.
void createPrivateFile(const std::filesystem::path& path)
{
    // Closing a descriptor drops the process's locks on the file, so no other connection may open it meanwhile.
    static std::mutex mutex;
    const std::lock_guard lock(mutex);
    std::error_code ignored;
    // True only if a folder was made, so the permissions of an existing one are left alone.
    if (create_directories(path.parent_path(), ignored))
        permissions(path.parent_path(), std::filesystem::perms::owner_all, ignored);
    // With O_EXCL an existing file is not opened at all, so there is no descriptor whose closing
    // could drop locks.
    if (const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
        descriptor >= 0)
        close(descriptor);
}

}

// The deleter resets the statement instead of finalizing it, since the connection's cache owns it.
// A reset keeps the old bindings; query() binds its values anew.
Rows::Rows(sqlite3_stmt* statement)
    : _statement(statement, sqlite3_reset)
{
}

void Rows::bind(int index, std::int64_t number)
{
    check(sqlite3_bind_int64(_statement.get(), index, number));
}

void Rows::bind(int index, std::string_view text)
{
    // A null pointer would be bound as NULL, which the NOT NULL columns refuse, so an empty view
    // passes "" instead. SQLite copies the text, so the caller's may end before the first step.
    check(sqlite3_bind_text64(
        _statement.get(), index, text.empty() ? "" : text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

// After it has answered false, another call would start the statement over.
bool Rows::next()
{
    const int result = sqlite3_step(_statement.get());
    check(result);
    return result == SQLITE_ROW;
}

std::int64_t Rows::number(int column) const
{
    return sqlite3_column_int64(_statement.get(), column);
}

std::string_view Rows::text(int column) const
{
    // The bytes are asked for before their count, the order SQLite advises. An empty value gives a
    // null pointer with length 0, which makes an empty view.
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(_statement.get(), column));
    return {bytes, static_cast<std::size_t>(sqlite3_column_bytes(_statement.get(), column))};
}

Database::Database(const std::string& path)
    : _connection(nullptr, sqlite3_close)
{
    if (!path.empty())
        createPrivateFile(path);
    sqlite3* connection = nullptr;
    const int result = sqlite3_open_v2(path.empty() ? ":memory:" : path.c_str(), &connection,
        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    // SQLite can hand out a connection even when opening fails, and it still has to be closed, so
    // it gets its owner before the check.
    _connection.reset(connection);
    check(result);
    sqlite3_busy_timeout(connection, _lockTimeoutMilliseconds);

    // Until the file is known to be ours, even closing it must not write to it.
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    bool hasSchema = false;
    // One transaction around all the checks, so that they cannot see a file that another process
    // is halfway through creating.
    read([&] { hasSchema = _checkIsOursOrEmpty(); });
    _execute("PRAGMA synchronous = FULL");
    if (!hasSchema)
        _createSchema();
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

// The statements are declared after the connection and so are finalized before it closes;
// sqlite3_close refuses while any are left.
Database::~Database() = default;

// Answers true for a file of ours and false for one without any tables, and throws for the rest.
bool Database::_checkIsOursOrEmpty()
{
    const auto identifier = run("PRAGMA application_id");
    if (identifier == 0 && run("SELECT count(*) FROM sqlite_schema") == 0)
        return false;
    if (identifier != applicationID)
        throw Failure{PnErrorCode::ForeignFile};
    if (run("PRAGMA user_version") > schemaVersion)
        throw Failure{PnErrorCode::NewerFile};
    // Reads from each table only to have SQLite compile the names. Empty tables pass; a missing
    // one is an SQLITE_ERROR, and so DamagedFile.
    _execute(
        "SELECT id FROM objects LIMIT 1; SELECT id FROM spans WHERE id = 0; SELECT object FROM attachments LIMIT 1;"
        "SELECT base FROM drafts LIMIT 1; SELECT number FROM revisions");
    return true;
}

void Database::_createSchema()
{
    // SQLite does not wait for this lock by itself, and another process may be creating the file too.
    constexpr int pauseMilliseconds = 5;
    int result = SQLITE_BUSY;
    // Tries at once, then after each pause of 5 ms. With the timeout of 5000 ms that makes at most
    // 1001 tries.
    for (int waited = 0; result == SQLITE_BUSY && waited <= _lockTimeoutMilliseconds; waited += pauseMilliseconds) {
        sqlite3_sleep(waited ? pauseMilliseconds : 0);
        result = sqlite3_exec(_connection.get(), "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr);
    }
    check(result);
    write([&] {
        // Asked again under the write lock, since another process may have created the tables
        // after the constructor looked.
        if (!_checkIsOursOrEmpty())
            _execute(schema);
    });
}

void Database::setLockTimeout(double seconds)
{
    // 2.5 seconds become 2500; a negative time becomes 0, which means no waiting, and the upper
    // bound still fits an int.
    _lockTimeoutMilliseconds = static_cast<int>(std::clamp(seconds * 1000, 0.0, 1e9));
    sqlite3_busy_timeout(_connection.get(), _lockTimeoutMilliseconds);
}

void Database::read(const std::function<void()>& body)
{
    _transaction("BEGIN", body);
}

void Database::write(const std::function<void()>& body)
{
    // Set each time, so that no failure of a hasty write can leave a commit without its wait for the disk.
    _execute("PRAGMA synchronous = FULL; PRAGMA wal_autocheckpoint = 1000");
    // Takes the write lock before the body runs. A plain BEGIN would ask for it at the first
    // change, where SQLite may refuse at once if the file has changed since the body's first read.
    _transaction("BEGIN IMMEDIATE", body);
}

void Database::writeHastily(const std::function<void()>& body)
{
    // With no timeout, a lock held elsewhere fails at once as Locked, before the body has run.
    sqlite3_busy_timeout(_connection.get(), 0);
    const UxHandle restore([this] { sqlite3_busy_timeout(_connection.get(), _lockTimeoutMilliseconds); });
    // In WAL mode NORMAL commits without a sync, and no automatic checkpoint makes the commit copy
    // the log into the file. The next write() sets both back.
    _execute("PRAGMA synchronous = NORMAL; PRAGMA wal_autocheckpoint = 0");
    _transaction("BEGIN IMMEDIATE", body);
}

sqlite3_stmt* Database::_prepared(const char* sql)
{
    // The key is the address, not the text, which works because query() is given literals. A
    // buffer refilled with other SQL would find its old statement.
    if (const auto found = _statements.find(sql); found != _statements.end())
        return found->second.get();
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(_connection.get(), sql, -1, &statement, nullptr));
    _statements.try_emplace(sql, statement, sqlite3_finalize);
    return statement;
}

void Database::_execute(const char* sql)
{
    check(sqlite3_exec(_connection.get(), sql, nullptr, nullptr, nullptr));
}

void Database::_transaction(const char* begin, const std::function<void()>& body)
{
    // Outside the try, because a failed BEGIN leaves nothing to roll back. SQLite refuses a BEGIN
    // inside a transaction, so a body must not call read() or write() again.
    _execute(begin);
    try {
        body();
        _execute("COMMIT");
    } catch (...) {
        // A failed COMMIT can leave the transaction open, so it ends here too. The result is
        // ignored: SQLite may have rolled back by itself already, and the first error is the one
        // to report.
        sqlite3_exec(_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

}
