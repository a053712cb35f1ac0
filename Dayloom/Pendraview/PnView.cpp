/*
 * Forwards drags and drops to a controller that it holds weakly, and refuses them once the
 * controller has gone.
 */
#include "Dayloom/Pendraview/PnView.h"

#include "Dayloom/Pendraview/PnViewController.h"
#include "paneforge/windows/UxPasteboard.h"

namespace dayloom {

void PnView::init(const Ref<PnViewController>& controller)
{
    UxView::init();
    setHasStaticContents(true);
    _controller = controller;
    // The root view is laid out by constraints, which an autoresizing mask would contradict.
    setTranslatesAutoresizingMaskIntoConstraints(false);
}

UxDragOperation PnView::draggingEntered(const UxDraggingInfo& info)
{
    const auto owner = controller();
    // A drag is taken as a copy only if the inspector can be edited and the pasteboard offers one
    // of the types last gathered by updateDragTypes.
    const bool isWanted =
        owner && !owner->isReadOnly() && info.draggingPasteboard->availableTypeFromArray(owner->registeredDragTypes());
    return isWanted ? UxDragOperation::Copy : UxDragOperation::None;
}

bool PnView::performDragOperation(const UxDraggingInfo& info)
{
    const auto owner = controller();
    return owner && owner->performDragOperation(info);
}

}
