#pragma once

#include "Dayloom/PopupWindowControl/YwPopupWindow.h"

namespace dayloom {

/// The custom recurrence window's own popup: a rounded light panel around one control view, which it can take out
/// while its frame animates. A press on its ground goes to the window's controller. It leaves its parent window when
/// it is ordered out.
class DlmPopupWindow : public YwPopupWindow {
public:
    static Ref<DlmPopupWindow> popupWindowWithView(const Ref<UxView>& view);
    void init(const Ref<UxView>& view);
};

}
