#pragma once

#include "paneforge/controls/UxButton.h"

namespace dayloom {

/// A button that looks like a link: the pointing hand anywhere over it, and the title over its whole bounds.
class DlmHyperlinkButton : public UxButton {
public:
    void resetCursorRects() override;

protected:
    Ref<UxCell> makeCell() const override;
};

/// Lays the title over the whole cell, without margins.
class DlmHyperlinkButtonCell : public UxButtonCell {
public:
    UxRect titleRectForBounds(UxRect bounds) const override { return bounds; }
};

}
