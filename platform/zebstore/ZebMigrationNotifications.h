#pragma once

#include <string_view>

namespace dayloom {

// What the persistence service tells every process of the desktop while it migrates the store. The progress
// notification carries the share done, from 0 to 100, as its text object.
inline constexpr std::string_view ZebDistributedSchemaMigrationProgressNotification =
    "com.vorlent.calendar.persistence.SchemaMigrationProgress";
inline constexpr std::string_view ZebDistributedSchemaMigrationBegunNotification =
    "com.vorlent.calendar.persistence.SchemaMigrationBegun";
inline constexpr std::string_view ZebDistributedSchemaMigrationFinishedNotification =
    "com.vorlent.calendar.persistence.SchemaMigrationFinished";
// The same for a move of local calendars or reminder lists to a server account.
inline constexpr std::string_view ZebMigrationStartedNotification = "com.vorlent.calendar.persistence.MigrationStarted";
inline constexpr std::string_view ZebMigrationErrorNotification = "com.vorlent.calendar.persistence.MigrationError";
inline constexpr std::string_view ZebDistributedMigrationFinishedNotification =
    "com.vorlent.calendar.persistence.MigrationFinished";
/// Posted by the application when the user has dismissed the error of a move.
inline constexpr std::string_view ZebDistributedMigrationHaltedNotification =
    "com.vorlent.calendar.persistence.MigrationHalted";

inline constexpr std::string_view ZebStoreUx_Log_Migrate = "com.vorlent.calendar.persistence.migrate";
inline constexpr std::string_view ZebStoreUx_Log_Database = "com.vorlent.calendar.persistence.database";

}
