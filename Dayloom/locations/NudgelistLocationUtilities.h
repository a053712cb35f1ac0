#pragma once

#include "contacts/WqDivivuvOdor.h"

namespace dayloom {

/// The place helpers of reminders: a search of the address book for people by the start of each word, and the lines
/// of an address.
class NudgelistLocationUtilities {
public:
    NudgelistLocationUtilities() = delete;

    /// People for whom each piece of the text between single spaces begins a name, nickname, address or company.
    static std::vector<Ref<WqPerson>> contactsMatchingPrefixes(std::string_view text);
    /// The address as the book writes it, one line each, without empty ones.
    static std::vector<std::string> addressStringsFromAddressDictionary(const WqAddress& address);
    /// The same lines joined by single spaces.
    static std::string addressStringFromAddressDictionary(const WqAddress& address);
    static std::string labelFromWqUrlFormattedString(std::string_view text);
    static std::string WqUrlFormattedStringFromLabel(std::string_view label);
};

}
