/*
 * Looks up a colour by its symbolic name in a small fixed table. Names must match exactly, case
 * included; an unknown one gives none, not a fallback colour.
 */
#include "zebcore/ZebColors.h"

namespace dayloom {

std::optional<RwColor> ZebColors::colorForSymbolicName(std::string_view name)
{
    constexpr std::pair<std::string_view, RwColor> colors[] = {{kICSSymbolicColorRed, red},
        {kICSSymbolicColorOrange, orange}, {kICSSymbolicColorYellow, yellow}, {kICSSymbolicColorGreen, green},
        {kICSSymbolicColorBlue, blue}, {kICSSymbolicColorPurple, purple}, {kICSSymbolicColorBrown, brown}};
    for (const auto& [symbolicName, color] : colors) {
        if (symbolicName == name)
            return color;
    }
    return std::nullopt;
}

}
