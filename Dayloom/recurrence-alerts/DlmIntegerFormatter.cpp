#include "Dayloom/recurrence-alerts/DlmIntegerFormatter.h"

#include "basework/UxString.h"
#include "paneforge/windows/UxWorkspace.h"

namespace dayloom {
namespace {

bool isBlank(char character)
{
    return character == ' ' || character == '\t' || character == '\n' || character == '\r' || character == '\f'
        || character == '\v';
}

/// Whether the text is one integer, perhaps after blanks, and nothing else.
bool isOneInteger(std::string_view text)
{
    std::size_t offset = 0;
    while (offset < text.size() && isBlank(text[offset]))
        ++offset;
    if (offset < text.size() && (text[offset] == '-' || text[offset] == '+'))
        ++offset;
    const auto digitsStart = offset;
    while (offset < text.size() && text[offset] >= '0' && text[offset] <= '9')
        ++offset;
    return offset > digitsStart && offset == text.size();
}

}

bool DlmIntegerFormatter::isPartialStringValid(const std::string& partialString, std::string*, std::string*) const
{
    if (partialString.empty())
        return true;
    const auto refuse = [] {
        UxWorkspace::sharedWorkspace()->beep();
        return false;
    };
    if (maximumIntegerDigits() != 0 && utf16Length(partialString) > std::size_t(maximumIntegerDigits()))
        return refuse();
    const auto value = integerValue(partialString);
    if (minimum() && value < static_cast<long long>(*minimum()))
        return refuse();
    if (maximum() && value > static_cast<long long>(*maximum()))
        return refuse();
    return isOneInteger(partialString) ? true : refuse();
}

}
