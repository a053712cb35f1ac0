/*
 * Places a popup window at an anchor view, opens it and runs it modally. `prepareToPopupOnView`
 * has to come before `runAndAttach`, since without an anchor in a window the run aborts before
 * anything is shown. The frame is worked out in the parent window's coordinates and converted to
 * the screen at the end; its size comes from the popup window as it stands.
 */
#include "Dayloom/PopupWindowControl/YwPopupWindowController.h"

#include "Dayloom/PopupWindowControl/YwPopupWindow.h"
#include "paneforge/views/UxScrollView.h"

#include <cmath>

namespace dayloom {
namespace {

constexpr double containerInset = 5;
/// The popup sits this much above its computed place, and its opening starts this much below the anchor.
constexpr double anchorOffset = 10;

/// In the container's window.
UxRect areaOf(const Ref<UxView>& container)
{
    // A null target view means window coordinates. The inset trims top and bottom only.
    auto area = container->convertRectToView(container->bounds(), nullptr).insetBy(0, containerInset);
    const auto scrollView = as<UxScrollView>(container);
    // A plain view's area is moved down by its own height, so that the popup hangs below it: a
    // view from y 100 to 130 is trimmed to 105 to 125, then moved to 75 to 95.
    if (!scrollView)
        return area.offsetBy(0, -container->frame().height);
    if (scrollView->hasVerticalScroller())
        area.width -= UxScrollView::scrollerWidth;
    if (scrollView->hasHorizontalScroller()) {
        // The horizontal scroller lies along the bottom, so the lower edge rises and the height
        // shrinks by the same amount, which leaves the top where it was.
        area.y += UxScrollView::scrollerWidth;
        area.height -= UxScrollView::scrollerWidth;
    }
    return area;
}

}

void YwPopupWindowController::init(const Ref<UxView>& editor)
{
    UxWindowController::init(YwPopupWindow::popupWindowWithView(editor));
}

void YwPopupWindowController::setView(const Ref<UxView>& editor)
{
    _popupWindow()->setView(editor);
}

void YwPopupWindowController::prepareToPopupOnView(Ref<UxView> anchor, Ref<UxView> container)
{
    _parentView = std::move(anchor);
    _containerView = std::move(container);
}

UxModalResponse YwPopupWindowController::runAndAttach()
{
    // Keeps the controller alive through the modal loop, where an action may drop the last other
    // reference to it.
    const auto self = refTo(this);
    const auto parent = attach();
    if (!parent)
        return UxModalResponse::Abort;
    const auto popup = window();
    openWithAnimation(true);
    parent->addChildWindow(popup);
    // Comes after the opening, which takes the editor out of the window for a while; a view
    // outside the window cannot become its first responder.
    if (_initialFirstResponder)
        popup->makeFirstResponder(_initialFirstResponder);
    const auto response = UxApplication::runModalForWindow(popup);
    popup->orderOut();
    return response;
}

void YwPopupWindowController::windowMouseDown(const UxEvent*)
{
    // With no first responder, the field being edited has to give up the focus and so ends its
    // editing.
    _popupWindow()->makeFirstResponder(nullptr);
}

Ref<UxWindow> YwPopupWindowController::attach()
{
    const auto parent = _parentView ? _parentView->window() : nullptr;
    if (parent) {
        _popupWindow()->layoutIfNeeded();
        _popupWindow()->setFrameTopLeftPoint(_parentView->convertRectToScreen(_parentView->bounds()).origin());
    }
    return parent;
}

void YwPopupWindowController::openWithAnimation(bool animate)
{
    UxAssert(window() != nullptr, "openWithAnimation:, NULL window");
    const auto popup = _popupWindow();
    resetFrameFromViews();
    if (!animate || !_parentView)
        return popup->orderFront();

    const auto target = popup->frame();
    const double anchorY = _parentView->convertRectToScreen(_parentView->bounds()).y;
    // The editor sizes with its superview, so it is out of the window while that is 1 point high;
    // otherwise it would be squashed.
    popup->hideControlView();
    // With the anchor's lower edge at 500 the strip runs from 489 to 490, and the window grows
    // from there to its target.
    popup->setFrame({target.x, anchorY - anchorOffset - 1, target.width, 1});
    popup->orderFront();
    popup->displayIfNeeded();
    popup->setFrameAnimated(target);
    popup->showControlView();
}

void YwPopupWindowController::resetFrameFromViews()
{
    _popupWindow()->setFrame(frameForDeltaHeight(0));
}

UxRect YwPopupWindowController::frameForDeltaHeight(double deltaHeight)
{
    auto frame = _popupWindow()->frame();
    frame.height += deltaHeight;
    const auto parent = _parentView ? _parentView->window() : nullptr;
    // Without a parent window the popup keeps its origin and only its height changes.
    if (!parent)
        return frame;

    // For an anchor at y 300, a popup 120 high and an area from 200 to 400, the wanted 180 is
    // raised to 200. That is under the upper limit of 280, so 200 stands.
    const auto anchor = _parentView->convertRectToView(_parentView->bounds(), nullptr);
    const auto area = areaOf(_containerView ? _containerView : _parentView);
    // Where the popup does not fit, the top and leading limits win.
    frame.y = std::min(std::max(anchor.y - frame.height, area.y), area.maxY() - frame.height);
    // Only the leading side is limited. A popup 400 wide in an area from 0 to 300 is centred at
    // -50; left to right moves it to 0, right to left to -100, where its right edge meets 300.
    const double centred = area.midX() - frame.width / 2;
    frame.x = UxApplication::isRightToLeft() ? std::min(centred, area.maxX() - frame.width) : std::max(centred, area.x);
    frame = parent->convertRectToScreen(frame);
    return {std::floor(frame.x), std::floor(frame.y) + anchorOffset, std::floor(frame.width), std::floor(frame.height)};
}

Ref<YwPopupWindow> YwPopupWindowController::_popupWindow()
{
    const auto popup = as<YwPopupWindow>(window());
    UxAssert(popup != nullptr, "A popup controller needs a popup window");
    return popup;
}

}
