#include "zebstore/ZebEmail.h"

#include "basework/UxString.h"

namespace dayloom {
namespace {

/// Only unreserved characters stay; "&", "=", "?" and "#" are escaped with everything else.
std::string encoded(std::string_view text)
{
    return addingPercentEncoding(text);
}

}

std::optional<UxURL> ZebEmail::composeEmailTo(std::string_view address, std::string_view subject, std::string_view body)
{
    const auto to = trimWhiteSpace(address);
    if (to.empty())
        return std::nullopt;
    // The address keeps its "@", which a mail URL needs as it is.
    auto text = "mailto:" + addingPercentEncoding(to, "@+");
    const char* separator = "?";
    if (!subject.empty()) {
        text += std::string(separator) + "subject=" + encoded(subject);
        separator = "&";
    }
    if (!body.empty())
        text += std::string(separator) + "body=" + encoded(replacingOccurrences(body, "\n", "\r\n"));
    return UxURL::withString(text);
}

}
