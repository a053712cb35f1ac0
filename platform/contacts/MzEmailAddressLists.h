#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dayloom {

/// Lists of addresses as people write them, such as "Ann Lee <ann@example.org>, \"Ray, Bob\" <bob@example.org>".
class MzEmailAddressLists {
public:
    /// The pieces between commas that stand outside quotes, angle brackets and parentheses, trimmed; empty pieces are
    /// left out.
    static std::vector<std::string> addressesSeparatedByCommas(std::string_view text);
    /// The same, between line breaks.
    static std::vector<std::string> addressesSeparatedByLineBreaks(std::string_view text);
};

}
