#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace dayloom {

/// A stretch of text, counted in UTF-16 units.
struct UxRange {
    std::size_t location = 0;
    std::size_t length = 0;

    constexpr std::size_t end() const { return location + length; }
    constexpr bool contains(std::size_t index) const { return index >= location && index < end(); }
    bool operator==(const UxRange&) const = default;
};

// Text is UTF-8. Each byte that is not valid UTF-8 counts as one replacement character, and ranges are clamped.

std::size_t utf16Length(std::string_view text);
/// The byte at which the UTF-16 unit starts; the start of the character for a unit in the middle of one.
std::size_t byteOffset(std::string_view text, std::size_t utf16Index);
std::u16string toUTF16(std::string_view text);
std::string toUTF8(std::u16string_view text);

std::string substring(std::string_view text, UxRange range);
std::string replacingRange(std::string_view text, UxRange range, std::string_view replacement);
std::string replacingOccurrences(std::string_view text, std::string_view target, std::string_view replacement);

/// The text without Unicode white space and line breaks at either end.
std::string trimWhiteSpace(std::string_view text);
std::string lowercased(std::string_view text);
std::string uppercased(std::string_view text);
/// The whole number at the start of the text: white space skipped, an optional sign, then the digits; 0 without any.
/// Beyond the range of 64 bits it stops at the nearer end.
long long integerValue(std::string_view text);

/// The pieces between the separators, empty ones included.
std::vector<std::string> componentsSeparatedBy(std::string_view text, std::string_view separator);
std::string joined(const std::vector<std::string>& components, std::string_view separator);

}
