#pragma once

#include <string>
#include <vector>

namespace dayloom {

/// A postal address as a card gives it. Empty parts are missing.
struct WqAddress {
    /// May hold several lines.
    std::string street;
    std::string city;
    std::string state;
    std::string postalCode;
    std::string country;
    /// The country's ISO 3166 code where it is known; it, rather than the name, then says how the lines are ordered.
    std::string countryCode;
    /// Lines that the card wrote out itself; they take the place of those made from the parts.
    std::vector<std::string> formattedAddressLines;

    /// The lines as they are written on an envelope in the address's country, without empty ones.
    std::vector<std::string> formattedAddressStrings() const;
    /// The same lines joined by newlines.
    std::string formattedText() const { return formattedText(true); }
    /// Without the country line where `includeCountry` is false.
    std::string formattedText(bool includeCountry) const;

    bool operator==(const WqAddress&) const = default;
};

/// One address of a person, with the label that says whose or what it is.
struct WqLabelledAddress {
    std::string label;
    WqAddress value;

    bool operator==(const WqLabelledAddress&) const = default;
};

}
