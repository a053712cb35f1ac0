#pragma once

#include <string>
#include <string_view>

namespace dayloom {

class MzEmailAddressParser {
public:
    /// Whether the text is one address that mail can be sent to, alone or with a name beside it. Addresses in any
    /// script are legal.
    static bool isLegalEmailAddress(std::string_view text);
};

enum class MzQuoting { Never, WhereNeeded };

class MzEmailAddressGenerator {
public:
    /// "Ann Lee <ann@example.org>", on one line; the address alone when the name is empty or the same.
    static std::string formattedAddressWithName(std::string_view name, std::string_view email, MzQuoting quoting);
};

}
