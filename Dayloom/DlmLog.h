/*
 * Names the log categories as dotted strings, constants that any including source can share
 * without a second definition.
 */
#pragma once

#include "zebcore/ZebLog.h"

namespace dayloom {

// The library's log categories.
inline constexpr std::string_view DlmSharedUx_Log = "com.vorlent.dayloom.log";
inline constexpr std::string_view DlmSharedUx_Log_Alertdock = "com.vorlent.dayloom.log.alertdock";
inline constexpr std::string_view DlmSharedUx_Log_Auth = "com.vorlent.dayloom.log.auth";
inline constexpr std::string_view DlmSharedUx_Log_Autocompletion = "com.vorlent.dayloom.log.autocompletion";
inline constexpr std::string_view DlmSharedUx_Log_Cert = "com.vorlent.dayloom.log.cert";
inline constexpr std::string_view DlmSharedUx_Log_CustomRecurrence = "com.vorlent.dayloom.log.customrecurrence";
inline constexpr std::string_view DlmSharedUx_Log_Inspector = "com.vorlent.dayloom.log.inspector";
// No dot separates "inspector" from "update", so a filter on the plain text of the inspector
// category matches this one too.
inline constexpr std::string_view DlmSharedUx_Log_InspectorUpdate = "com.vorlent.dayloom.log.inspectorupdate";
// The string ends in "newtimeoptions", unlike the constant's name; log filters have to use the
// string.
inline constexpr std::string_view DlmSharedUx_Log_Inspector_NewTimePropsal =
    "com.vorlent.dayloom.log.inspector.newtimeoptions";
inline constexpr std::string_view DlmSharedUx_Log_Locations = "com.vorlent.dayloom.log.locations";
inline constexpr std::string_view DlmSharedUx_Log_Searchlamp = "com.vorlent.dayloom.log.searchlamp";
inline constexpr std::string_view DlmSharedUx_Log_Setup = "com.vorlent.dayloom.log.setup";
// Here "ux" stands before "log", so a prefix filter on the general category does not catch it.
inline constexpr std::string_view DlmUx_Log_Autocompletion = "com.vorlent.dayloom.ux.log.autocompletion";

}
