#pragma once

#include "basework/RwColor.h"

namespace dayloom {

/// A fixed colour, or one named by its role, which follows the current appearance each time it is drawn.
class UxColor {
public:
    /// Clear.
    constexpr UxColor() = default;
    constexpr UxColor(RwColor color)
        : _color(color)
    {
    }

    static constexpr UxColor withSRGB(double red, double green, double blue, double alpha = 1)
    {
        return RwColor{red, green, blue, alpha};
    }
    static constexpr UxColor withWhite(double white, double alpha = 1) { return withSRGB(white, white, white, alpha); }
    /// One colour for light appearances and another for dark ones.
    static constexpr UxColor adaptive(RwColor light, RwColor dark) { return UxColor(Role::Adaptive, light, dark); }

    static constexpr UxColor clearColor() { return {}; }
    static constexpr UxColor blackColor() { return withWhite(0); }
    static constexpr UxColor whiteColor() { return withWhite(1); }
    static constexpr UxColor grayColor() { return withWhite(0.5); }
    static constexpr UxColor lightGrayColor() { return withWhite(2.0 / 3); }
    static constexpr UxColor blueColor() { return withSRGB(0, 0, 1); }

    static constexpr UxColor labelColor() { return _named(Role::Label); }
    static constexpr UxColor secondaryLabelColor() { return _named(Role::Label, 0.64); }
    /// Placeholders and disabled text: 3:1 on every ground of the palette, yet fainter than the secondary label.
    static constexpr UxColor tertiaryLabelColor() { return _named(Role::Label, 0.5); }
    static constexpr UxColor quaternaryLabelColor() { return _named(Role::Label, 0.12); }
    static constexpr UxColor disabledControlTextColor() { return tertiaryLabelColor(); }
    /// The outline of a bezel.
    static constexpr UxColor controlBorderColor() { return _named(Role::Label, 0.2); }

    static constexpr UxColor windowBackgroundColor() { return _named(Role::Window); }
    /// The ground of text, lists and panels.
    static constexpr UxColor controlBackgroundColor() { return _named(Role::Base); }
    /// The face of a button.
    static constexpr UxColor controlColor() { return _named(Role::Button); }
    static constexpr UxColor accentColor() { return _named(Role::Accent); }
    /// Text on the accent colour.
    static constexpr UxColor selectedControlTextColor() { return _named(Role::OnAccent); }
    /// A selection that does not have the keyboard.
    static constexpr UxColor secondarySelectedControlColor() { return _named(Role::Label, 0.14); }
    static constexpr UxColor selectedTextBackgroundColor() { return _named(Role::Accent, 0.3); }
    static constexpr UxColor keyboardFocusIndicatorColor() { return _named(Role::Accent, 0.55); }
    static constexpr UxColor linkColor() { return systemBlueColor(); }

    static constexpr UxColor systemRedColor() { return _pair(0xe5393b, 0xf45b5b); }
    static constexpr UxColor systemPinkColor() { return _pair(0xea3a68, 0xf65c85); }
    static constexpr UxColor systemOrangeColor() { return _pair(0xf08a1c, 0xf79d3c); }
    static constexpr UxColor systemYellowColor() { return _pair(0xedbb12, 0xf4cb3a); }
    static constexpr UxColor systemGreenColor() { return _pair(0x2fa852, 0x48c06b); }
    /// Deep enough in the light for links to read at 4.5:1 on a section's ground.
    static constexpr UxColor systemBlueColor() { return _pair(0x1d66d0, 0x62a0fa); }
    static constexpr UxColor systemPurpleColor() { return _pair(0x9b55d6, 0xb37ae8); }
    static constexpr UxColor systemBrownColor() { return _pair(0x96734f, 0xb08d68); }

    /// The same colour or role with another opacity.
    UxColor colorWithAlphaComponent(double alpha) const;
    /// The fixed colour that lies the fraction of the way to the other, opacity included.
    UxColor blendedColorWithFraction(double fraction, const UxColor& other) const;
    /// What the colour is in the current appearance.
    RwColor rwColor() const;

    bool operator==(const UxColor&) const = default;

private:
    enum class Role { Fixed, Adaptive, Label, Window, Base, Button, Accent, OnAccent };

    constexpr UxColor(Role role, RwColor color, RwColor darkColor)
        : _role(role)
        , _color(color)
        , _darkColor(darkColor)
    {
    }
    static constexpr UxColor _named(Role role, double alpha = 1) { return UxColor(role, {.alpha = alpha}, {}); }
    static constexpr UxColor _pair(unsigned light, unsigned dark)
    {
        return adaptive(RwColor::fromHex(light), RwColor::fromHex(dark));
    }

    Role _role = Role::Fixed;
    RwColor _color{.alpha = 0};
    RwColor _darkColor;
};

}
