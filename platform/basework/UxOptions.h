#pragma once

#include <type_traits>

namespace dayloom {

/// Set this to true for an enumeration whose values are bits, and it gets `|`, `&`, `~` and `has`.
template<class Enum>
inline constexpr bool UxIsOptionSet = false;

template<class Enum>
concept UxOptionSet = UxIsOptionSet<Enum>;

template<UxOptionSet Enum>
constexpr Enum operator|(Enum a, Enum b)
{
    return Enum(std::underlying_type_t<Enum>(a) | std::underlying_type_t<Enum>(b));
}

template<UxOptionSet Enum>
constexpr Enum operator&(Enum a, Enum b)
{
    return Enum(std::underlying_type_t<Enum>(a) & std::underlying_type_t<Enum>(b));
}

template<UxOptionSet Enum>
constexpr Enum operator~(Enum a)
{
    return Enum(~std::underlying_type_t<Enum>(a));
}

template<UxOptionSet Enum>
constexpr Enum& operator|=(Enum& a, Enum b)
{
    return a = a | b;
}

/// Whether any of the wanted bits is set.
template<UxOptionSet Enum>
constexpr bool has(Enum options, Enum wanted)
{
    return (options & wanted) != Enum{};
}

}
