#pragma once

#include "basework/UxObject.h"

namespace dayloom {

/// Window layouts that a library builds in code and keeps among its resources, by bundle and name. Loading one
/// builds its windows and views anew and fills the owner's outlets and actions.
class UxLayouts {
public:
    /// Answers false when the owner is not of the kind the layout serves.
    using Loader = std::function<bool(UxObject& owner)>;

    static void registerLayout(std::string_view bundle, std::string_view name, Loader loader);
    /// False when the bundle has no such layout, or its loader refuses the owner.
    static bool loadLayout(std::string_view bundle, std::string_view name, UxObject& owner);
};

}
