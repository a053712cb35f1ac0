/*
 * Lays a postal address out as trimmed, non-empty lines. Lines that the card wrote out itself win;
 * otherwise the street comes first, then town, region and postal code in an order chosen by
 * country, then the country. The lookups at the top make that choice, by ISO code if there is one
 * and else by name, and the plain text is these lines joined by newlines.
 */
#include "contacts/WqAddress.h"

#include "basework/UxString.h"
#include "basework/UxStringComparison.h"

#include <algorithm>
#include <array>

namespace dayloom {
namespace {

/// Countries, in their usual names, whose post writes the postal code before the town.
bool writesPostalCodeFirst(std::string_view country)
{
    // Entries must be spelled as `folded` leaves a name when it ignores case, since the input is
    // folded and the entries are not.
    static constexpr std::array<std::string_view, 24> countries = {"austria", "belgium", "brazil", "china",
        "czech republic", "czechia", "denmark", "deutschland", "finland", "france", "germany", "greece", "iceland",
        "italy", "mexico", "netherlands", "norway", "poland", "portugal", "spain", "sweden", "switzerland", "turkey",
        "österreich"};
    return std::ranges::find(countries, folded(country, UxCompareOptions::CaseInsensitive)) != countries.end();
}

/// Countries whose post writes the postal code on a line of its own, below the town.
bool writesPostalCodeBelow(std::string_view country)
{
    static constexpr std::array<std::string_view, 5> countries = {
        "united kingdom", "uk", "great britain", "england", "scotland"};
    return std::ranges::find(countries, folded(country, UxCompareOptions::CaseInsensitive)) != countries.end();
}

/// The same countries by their ISO 3166 codes, which hold whatever language the country's name is in.
bool codeWritesPostalCodeFirst(std::string_view code)
{
    static constexpr std::array<std::string_view, 21> codes = {"AT", "BE", "BR", "CH", "CN", "CZ", "DE", "DK", "ES",
        "FI", "FR", "GR", "IS", "IT", "MX", "NL", "NO", "PL", "PT", "SE", "TR"};
    return std::ranges::find(codes, uppercased(code)) != codes.end();
}

bool codeWritesPostalCodeBelow(std::string_view code)
{
    return uppercased(code) == "GB";
}

std::string joinedWithoutEmpty(std::vector<std::string> parts, std::string_view separator)
{
    // An empty part would otherwise leave a separator with nothing beside it, such as a leading
    // space before a town without a code.
    std::erase(parts, "");
    return joined(parts, separator);
}

}

std::vector<std::string> WqAddress::formattedAddressStrings() const
{
    std::vector<std::string> lines;
    const auto add = [&](const std::string& line) {
        if (auto trimmed = trimWhiteSpace(line); !trimmed.empty())
            lines.push_back(std::move(trimmed));
    };
    if (!formattedAddressLines.empty()) {
        std::ranges::for_each(formattedAddressLines, add);
        return lines;
    }
    for (const auto& line : componentsSeparatedBy(street, "\n"))
        add(line);
    const auto code = trimWhiteSpace(postalCode);
    const auto town = trimWhiteSpace(city);
    const auto region = trimWhiteSpace(state);
    const auto byCode = trimWhiteSpace(countryCode);
    // A code, when present, decides alone: with "US" beside the name "Germany", no name is looked
    // up and the last branch applies.
    if (byCode.empty() ? writesPostalCodeFirst(country) : codeWritesPostalCodeFirst(byCode)) {
        add(joinedWithoutEmpty({code, town}, " "));
        add(region);
    } else if (byCode.empty() ? writesPostalCodeBelow(country) : codeWritesPostalCodeBelow(byCode)) {
        add(town);
        add(region);
        add(code);
    } else {
        // "Springfield", "IL" and "62701" become "Springfield, IL 62701"; without region and code
        // only "Springfield" remains.
        add(joinedWithoutEmpty({town, joinedWithoutEmpty({region, code}, " ")}, ", "));
    }
    add(country);
    return lines;
}

std::string WqAddress::formattedText(bool includeCountry) const
{
    auto lines = formattedAddressStrings();
    // Lines were trimmed when they were added, so the country must be trimmed too before it can
    // equal its line.
    if (!includeCountry && !country.empty())
        std::erase(lines, trimWhiteSpace(country));
    return joined(lines, "\n");
}

}
