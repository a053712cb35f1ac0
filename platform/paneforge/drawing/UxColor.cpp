/*
 * Works out what a colour is at the moment it is asked for. Blending and painting both go through
 * `rwColor()`, which reads the current palette or appearance for any colour that is not fixed, so
 * a stored role needs no update when the appearance changes.
 */
#include "paneforge/drawing/UxColor.h"

#include "paneforge/drawing/DrawingPrivate.h"
#include "paneforge/drawing/UxAppearance.h"

#include <cmath>

namespace dayloom {

UxColor UxColor::colorWithAlphaComponent(double alpha) const
{
    auto color = *this;
    color._color.alpha = alpha;
    // For a palette role the opacity lives in `_color` alone. Leaving `_darkColor` as it is keeps
    // the result equal to the same role made by `_named` with that alpha.
    if (_role == Role::Adaptive)
        color._darkColor.alpha = alpha;
    return color;
}

UxColor UxColor::blendedColorWithFraction(double fraction, const UxColor& other) const
{
    // Both ends are resolved now, so the blend is fixed and no longer follows the appearance.
    // Black to white at 0.25 gives a gray of 0.25.
    const auto from = rwColor();
    const auto to = other.rwColor();
    return withSRGB(std::lerp(from.red, to.red, fraction), std::lerp(from.green, to.green, fraction),
        std::lerp(from.blue, to.blue, fraction), std::lerp(from.alpha, to.alpha, fraction));
}

RwColor UxColor::rwColor() const
{
    const auto fromPalette = [this](QPalette::ColorRole role) {
        // The palette supplies red, green and blue; the opacity is the one kept with the role.
        const auto color = currentPalette().color(QPalette::Active, role);
        return RwColor{color.redF(), color.greenF(), color.blueF(), _color.alpha};
    };
    switch (_role) {
    case Role::Fixed: break;
    case Role::Adaptive: return UxAppearance::isCurrentDark() ? _darkColor : _color;
    case Role::Label: return fromPalette(QPalette::WindowText);
    case Role::Window: return fromPalette(QPalette::Window);
    case Role::Base: return fromPalette(QPalette::Base);
    case Role::Button: return fromPalette(QPalette::Button);
    case Role::Accent: return fromPalette(QPalette::Highlight);
    case Role::OnAccent: return fromPalette(QPalette::HighlightedText);
    }
    return _color;
}

QColor toQt(const UxColor& color)
{
    const auto fixed = color.rwColor();
    const auto unit = [](double component) { return static_cast<float>(std::clamp(component, 0.0, 1.0)); };
    return QColor::fromRgbF(unit(fixed.red), unit(fixed.green), unit(fixed.blue), unit(fixed.alpha));
}

}
