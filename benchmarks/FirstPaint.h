#pragma once

#include <string_view>

namespace dayloom {

/// The program runs as a child that starts, paints once and quits, when its first argument is this option followed
/// by "inspector" or "form", and its second the store to show an event of.
inline constexpr std::string_view firstPaintOption = "--first-paint=";

int firstPaint(std::string_view kind, const char* storePath, int argc, char** argv);

}
