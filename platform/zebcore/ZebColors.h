/*
 * Ties seven stored colour names to seven compile-time colour constants, with a lookup from name
 * to constant. The names are the persistent side: a calendar keeps the word, so altering a string
 * changes what stored data must match, while altering a hex value only changes how the same word
 * is drawn.
 */
#pragma once

#include "basework/RwColor.h"

#include <optional>
#include <string_view>

namespace dayloom {

// The names by which a calendar's colour is stored and exchanged.
inline constexpr std::string_view kICSSymbolicColorRed = "red";
inline constexpr std::string_view kICSSymbolicColorOrange = "orange";
inline constexpr std::string_view kICSSymbolicColorYellow = "yellow";
inline constexpr std::string_view kICSSymbolicColorGreen = "green";
inline constexpr std::string_view kICSSymbolicColorBlue = "blue";
inline constexpr std::string_view kICSSymbolicColorPurple = "purple";
inline constexpr std::string_view kICSSymbolicColorBrown = "brown";

/// The named calendar colours.
class ZebColors {
public:
    // The hex digits go in pairs for red, green and blue: 0xe5486f is 229, 72, 111.
    static constexpr RwColor red = RwColor::fromHex(0xe5486f);
    static constexpr RwColor orange = RwColor::fromHex(0xf08a24);
    static constexpr RwColor yellow = RwColor::fromHex(0xe8b818);
    static constexpr RwColor green = RwColor::fromHex(0x3aa85b);
    static constexpr RwColor blue = RwColor::fromHex(0x2f7de1);
    static constexpr RwColor purple = RwColor::fromHex(0x9a5bd6);
    static constexpr RwColor brown = RwColor::fromHex(0x9c7552);

    /// None for an unknown name.
    static std::optional<RwColor> colorForSymbolicName(std::string_view name);
};

}
