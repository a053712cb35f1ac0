/*
 * Builds the popup from the base window and its own content view.
 */
#include "Dayloom/recurrence-alerts/DlmPopupWindow.h"

#include "Dayloom/recurrence-alerts/DlmPopupContentView.h"

namespace dayloom {

Ref<DlmPopupWindow> DlmPopupWindow::popupWindowWithView(const Ref<UxView>& view)
{
    return make<DlmPopupWindow>(view);
}

void DlmPopupWindow::init(const Ref<UxView>& view)
{
    // The base starts without a view; the given one goes in last, once the content view has been
    // replaced.
    YwPopupWindow::init(nullptr);
    setContentView(make<DlmPopupContentView>());
    setHasShadow(true);
    setView(view);
}

}
