#pragma once

namespace dayloom {

/// Stands between SQLite and the disk for the files that are opened while it lives: it fails writes and flushes on
/// demand, or opens the main files read-only.
class FaultyDisk {
public:
    FaultyDisk();
    ~FaultyDisk();
    FaultyDisk(const FaultyDisk&) = delete;
    FaultyDisk& operator=(const FaultyDisk&) = delete;

    /// After so many writes and flushes, all fail with `fault`. Negative for never.
    static inline int operationsLeft = -1;
    /// An SQLite result code, such as SQLITE_FULL.
    static inline int fault = 0;
    /// From then on, only every so many of the writes and flushes fail (1: each), and `operationsLeft` counts anew
    /// after each failure. Zero keeps every operation after the first failure failing.
    static inline int failEvery = 0;
    static inline bool isReadOnly = false;
    static inline int flushes = 0;
    /// How many writes and flushes failed.
    static inline int failures = 0;
};

}
