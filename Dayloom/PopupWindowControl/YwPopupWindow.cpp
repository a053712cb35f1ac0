/*
 * Holds one editor inside the rounded content view and fits the window to it. Hiding only takes
 * the editor out of the view tree; `_controlView` keeps it alive, so that it can be shown again.
 */
#include "Dayloom/PopupWindowControl/YwPopupWindow.h"

#include "Dayloom/PopupWindowControl/YwPopupContentView.h"

namespace dayloom {

Ref<YwPopupWindow> YwPopupWindow::popupWindowWithView(const Ref<UxView>& editor)
{
    return make<YwPopupWindow>(editor);
}

void YwPopupWindow::init(const Ref<UxView>& editor)
{
    UxPanel::init();
    // Must precede `setView`, which adds the editor to this view.
    setContentView(make<YwPopupContentView>());
    setView(editor);
}

void YwPopupWindow::setView(const Ref<UxView>& editor)
{
    // The old editor goes first, or it would be stretched to the new one's size.
    hideControlView();
    _controlView = editor;
    if (!editor)
        return;
    const auto size = editor->bounds().size();
    // With a close box, an editor of 200 by 100 gives a content of 200 by 110; the editor sits at
    // the origin, so the spare 10 points lie above it.
    setContentSize({size.width, size.height + (_hasCloseBox ? closeBoxSize : 0)});
    editor->setFrameOrigin({});
    editor->setAutoresizingMask(UxAutoresizingMask::WidthSizable | UxAutoresizingMask::HeightSizable);
    showControlView();
}

void YwPopupWindow::hideControlView()
{
    if (_controlView)
        _controlView->removeFromSuperview();
}

void YwPopupWindow::showControlView()
{
    if (_controlView)
        contentView()->addSubview(_controlView);
}

UxTimeInterval YwPopupWindow::animationResizeTime(UxRect frame) const
{
    constexpr double speedUp = 1.5;
    return UxPanel::animationResizeTime(frame) / speedUp;
}

}
