#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace dayloom::pendra {

/// The rows that a statement gives. Only one may be in use for each SQL text at a time.
class Rows {
public:
    explicit Rows(sqlite3_stmt* statement);

    void bind(int index, std::int64_t number);
    void bind(int index, std::string_view text);

    bool next();
    std::int64_t number(int column) const;
    /// Good until the next row.
    std::string_view text(int column) const;

private:
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> _statement;
};

/// An open calendar file. Everything throws `Failure`; one thread may use it at a time.
class Database {
public:
    /// An empty path is in memory. Creates a missing file, and refuses one that is not ours without changing it.
    explicit Database(const std::string& path);
    ~Database();

    void setLockTimeout(double seconds);

    /// SQL is always a literal, and values are always bound.
    template<std::size_t length, class... Values>
    Rows query(const char (&sql)[length], const Values&... values)
    {
        Rows rows(_prepared(sql));
        [[maybe_unused]] int index = 0;
        (rows.bind(++index, values), ...);
        return rows;
    }

    /// Runs the statement to its end, and answers the first column of its last row, or 0.
    template<std::size_t length, class... Values>
    std::int64_t run(const char (&sql)[length], const Values&... values)
    {
        std::int64_t answer = 0;
        for (auto rows = query(sql, values...); rows.next();)
            answer = rows.number(0);
        return answer;
    }

    /// The body sees one state of the file.
    void read(const std::function<void()>& body);
    /// All or nothing, and on the disk when it returns.
    void write(const std::function<void()>& body);
    /// All or nothing, but waits for neither lock nor disk: it survives a crash of the process, if not of the system.
    /// Only the first write into an empty log waits, for the log's header, without which the file would not be safe.
    void writeHastily(const std::function<void()>& body);

private:
    sqlite3_stmt* _prepared(const char* sql);
    void _execute(const char* sql);
    void _transaction(const char* begin, const std::function<void()>& body);
    bool _checkIsOursOrEmpty();
    void _createSchema();

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
    std::map<const char*, std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>> _statements;
    int _lockTimeoutMilliseconds = 5000;
};

}
