#pragma once

#include "paneforge/controls/UxButton.h"

namespace dayloom {

/// A push button that is a stop of the Tab key whenever it shows.
class PnUIButton : public UxButton {
public:
    bool canBecomeKeyView() const override { return !isHiddenOrHasHiddenAncestor(); }
};

}
