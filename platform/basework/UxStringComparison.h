#pragma once

#include "basework/UxOptions.h"
#include "basework/UxString.h"

#include <compare>
#include <optional>

namespace dayloom {

enum class UxCompareOptions : unsigned {
    Literal = 0,
    CaseInsensitive = 1 << 0,
    DiacriticInsensitive = 1 << 1,
    /// Full-width and half-width forms equal the ordinary ones.
    WidthInsensitive = 1 << 2,
    /// What a search as the user types ignores.
    Loose = CaseInsensitive | DiacriticInsensitive | WidthInsensitive,
    /// `rangeOfString` finds the last occurrence.
    Backwards = 1 << 3,
};

template<>
inline constexpr bool UxIsOptionSet<UxCompareOptions> = true;

// All of these are safe on any thread.

/// The text without the differences that the options ignore: a key for comparing, not a text to show.
std::string folded(std::string_view text, UxCompareOptions options = UxCompareOptions::Loose);
bool isEqualToString(std::string_view text, std::string_view other, UxCompareOptions options);

/// The start of the text that matches the prefix. Its length may differ from the prefix's own, as "ß" does from "ss".
std::optional<UxRange> rangeOfPrefix(
    std::string_view text, std::string_view prefix, UxCompareOptions options = UxCompareOptions::Loose);
bool hasPrefixCaseInsensitive(std::string_view text, std::string_view prefix);
/// None for an empty target.
std::optional<UxRange> rangeOfString(
    std::string_view text, std::string_view target, UxCompareOptions options = UxCompareOptions::Literal);

/// The order of a list that a user of the current locale reads: by letter before case, and "9" before "10".
std::weak_ordering localizedStandardCompare(std::string_view text, std::string_view other);

/// The whole character, as a user sees it, that the UTF-16 unit belongs to; an empty range at the end for one past it.
UxRange rangeOfComposedCharacterSequenceAtIndex(std::string_view text, std::size_t index);

}
