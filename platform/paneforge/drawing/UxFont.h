#pragma once

namespace dayloom {

enum class UxFontWeight { Thin = 100, Light = 300, Regular = 400, Medium = 500, Semibold = 600, Bold = 700 };

enum class UxControlSize { Regular, Small, Mini };

/// The desktop's typeface (Inter where it is installed) in a size and style. Safe on any thread.
struct UxFont {
    double pointSize = 13;
    UxFontWeight weight = UxFontWeight::Regular;
    bool isItalic = false;
    bool hasSingleStoreyA = false;
    /// Each digit takes the advance of the widest, so that numbers keep their width as they change.
    bool hasMonospacedDigits = false;

    static constexpr UxFont systemFontOfSize(double size, UxFontWeight weight = UxFontWeight::Regular)
    {
        return {size, weight};
    }
    static constexpr UxFont boldSystemFontOfSize(double size) { return {size, UxFontWeight::Semibold}; }
    static constexpr double systemFontSizeForControlSize(UxControlSize size)
    {
        return size == UxControlSize::Regular ? 13 : size == UxControlSize::Small ? 11 : 9;
    }

    /// The room above the baseline, in whole points.
    double ascender() const;
    /// The room below the baseline, in whole points; negative.
    double descender() const;
    double capHeight() const;
    double defaultLineHeight() const { return ascender() - descender(); }

    bool operator==(const UxFont&) const = default;
};

}
