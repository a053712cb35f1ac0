#pragma once

#include "paneforge/drawing/UxAppearance.h"

namespace dayloom {

/// Keeps an appearance among the resources of a library, named by its bundle identifier, for `UxAppearanceNamed`.
void UxRegisterNamedAppearance(std::string_view bundle, std::string_view name, Ref<UxAppearance> appearance);
/// The appearance kept under that name in the bundle; null when there is none.
Ref<UxAppearance> UxAppearanceNamed(std::string_view name, std::string_view bundle);

}
