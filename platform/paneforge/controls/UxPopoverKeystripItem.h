#pragma once

#include "paneforge/controls/UxKeystrip.h"

namespace dayloom {

/// An item that stands for a strip of its own: the strip shows the collapsed representation, and a press on it opens
/// the popover strip in its place.
class UxPopoverKeystripItem : public UxKeystripItem {
public:
    Ref<UxView> view() override { return _collapsedRepresentation; }

    const Ref<UxView>& collapsedRepresentation() const { return _collapsedRepresentation; }
    void setCollapsedRepresentation(Ref<UxView> value) { _collapsedRepresentation = std::move(value); }
    const Ref<UxKeystrip>& popoverKeystrip() const { return _popoverKeystrip; }
    void setPopoverKeystrip(Ref<UxKeystrip> value) { _popoverKeystrip = std::move(value); }

private:
    Ref<UxView> _collapsedRepresentation;
    Ref<UxKeystrip> _popoverKeystrip;
};

}
