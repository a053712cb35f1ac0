#pragma once

#include "paneforge/controls/UxButton.h"

namespace dayloom {

/// A bare plus sign, for the pointer only.
class PnUIPlusButton : public UxButton {
public:
    void init();

    bool canBecomeKeyView() const override { return false; }
};

}
