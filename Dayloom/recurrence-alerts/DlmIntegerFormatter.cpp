/*
 * Checks each text on the way into a number field against length, limits and form, in that order,
 * and beeps at the first check that fails.
 */
#include "Dayloom/recurrence-alerts/DlmIntegerFormatter.h"

#include "basework/UxScanner.h"
#include "basework/UxString.h"
#include "paneforge/windows/UxWorkspace.h"

namespace dayloom {

bool DlmIntegerFormatter::isPartialStringValid(const std::string& partialString, std::string*, std::string*) const
{
    // Lets the user clear the field even when a minimum is set.
    if (partialString.empty())
        return true;
    const auto refuse = [] {
        UxWorkspace::sharedWorkspace()->beep();
        return false;
    };
    // A maximum of 0 digits means no length limit.
    if (maximumIntegerDigits() != 0 && utf16Length(partialString) > std::size_t(maximumIntegerDigits()))
        return refuse();
    const auto value = integerValue(partialString);
    if (minimum() && value < static_cast<long long>(*minimum()))
        return refuse();
    if (maximum() && value > static_cast<long long>(*maximum()))
        return refuse();
    // The number must fill the whole text, so "12a" is refused.
    UxScanner scanner(partialString);
    return scanner.scanInteger() && scanner.isAtEnd() ? true : refuse();
}

}
