#pragma once

#include "paneforge/views/UxView.h"

namespace dayloom {

class PnViewController;

/// The root view of an inspector. It hands drops to its controller.
class PnView : public UxView {
public:
    void init(const Ref<PnViewController>& controller);

    Ref<PnViewController> controller() const { return _controller.lock(); }

    UxDragOperation draggingEntered(const UxDraggingInfo& info) override;
    bool performDragOperation(const UxDraggingInfo& info) override;

private:
    Weak<PnViewController> _controller;
};

}
