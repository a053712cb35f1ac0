#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dayloom {

/// The part of a reply's comment that calendar software writes itself stands between two invisible separators
/// (U+2063) at the comment's start, so that it can be told apart from what the person wrote.
inline constexpr std::string_view ZebAutoCommentMark = "\u2063";

/// The comment without its automatic part.
std::string ZebStringWithAutoCommentRemoved(std::string_view comment);
/// Only the automatic part, with its marks; none when the comment has none.
std::optional<std::string> ZebStringWithOnlyAutoComment(std::string_view comment);
/// The automatic part for a text, with its marks.
std::string ZebAutoCommentWithText(std::string_view text);

}
