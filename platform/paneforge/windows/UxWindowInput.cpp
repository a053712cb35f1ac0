/*
 * Routes a window's events to its views and settles which window is key and which responder has
 * the keyboard. A left press picks a view by hit test and remembers it in pressedView, so that
 * drags and the release reach that same view wherever the pointer goes. Pointer moves are compared
 * with the views hovered before, and keys start at the first responder. A completed change of
 * responder or key window ends in focusDidChange, which moves the focus ring and queues an update
 * notification.
 */
#include "basework/UxNotificationCenter.h"
#include "basework/UxQueue.h"
#include "paneforge/controls/UxMenu.h"
#include "paneforge/text/UxTextView.h"
#include "paneforge/views/ViewPrivate.h"
#include "paneforge/windows/WindowPrivate.h"
#include "paneforge/windows/WindowWidgetPrivate.h"

namespace dayloom {
namespace {

/// The options of those of the view's tracking areas that hold the point.
UxTrackingAreaOptions trackingAt(const UxView& view, UxPoint point)
{
    UxTrackingAreaOptions options{};
    // An InVisibleRect area counts for any point, so callers must pass views already known to lie
    // beneath the pointer.
    for (const auto& area : view.privateData().extrasOrDefaults().trackingAreas) {
        if (has(area.options, UxTrackingAreaOptions::InVisibleRect) || area.rect.contains(point))
            options |= area.options;
    }
    return options;
}

// Searches from the hit view outwards. Where rects of one view overlap, the last in the list wins;
// without a match, or with a null view, the answer is the arrow.
UxCursor cursorFor(Ref<UxView> view, const UxEvent& event)
{
    for (; view; view = view->superview()) {
        view->resetCursorRects();
        if (view->privateData().extrasOrDefaults().cursorRects.empty())
            continue;
        std::optional<UxCursor> found;
        // Taking the list out leaves it empty, so rects do not pile up from one event to the next.
        for (const auto& [rect, cursor] : std::exchange(view->privateData().extras().cursorRects, {})) {
            if (rect.contains(view->locationOf(event)))
                found = cursor;
        }
        if (found)
            return *found;
    }
    return UxCursor::Arrow;
}

/// The view that has the keyboard as the user sees it: a field rather than its editor.
Ref<UxView> focusedView(const UxWindow& window)
{
    const auto view = as<UxView>(window.firstResponder());
    const auto editor = as<UxTextView>(view);
    // The field is two levels above its editor. An editor without a superview stands for itself.
    return editor && editor->isFieldEditor() && editor->superview() ? editor->superview()->superview() : view;
}

/// The nearest view that has a context menu shows it; without one the event goes along the responder chain.
void sendRightMouseDown(const Ref<UxView>& hit, const UxEvent& event)
{
    for (auto view = hit; view; view = view->superview()) {
        if (const auto menu = view->menuForEvent(event))
            return menu->popUpContextMenu(event, *view);
    }
    hit->rightMouseDown(event);
}

// Depth first, a view before its subviews. A hidden subview is skipped with all it contains, but
// the starting view is not tested for being hidden.
Ref<UxView> firstKeyViewIn(const Ref<UxView>& view)
{
    if (view->canBecomeKeyView())
        return view;
    for (const auto& subview : view->subviews()) {
        if (auto found = subview->isHidden() ? nullptr : firstKeyViewIn(subview))
            return found;
    }
    return nullptr;
}

}

void UxWindow::Private::scheduleUpdateNotification()
{
    // Several changes in a row share one notification. When sendEvent posts its own, it clears the
    // flag, and the block queued here then posts nothing.
    if (std::exchange(isUpdateScheduled, true))
        return;
    UxQueue::main().async(weakly(&window, [this] {
        if (std::exchange(isUpdateScheduled, false))
            UxNotificationCenter::defaultCenter().post(UxWindowDidUpdateNotification, &window);
    }));
}

// Takes the keyboard from a holder inside the view even against its will: when it refuses to
// resign, makeFirstResponder has put it back, so it is dropped here directly.
void UxWindow::Private::takeKeyboardFrom(const UxView& view)
{
    const auto holder = as<UxView>(window.firstResponder());
    if (holder && holder->isDescendantOf(&view) && !window.makeFirstResponder(nullptr)) {
        firstResponder.reset();
        focusDidChange();
    }
}

void UxWindow::Private::focusDidChange()
{
    const auto view = focusedView(window);
    // Without key appearance there is no ring, but the view is still redrawn so that an earlier
    // ring goes away.
    focusRingView = window.hasKeyAppearance() ? view.get() : nullptr;
    if (view)
        view->setNeedsDisplay();
    if (nativeWidget)
        root()._private->widget().focusDidChange();
    scheduleUpdateNotification();
}

void UxWindow::Private::sendMouseDown(const UxEvent& event)
{
    // Layout comes first, so that the hit test works on current frames.
    contentView->layoutSubtreeIfNeeded();
    const auto view = contentView->hitTest(event.locationInWindow);
    // Cleared ahead of the early returns, so that a press no view receives cannot send its drags
    // to the view of an earlier press.
    pressedView.reset();
    if (!window.isKeyWindow() && window.canBecomeKeyWindow()) {
        window.makeKeyWindow();
        // Inside a host's widget the desktop's window was active already, so the click is meant for the view.
        const bool isEmbedded = nativeWidget && !nativeWidget->isWindow();
        if (view && !view->acceptsFirstMouse(event) && !isEmbedded)
            return;
    }
    if (!view)
        return;
    // A right press moves no focus and leaves pressedView empty.
    if (event.type == UxEventType::RightMouseDown)
        return sendRightMouseDown(view, event);
    // A window that is never key has no keyboard to give.
    if (view->takesFocusOnClick() && window.canBecomeKeyWindow())
        window.makeFirstResponder(view);
    // Reached even when the old responder kept the keyboard. Set before the call, so that events
    // handled during mouseDown already find the view.
    pressedView = view;
    view->mouseDown(event);
}

void UxWindow::Private::sendKeyDown(const UxEvent& event)
{
    // Counts as used unless the window's own keyDown, at the end of the chain, finds no use for
    // the key.
    wasKeyUsed = true;
    // With Command, shortcuts come before the first responder. The extra Ref keeps the content
    // view alive should the shortcut replace it.
    if (!has(event.modifierFlags, UxEventModifierFlags::Command) || !Ref(contentView)->performKeyEquivalent(event))
        window.firstResponder()->keyDown(event);
}

void UxWindow::Private::trackPointer(const UxEvent& event)
{
    const auto send = [&](UxView& view, UxEventType type, void (UxResponder::*handler)(const UxEvent&)) {
        auto copy = event;
        copy.type = type;
        (view.*handler)(copy);
    };
    std::vector<Ref<UxView>> beneath;
    // When the pointer leaves the window the list stays empty, so the views still hovered are sent
    // mouseExited.
    if (event.type != UxEventType::MouseExited)
        contentView->privateData().collectViewsAt(event.locationInWindow, beneath);
    const auto tracks = [&](const Ref<UxView>& view, UxTrackingAreaOptions option) {
        return has(trackingAt(*view, view->locationOf(event)), option);
    };

    std::vector<Ref<UxView>> entered;
    std::ranges::copy_if(beneath, std::back_inserter(entered),
        [&](const auto& view) { return tracks(view, UxTrackingAreaOptions::MouseEnteredAndExited); });
    // Erasing removes the views that were hovered already, so only new ones remain in the list.
    // With A and B hovered before and B and C beneath now, A gets mouseExited, B nothing and C
    // mouseEntered. The stored list is replaced before any handler runs.
    for (const auto& entry : std::exchange(hoveredViews, {entered.begin(), entered.end()})) {
        if (const auto view = entry.lock(); view && std::erase(entered, view) == 0)
            send(*view, UxEventType::MouseExited, &UxResponder::mouseExited);
    }
    for (const auto& view : entered)
        send(*view, UxEventType::MouseEntered, &UxResponder::mouseEntered);

    // A release comes here only to bring hovering up to date, since drags do not track the
    // pointer.
    if (event.type != UxEventType::MouseMoved)
        return;
    for (const auto& view : beneath) {
        if (tracks(view, UxTrackingAreaOptions::MouseMoved))
            view->mouseMoved(event);
    }
    if (nativeWidget)
        widget().showCursor(cursorFor(contentView->hitTest(event.locationInWindow), event));
}

bool UxWindow::isKeyWindow() const
{
    return ApplicationState::shared().keyWindow.lock().get() == this;
}

bool UxWindow::canBecomeKeyWindow() const
{
    return has(_private->style, UxWindowStyle::Titled);
}

bool UxWindow::hasKeyAppearance() const
{
    if (isKeyWindow())
        return true;
    // A borderless child that has taken the keyboard works on its parent's behalf, which still looks active.
    const auto key = ApplicationState::shared().keyWindow.lock();
    // Every ancestor of the key window qualifies; only the key window's own style decides, not
    // that of windows in between.
    for (auto parent = key ? key->parentWindow() : nullptr; parent; parent = parent->parentWindow()) {
        if (parent.get() == this)
            return !has(key->_private->style, UxWindowStyle::Titled);
    }
    return false;
}

void UxWindow::makeKeyWindow()
{
    if (!canBecomeKeyWindow() || isKeyWindow())
        return;
    // The desktop's focus goes to the root window, and only if that is on screen; a hidden window
    // still becomes key within the application.
    if (auto& root = _private->root(); root.isVisible())
        root._private->widget().takeDesktopFocus();
    ApplicationState::shared().setKeyWindow(refTo(this));
}

void UxWindow::becomeKeyWindow()
{
    _private->focusDidChange();
}

void UxWindow::resignKeyWindow()
{
    _private->focusDidChange();
}

Ref<UxResponder> UxWindow::firstResponder() const
{
    const auto responder = _private->firstResponder.lock();
    return responder ? responder : refTo(const_cast<UxWindow*>(this));
}

bool UxWindow::makeFirstResponder(Borrowed<UxResponder> responder)
{
    // Keeps the window alive while responders run their own code.
    const auto self = refTo(this);
    const auto wanted = responder.get() == this ? nullptr : refTo(responder.get());
    const auto focused = focusedView(*this);
    const auto old = _private->firstResponder.lock();
    // Asking for a field whose editor has the keyboard changes nothing; without this test the
    // editor would have to resign first.
    if (wanted == old || (wanted && wanted == focused))
        return true;

    // While the old responder resigns, nobody has the keyboard: what it runs cannot make it resign again.
    _private->firstResponder.reset();
    if (old && !old->resignFirstResponder()) {
        _private->firstResponder = old;
        return false;
    }
    if (focused)
        focused->setNeedsDisplay();
    // The old responder may have given the keyboard to another one while resigning, and that one
    // must let go too.
    if (!_private->firstResponder.expired() && !makeFirstResponder(nullptr))
        return false;

    const auto view = as<UxView>(wanted);
    // A view outside this window is refused, but by now the old responder has resigned, so the
    // window is left as first responder.
    bool isAccepted = !view || view->window() == self;
    if (wanted && isAccepted) {
        // Set before the call, so that becomeFirstResponder can pass the keyboard on. After a
        // refusal it is cleared only if it still names the wanted responder, which leaves such a
        // handover in place.
        _private->firstResponder = wanted;
        isAccepted = wanted->becomeFirstResponder();
        if (!isAccepted && _private->firstResponder.lock() == wanted)
            _private->firstResponder.reset();
    }
    _private->focusDidChange();
    return isAccepted;
}

void UxWindow::selectKeyViewFollowingView(UxView& view)
{
    if (const auto next = view.nextValidKeyView(); next && makeFirstResponder(next))
        next->scrollRectToVisible(next->bounds());
}

void UxWindow::selectKeyViewPrecedingView(UxView& view)
{
    if (const auto previous = view.previousValidKeyView(); previous && makeFirstResponder(previous))
        previous->scrollRectToVisible(previous->bounds());
}

void UxWindow::sendEvent(const UxEvent& event)
{
    // A handler may release the window, which is still needed for the notification at the end.
    const auto self = refTo(this);
    const auto pressed = _private->pressedView.lock();
    switch (event.type) {
    case UxEventType::LeftMouseDown:
    case UxEventType::RightMouseDown: _private->sendMouseDown(event); break;
    case UxEventType::LeftMouseDragged:
        // The view may have been moved out of this window since the press; it then gets no more of
        // the drag.
        if (pressed && pressed->window() == self)
            pressed->mouseDragged(event);
        break;
    case UxEventType::LeftMouseUp:
        // The press is over before mouseUp runs; the local reference still holds the view.
        _private->pressedView.reset();
        if (pressed && pressed->window() == self)
            pressed->mouseUp(event);
        _private->trackPointer(event);
        break;
    case UxEventType::RightMouseUp: break;
    case UxEventType::MouseMoved:
    case UxEventType::MouseEntered:
    case UxEventType::MouseExited: _private->trackPointer(event); break;
    case UxEventType::ScrollWheel:
        if (const auto view = contentView()->hitTest(event.locationInWindow))
            view->scrollWheel(event);
        break;
    case UxEventType::KeyDown: _private->sendKeyDown(event); break;
    case UxEventType::KeyUp: firstResponder()->keyUp(event); break;
    case UxEventType::DirectTouch:
    case UxEventType::Periodic: break;
    }
    _private->isUpdateScheduled = false;
    UxNotificationCenter::defaultCenter().post(UxWindowDidUpdateNotification, this);
}

void UxWindow::keyDown(const UxEvent& event)
{
    const bool isForward = event.command == UxCommand::InsertTab || event.command == UxCommand::SelectNextKeyView;
    if (!isForward && event.command != UxCommand::InsertBacktab && event.command != UxCommand::SelectPreviousKeyView) {
        // Keys with Command were already offered as shortcuts in sendKeyDown, so they count as
        // unused here.
        _private->wasKeyUsed =
            !has(event.modifierFlags, UxEventModifierFlags::Command) && Ref(contentView())->performKeyEquivalent(event);
        return;
    }
    const auto view = focusedView(*this);
    if (view && isForward)
        selectKeyViewFollowingView(*view);
    else if (view)
        selectKeyViewPrecedingView(*view);

    // Without a loop to follow, Tab enters at the first view that takes the keyboard.
    if (!view || (!view->canBecomeKeyView() && focusedView(*this) == view)) {
        // Also reached when the focused view is no key view and the step above moved nothing. The
        // search is then confined to that view's subtree, and going backwards enters at the first
        // view as well.
        if (const auto first = firstKeyViewIn(view ? view : contentView()))
            makeFirstResponder(first);
    }
}

}
