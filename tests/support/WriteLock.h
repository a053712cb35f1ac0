#pragma once

#include <string>

struct sqlite3;

namespace dayloom {

/// Another program in a write transaction on a store's file, for as long as it lives: commits wait for it, then fail.
class WriteLock {
public:
    explicit WriteLock(const std::string& path);
    ~WriteLock();
    WriteLock(const WriteLock&) = delete;
    WriteLock& operator=(const WriteLock&) = delete;

private:
    sqlite3* _connection = nullptr;
};

}
