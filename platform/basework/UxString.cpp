/*
 * Works on UTF-8 text while counting positions in UTF-16 units. The length, offset, conversion and
 * white-space functions all decode with nextCharacter, so they agree on how malformed bytes count.
 * Ranges become byte offsets through byteOffset before any text is cut, and case mapping of
 * non-ASCII text goes through ICU strings. Nothing is shared between calls.
 */
#include "basework/UxString.h"

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <limits>

namespace dayloom {
namespace {

/// Decodes the character at `offset` and steps past it.
char32_t nextCharacter(std::string_view text, std::size_t& offset)
{
    const auto start = offset;
    UChar32 character = 0;
    U8_NEXT(text.data(), offset, text.size(), character);
    if (character >= 0)
        return character;
    // U8_NEXT may pass over several bytes of a malformed sequence; going back to one byte past the
    // start makes each bad byte count alone. The bytes E2 82 before "A" give two replacement
    // characters, then "A".
    offset = start + 1;
    return U'\uFFFD';
}

icu::UnicodeString toICU(std::string_view text)
{
    return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

std::string fromICU(const icu::UnicodeString& text)
{
    std::string result;
    return text.toUTF8String(result);
}

}

std::size_t utf16Length(std::string_view text)
{
    std::size_t length = 0;
    for (std::size_t offset = 0; offset < text.size();)
        length += U16_LENGTH(nextCharacter(text, offset));
    return length;
}

std::size_t byteOffset(std::string_view text, std::size_t utf16Index)
{
    std::size_t units = 0;
    for (std::size_t offset = 0; offset < text.size();) {
        const auto start = offset;
        units += U16_LENGTH(nextCharacter(text, offset));
        // The character that takes the count past the index is the one that holds it. In "😀a",
        // index 1 gives byte 0, since the emoji has two units, and index 2 gives byte 4.
        if (units > utf16Index)
            return start;
    }
    return text.size();
}

std::u16string toUTF16(std::string_view text)
{
    std::u16string result;
    result.reserve(text.size());
    for (std::size_t offset = 0; offset < text.size();) {
        const auto character = nextCharacter(text, offset);
        if (U16_LENGTH(character) == 1)
            result += static_cast<char16_t>(character);
        else
            result += {U16_LEAD(character), U16_TRAIL(character)};
    }
    return result;
}

std::string toUTF8(std::u16string_view text)
{
    return fromICU(icu::UnicodeString(false, text.data(), static_cast<int32_t>(text.size())));
}

std::string substring(std::string_view text, UxRange range)
{
    // Both ends round down to a character's start: in "😀a", range {1, 1} gives the whole emoji and
    // {0, 1} gives nothing.
    const auto start = byteOffset(text, range.location);
    return std::string(text.substr(start, byteOffset(text, range.end()) - start));
}

std::string replacingRange(std::string_view text, UxRange range, std::string_view replacement)
{
    const auto start = byteOffset(text, range.location);
    return std::string(text).replace(start, byteOffset(text, range.end()) - start, replacement);
}

std::string replacingOccurrences(std::string_view text, std::string_view target, std::string_view replacement)
{
    return joined(componentsSeparatedBy(text, target), replacement);
}

std::string trimWhiteSpace(std::string_view text)
{
    // Text that begins and ends with a visible ASCII character keeps all of it.
    const auto isVisibleASCII = [](char c) { return c > ' ' && c < 0x7f; };
    if (!text.empty() && isVisibleASCII(text.front()) && isVisibleASCII(text.back()))
        return std::string(text);
    // Starting both at the end makes text of nothing but white space come out empty.
    std::size_t first = text.size();
    std::size_t last = text.size();
    for (std::size_t offset = 0; offset < text.size();) {
        const auto start = offset;
        if (!u_isUWhiteSpace(static_cast<UChar32>(nextCharacter(text, offset)))) {
            first = std::min(first, start);
            last = offset;
        }
    }
    return std::string(text.substr(first, last - first));
}

long long integerValue(std::string_view text)
{
    std::size_t offset = 0;
    // The offset follows next only after white space, so on the break it still points at the first
    // other character.
    for (std::size_t next = 0; next < text.size(); offset = next) {
        if (!u_isUWhiteSpace(static_cast<UChar32>(nextCharacter(text, next))))
            break;
    }
    const bool isNegative = offset < text.size() && text[offset] == '-';
    if (offset < text.size() && (text[offset] == '-' || text[offset] == '+'))
        ++offset;
    constexpr auto limit = std::numeric_limits<long long>::max();
    long long value = 0;
    for (; offset < text.size() && text[offset] >= '0' && text[offset] <= '9'; ++offset) {
        const int digit = text[offset] - '0';
        // Tested before multiplying, which could overflow. After 922337203685477580 a 7 still
        // fits, while an 8 stops at the limit; with a minus sign that result is exactly the
        // smallest value.
        if (value > (limit - digit) / 10)
            return isNegative ? std::numeric_limits<long long>::min() : limit;
        value = value * 10 + digit;
    }
    return isNegative ? -value : value;
}

std::string lowercased(std::string_view text)
{
    // Addresses and keys are mostly plain ASCII, which needs no trip through UTF-16.
    if (std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        std::string result(text);
        for (auto& c : result)
            c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        return result;
    }
    // The root locale keeps the result the same for every user; Turkish rules would turn "I" into
    // a dotless "ı".
    return fromICU(toICU(text).toLower(icu::Locale::getRoot()));
}

std::string uppercased(std::string_view text)
{
    if (std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        std::string result(text);
        for (auto& c : result)
            c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
        return result;
    }
    return fromICU(toICU(text).toUpper(icu::Locale::getRoot()));
}

std::vector<std::string> componentsSeparatedBy(std::string_view text, std::string_view separator)
{
    std::vector<std::string> components;
    // An empty separator would be found at 0 without end, so it is not searched for.
    for (std::size_t end; !separator.empty() && (end = text.find(separator)) != std::string_view::npos;) {
        components.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    // The rest is added even when it is empty: "a,,b," split at commas gives "a", "", "b" and "".
    components.emplace_back(text);
    return components;
}

std::string joined(const std::vector<std::string>& components, std::string_view separator)
{
    std::string result;
    for (const auto& component : components) {
        // Addresses are compared, not contents, so that a later piece equal to the first still
        // gets its separator.
        if (&component != &components.front())
            result += separator;
        result += component;
    }
    return result;
}

}
