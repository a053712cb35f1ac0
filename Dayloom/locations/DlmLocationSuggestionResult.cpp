/*
 * Holds one suggestion's values behind a common read and write helper, and derives its address
 * texts and duplicate key from them. The derived strings are built anew on each call, so they
 * follow any later change of title or address lines.
 */
#include "Dayloom/locations/DlmLocationSuggestionResult.h"

#include "basework/UxString.h"

namespace dayloom {

std::optional<std::string> DlmLocationSuggestionResult::searchTerm() const
{
    return _read(_searchTerm);
}

void DlmLocationSuggestionResult::setSearchTerm(std::optional<std::string> term)
{
    _write(_searchTerm, std::move(term));
}

std::optional<std::string> DlmLocationSuggestionResult::displayString() const
{
    return _read(_displayString);
}

void DlmLocationSuggestionResult::setDisplayString(std::optional<std::string> text)
{
    _write(_displayString, std::move(text));
}

std::optional<std::string> DlmLocationSuggestionResult::voyraHandle() const
{
    return _read(_voyraHandle);
}

void DlmLocationSuggestionResult::setVoyraHandle(std::optional<std::string> handle)
{
    _write(_voyraHandle, std::move(handle));
}

std::optional<std::vector<std::string>> DlmLocationSuggestionResult::addressStrings() const
{
    return _read(_addressStrings);
}

void DlmLocationSuggestionResult::setAddressStrings(std::optional<std::vector<std::string>> lines)
{
    _write(_addressStrings, std::move(lines));
}

std::optional<GvLocation> DlmLocationSuggestionResult::location() const
{
    return _read(_location);
}

void DlmLocationSuggestionResult::setLocation(std::optional<GvLocation> location)
{
    _write(_location, std::move(location));
}

std::optional<TpSearchCompletion> DlmLocationSuggestionResult::searchCompletion() const
{
    return _read(_searchCompletion);
}

void DlmLocationSuggestionResult::setSearchCompletion(std::optional<TpSearchCompletion> completion)
{
    _write(_searchCompletion, std::move(completion));
}

// None when no lines are set; the lines "1 Main St" and "Springfield" give one text with a line
// break between them.
std::optional<std::string> DlmLocationSuggestionResult::addressString() const
{
    const auto lines = addressStrings();
    return lines ? std::optional(joined(*lines, "\n")) : std::nullopt;
}

std::optional<std::string> DlmLocationSuggestionResult::singleLineAddress() const
{
    const auto lines = addressStrings();
    return lines ? std::optional(joined(*lines, " ")) : std::nullopt;
}

// Title and address both count, so "Home" at two addresses stays two entries, as does one address
// under two titles. The match is exact, including case.
std::optional<std::string> DlmLocationSuggestionResult::keyForMatchingDuplicates() const
{
    const auto address = addressString();
    const auto title = displayString();
    if (address && title)
        return *title + ' ' + *address;
    // With one of the two missing the other is the key alone; with both missing there is none, and
    // the merge then keeps the entry without comparing it.
    return address ? address : title;
}

}
