#pragma once

#include "basework/RwColor.h"
#include "paneforge/drawing/UxColor.h"

namespace dayloom {

/// The colour as it shows over an opaque ground, in the current appearance.
RwColor composited(const UxColor& color, RwColor ground);
/// The ratio of the lighter colour's relative luminance to the darker's, each plus 0.05, from 1 to 21: what text
/// needs to be read against its ground. The text is first laid over the ground.
double contrastRatio(const UxColor& text, RwColor ground);

}
