/*
 * Holds SQLite's write lock on a file through a connection of its own.
 */
#include "support/WriteLock.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace dayloom {

WriteLock::WriteLock(const std::string& path)
{
    EXPECT_EQ(sqlite3_open(path.c_str(), &_connection), SQLITE_OK);
    // IMMEDIATE takes the lock now, where a plain BEGIN would put it off until a write.
    EXPECT_EQ(sqlite3_exec(_connection, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK)
        << sqlite3_errmsg(_connection);
}

WriteLock::~WriteLock()
{
    sqlite3_exec(_connection, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(_connection);
}

}
