#pragma once

#include "zebstore/ZebManagedNode.h"

#include <sqlite3.h>

namespace dayloom {

struct ZebManagedObjectContext::Database {
    ~Database() { sqlite3_close(connection); }

    /// Runs one statement with text parameters; answers whether it succeeded, and hands each row to `row`.
    bool run(const char* sql, std::initializer_list<std::string_view> parameters,
        const std::function<void(sqlite3_stmt*)>& row = {});

    sqlite3* connection = nullptr;
};

}
