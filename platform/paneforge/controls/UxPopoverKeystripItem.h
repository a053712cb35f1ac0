#pragma once

#include "paneforge/controls/UxKeystrip.h"

namespace dayloom {

/// An item that stands for a strip of its own: the strip shows the collapsed representation, and a press on it opens
/// the popover strip in its place.
class UxPopoverKeystripItem : public UxKeystripItem {
public:
    Ref<UxView> view() override { return collapsedRepresentation; }

    Ref<UxView> collapsedRepresentation;
    Ref<UxKeystrip> popoverKeystrip;
};

}
