#pragma once

#include "paneforge/views/UxView.h"

namespace dayloom {

/// One sub-row of the remind-me row, with its ends in the row's key-view loop.
class RemindMeView : public UxView {
public:
    void init();

    const Ref<UxView>& firstKeyView() const { return _firstKeyView; }
    void setFirstKeyView(Ref<UxView> view) { _firstKeyView = std::move(view); }
    const Ref<UxView>& lastKeyView() const { return _lastKeyView; }
    void setLastKeyView(Ref<UxView> view) { _lastKeyView = std::move(view); }

private:
    Ref<UxView> _firstKeyView;
    Ref<UxView> _lastKeyView;
};

}
