#pragma once

#include "paneforge/views/UxView.h"

namespace dayloom {

/// What the user drags out of a view.
struct UxDraggingSession {
    Ref<UxPasteboard> pasteboard;
    /// What views of this process see as the drag's source.
    Ref<UxObject> source;
    /// Follows the pointer; may be null.
    Ref<UxImage> image;
    /// Where the image lies at first, in the view's coordinates.
    UxRect imageFrame;
    UxDragOperation operationMask = UxDragOperation::Every;
    /// Told what the drop did: none when it was refused or given up.
    std::function<void(UxDragOperation)> completion;
};

/// Whether the pointer has moved far enough from where it was pressed to mean a drag. Both are in window coordinates.
bool UxIsDragDistance(UxPoint press, UxPoint pointer);

/// Hands the press that the event belongs to over to the desktop and returns at once. The view gets no further drags
/// and no release.
void UxBeginDraggingSession(UxView& view, const UxEvent& event, UxDraggingSession session);

}
