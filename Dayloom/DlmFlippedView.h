#pragma once

#include "paneforge/views/UxView.h"

namespace dayloom {

/// A plain view whose y runs down, for hosts that lay out from the top.
class DlmFlippedView : public UxView {
public:
    bool isFlipped() const override { return true; }
};

}
