#pragma once

#include "Dayloom/PopupWindowControl/YwPopupContentView.h"

namespace dayloom {

/// The ground of a `DlmPopupWindow`: the rounded panel, whose top-left square is the close box while the window has
/// one. Any other left press is the window controller's.
class DlmPopupContentView : public YwPopupContentView {
public:
    void mouseDown(const UxEvent& event) override;
};

}
