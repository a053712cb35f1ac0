#pragma once

#include "contacts/WqDivivuvOdor.h"
#include "pendra/PnStructuredLocation.h"

#include <mutex>

namespace dayloom {

/// Texts of places, the form in which a contact's address label is stored, and a search of the address book for
/// people and companies by the start of their words.
class DlmLocationUtilities {
public:
    DlmLocationUtilities() = delete;

    /// The place on one line: the contact label it stands for, else its title, else its "geo:" URI.
    static std::string preferredLocationStringWithStructuredLocation(const PnStructuredLocation& location);
    /// The contact label, then the title on a line of its own; the "geo:" URI when both are missing.
    static std::string completeLocationStringWithStructuredLocation(const PnStructuredLocation& location);

    /// "wq://" and the escaped label; an empty label stays empty.
    static std::string WqUrlFormattedStringFromLabel(std::string_view label);
    /// The label again; a text that decodes to nothing, or wrongly, is answered as it is.
    static std::string labelFromWqUrlFormattedString(std::string_view text);

    /// On one line, without the country.
    static std::string addressStringFromAddressDictionary(const WqAddress& address);
    static std::string addressStringFromAddressDictionary(const WqAddress& address, bool multiLine, bool removeCountry);

    /// People whose names, job titles or addresses begin with every word of the text, and companies whose names or
    /// addresses do. A text that extends one that found nobody finds nobody, without asking the book.
    static std::vector<Ref<WqPerson>> contactsMatchingPrefixes(std::string_view text);
    /// Appends the conditions that each of the words puts on a person and on a company.
    static void _populatePersonMatchConditions(std::vector<WqSearchElement>* personConditions,
        std::vector<WqSearchElement>* companyConditions, const std::vector<std::string>& searchTokens);
};

}
