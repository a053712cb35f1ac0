#include "zebcore/ZebStringAdditions.h"

#include "basework/UxString.h"

#include <algorithm>

namespace dayloom {

std::string stringByTrimmingWhitespaceAndRemovingNewlines(std::string_view text)
{
    // Most names and addresses are printable ASCII that begins and ends with a letter: nothing to take away.
    const bool isPlain = !text.empty() && text.front() != ' ' && text.back() != ' '
        && std::ranges::all_of(text, [](char c) { return c >= ' ' && c <= '~'; });
    if (isPlain)
        return std::string(text);
    constexpr std::u16string_view lineBreaks = u"\n\v\f\r\u0085\u2028\u2029";
    std::u16string result;
    for (const char16_t unit : toUTF16(trimWhiteSpace(text))) {
        if (lineBreaks.find(unit) == lineBreaks.npos)
            result += unit;
        else if (!result.ends_with(u' '))
            result += u' ';
    }
    return toUTF8(result);
}

std::string directionalityIsolatedString(std::string_view text)
{
    constexpr char16_t leftToRightIsolate = 0x2066;
    constexpr char16_t firstStrongIsolate = 0x2068;
    constexpr char16_t popIsolate = 0x2069;

    // Isolates in the text itself could end ours early.
    auto units = toUTF16(text);
    std::erase_if(units, [](char16_t unit) { return unit >= leftToRightIsolate && unit <= popIsolate; });
    return toUTF8(firstStrongIsolate + units + popIsolate);
}

}
