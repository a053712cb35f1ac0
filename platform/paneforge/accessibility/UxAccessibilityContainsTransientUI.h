#pragma once

namespace dayloom {

/// An element that shows some of its controls only on demand, such as while the pointer is over it. Assistive
/// technology asks for them through the actions `ShowAlternateUI` and `ShowDefaultUI`.
class UxAccessibilityContainsTransientUI {
public:
    virtual ~UxAccessibilityContainsTransientUI() = default;

    /// Whether the controls shown on demand are showing.
    virtual bool isAccessibilityAlternateUIVisible() const = 0;
    /// Each answers whether it changed what shows.
    virtual bool accessibilityPerformShowAlternateUI() = 0;
    virtual bool accessibilityPerformShowDefaultUI() = 0;
};

}
