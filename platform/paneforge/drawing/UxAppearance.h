#pragma once

#include "basework/UxObject.h"
#include "paneforge/drawing/UxColor.h"

namespace dayloom {

inline constexpr std::string_view UxAppearanceNameLight = "UxAppearanceNameLight";
inline constexpr std::string_view UxAppearanceNameDark = "UxAppearanceNameDark";
inline constexpr std::string_view UxAppearanceNameVibrantLight = "UxAppearanceNameVibrantLight";
/// The touch-control strip's own: light on a near-black ground, whatever the application's palette.
inline constexpr std::string_view UxAppearanceNameKeystrip = "UxAppearanceNameKeystrip";

/// Decides what the colours that are named by role look like. The light, the dark and the strip's appearance are
/// fixed; every other one follows the application's palette.
class UxAppearance : public UxObject {
public:
    void init(std::string_view name);

    /// The appearance of the view being drawn on this thread; null stands for the application's palette.
    static Ref<UxAppearance> currentAppearance();
    static void setCurrentAppearance(Ref<UxAppearance> appearance);
    /// Whether colours now resolve to light text on a dark ground.
    static bool isCurrentDark();

    const std::string& name() const { return _name; }
    /// The same appearance, in which the colour tints controls that have no tint of their own.
    Ref<UxAppearance> appearanceByApplyingTintColor(const UxColor& color) const;
    const std::optional<UxColor>& tintColor() const { return _tintColor; }
    /// Has no effect on this desktop.
    virtual bool allowsVibrancy() const { return false; }

private:
    std::string _name;
    std::optional<UxColor> _tintColor;
};

}
