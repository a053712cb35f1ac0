/*
 * Separates a comment's automatic part from the rest by one length, measured in bytes from the
 * comment's start.
 */
#include "zebcore/ZebAutoComment.h"

namespace dayloom {
namespace {

/// The length of the automatic part, marks included; 0 without one.
std::size_t lengthOfAutoComment(std::string_view comment)
{
    if (!comment.starts_with(ZebAutoCommentMark))
        return 0;
    // The search starts past the opening mark, which would otherwise match itself. A mark takes 3
    // bytes in UTF-8, so with Busy between two marks end is 7 and the length 10. An unclosed mark
    // counts as no automatic part.
    const auto end = comment.find(ZebAutoCommentMark, ZebAutoCommentMark.size());
    return end == std::string_view::npos ? 0 : end + ZebAutoCommentMark.size();
}

}

std::string ZebStringWithAutoCommentRemoved(std::string_view comment)
{
    return std::string(comment.substr(lengthOfAutoComment(comment)));
}

std::optional<std::string> ZebStringWithOnlyAutoComment(std::string_view comment)
{
    const auto length = lengthOfAutoComment(comment);
    return length ? std::optional(std::string(comment.substr(0, length))) : std::nullopt;
}

std::string ZebAutoCommentWithText(std::string_view text)
{
    return std::string(ZebAutoCommentMark) + std::string(text) + std::string(ZebAutoCommentMark);
}

}
