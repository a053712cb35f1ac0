/*
 * Separates a reply's own words from the automatic part of its comment, leaving the work to two
 * functions of zebcore.
 */
#include "jvkit/JvkNotificationDescriptionGenerator.h"

#include "zebcore/ZebAutoComment.h"

namespace dayloom {

std::string JvkNotificationDescriptionGenerator::stringWithAutoCommentRemoved(std::string_view comment)
{
    return ZebStringWithAutoCommentRemoved(comment);
}

std::optional<std::string> JvkNotificationDescriptionGenerator::stringWithOnlyAutoComment(std::string_view comment)
{
    return ZebStringWithOnlyAutoComment(comment);
}

}
