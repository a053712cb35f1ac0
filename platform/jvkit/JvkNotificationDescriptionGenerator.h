#pragma once

#include <optional>
#include <string>

namespace dayloom {

/// Texts of the notices that replies to invitations bring.
class JvkNotificationDescriptionGenerator {
public:
    /// What the person wrote, without the part that their calendar added.
    static std::string stringWithAutoCommentRemoved(std::string_view comment);
    /// Only the part that their calendar added; none without one.
    static std::optional<std::string> stringWithOnlyAutoComment(std::string_view comment);
};

}
