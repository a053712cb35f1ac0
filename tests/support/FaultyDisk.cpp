/*
 * Puts a layer over SQLite's default file system that can cut writes short, fail flushes and open
 * main databases read-only. Constructing the object makes the layer the default; opening a file
 * through it then swaps the file's method table for a patched copy, whose write and sync first ask
 * a shared countdown whether to fail.
 */
#include "support/FaultyDisk.h"

#include <map>
#include <sqlite3.h>

namespace dayloom {
namespace {

struct Methods : sqlite3_io_methods {
    const sqlite3_io_methods* real;
};

sqlite3_vfs* real;
sqlite3_vfs faulty;

// Uses up one operation of the countdown. With `failEvery` at 3, a failure sets it to 2, so two
// operations pass and the third fails.
bool fails()
{
    if (FaultyDisk::operationsLeft < 0)
        return false;
    if (FaultyDisk::operationsLeft > 0) {
        --FaultyDisk::operationsLeft;
        return false;
    }
    ++FaultyDisk::failures;
    if (FaultyDisk::failEvery > 0)
        FaultyDisk::operationsLeft = FaultyDisk::failEvery - 1;
    return true;
}

const sqlite3_io_methods& realMethods(sqlite3_file* file)
{
    return *static_cast<const Methods*>(file->pMethods)->real;
}

int open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* actualFlags)
{
    if (FaultyDisk::isReadOnly && flags & SQLITE_OPEN_MAIN_DB)
        flags = SQLITE_OPEN_MAIN_DB | SQLITE_OPEN_READONLY;
    const int result = real->xOpen(real, name, file, flags, actualFlags);
    if (result != SQLITE_OK)
        return result;

    // Static, because open files point into it; adding entries to a map does not move the existing
    // ones.
    static std::map<const sqlite3_io_methods*, Methods> patched;
    auto& methods = patched[file->pMethods] = {*file->pMethods, file->pMethods};
    // A failed write leaves half of its bytes behind, as a full disk may.
    methods.xWrite = [](sqlite3_file* file, const void* bytes, int size, sqlite3_int64 offset) {
        const bool failed = fails();
        const int result = realMethods(file).xWrite(file, bytes, failed ? size / 2 : size, offset);
        return failed ? FaultyDisk::fault : result;
    };
    methods.xSync = [](sqlite3_file* file, int flags) {
        ++FaultyDisk::flushes;
        return fails() ? FaultyDisk::fault : realMethods(file).xSync(file, flags);
    };
    file->pMethods = &methods;
    return SQLITE_OK;
}

}

FaultyDisk::FaultyDisk()
{
    // Looked up before the layer is registered, or `open` would end up calling itself.
    real = sqlite3_vfs_find(nullptr);
    faulty = *real;
    faulty.zName = "faulty";
    faulty.xOpen = open;
    sqlite3_vfs_register(&faulty, true);
    operationsLeft = -1;
    failEvery = 0;
    isReadOnly = false;
    failures = 0;
}

FaultyDisk::~FaultyDisk()
{
    sqlite3_vfs_register(real, true);
}

}
