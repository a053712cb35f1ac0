#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dayloom::vcard {

/// One line of a card, such as "EMAIL;TYPE=work:ann@example.org".
struct Property {
    /// In upper case.
    std::string name;
    /// The parts of the value between its semicolons, without their escapes; never empty.
    std::vector<std::string> components;
    /// In lower case, without "pref".
    std::vector<std::string> types;
    bool isPreferred = false;

    /// The whole value, trimmed.
    std::string text() const;
};

using Card = std::vector<Property>;

/// Reads versions 2.1, 3.0 and 4.0 as valid UTF-8. What makes no sense is skipped, and a card that is cut off is kept.
std::vector<Card> parse(std::string_view data);
/// Writes version 3.0.
std::string serialized(const Card& card);

}
