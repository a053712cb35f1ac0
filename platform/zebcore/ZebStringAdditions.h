#pragma once

#include <string>
#include <string_view>

namespace dayloom {

/// The text on one line: trimmed, with one space in place of each run of line breaks.
std::string stringByTrimmingWhitespaceAndRemovingNewlines(std::string_view text);

/// The text wrapped so that its direction and that of the text around it cannot disturb each other.
std::string directionalityIsolatedString(std::string_view text);

}
