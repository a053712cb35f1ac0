#pragma once

#include <string_view>

namespace dayloom {

/// The library's own resources, its named appearances and window layouts among them, are kept under this bundle
/// identifier.
inline constexpr std::string_view DlmLibraryBundleIdentifier = "com.vorlent.dayloom";

}
