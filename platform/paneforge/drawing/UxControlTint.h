#pragma once

#include <string_view>

namespace dayloom {

/// The colour family of selected and default controls, which the accent colour follows.
enum class UxControlTint { Default = 0, Blue = 1, Graphite = 6 };

/// Blue at first.
UxControlTint UxCurrentControlTint();
/// Graphite turns the accent colour gray, blue and default bring the palette's own back. Posts
/// `UxControlTintDidChangeNotification` when the tint changes. Main thread only.
void UxSetCurrentControlTint(UxControlTint tint);

}
