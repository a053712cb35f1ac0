#pragma once

#include "basework/UxObject.h"
#include "basework/UxOptions.h"
#include "paneforge/drawing/UxGeometry.h"

namespace dayloom {

class UxPasteboard;

enum class UxDragOperation { None = 0, Copy = 1, Link = 2, Generic = 4, Move = 16, Every = 23 };
template<>
inline constexpr bool UxIsOptionSet<UxDragOperation> = true;

/// A drag, as the view beneath it sees it.
struct UxDraggingInfo {
    /// Never null.
    Ref<UxPasteboard> draggingPasteboard;
    /// In the window.
    UxPoint draggingLocation;
    /// Null when the drag comes from another process.
    Ref<UxObject> draggingSource;
    UxDragOperation draggingSourceOperationMask = UxDragOperation::Every;
    /// Whether the pointer has just rested on this spot long enough to open what lies there.
    bool isHoverActivation = false;
};

}
