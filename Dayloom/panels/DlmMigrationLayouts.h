#pragma once

#include "Dayloom/panels/DlmLibraryBundle.h"
#include "paneforge/windows/UxLayouts.h"

namespace dayloom {

/// The progress sheet: outlets `window`, `progressBar` and `textField`.
inline constexpr std::string_view DlmMigrationLayoutName = "Migration";
/// The error sheet: outlet `error`; its buttons send `dismissErrorPanel` and `tryMigrationAgain`.
inline constexpr std::string_view DlmMigrationErrorLayoutName = "MigrationError";

/// Registers both layouts in the library's bundle, once.
void DlmRegisterMigrationLayouts();

}
