/*
 * Turns a simulated person's acts into Qt events and delivers them synchronously to a window's
 * widget or an open popup. Pointer acts first go through `_pointAt`, which stores the window and a
 * screen point; `_sendMouse` and `_sendDrag` convert that point back into widget coordinates.
 * Whether `_draggedLoad` answers a load decides if moving and releasing become drag events or
 * plain mouse events. `send` runs the pending work after delivery, so the next step sees the
 * results of the one before.
 */
#include "support/ui/User.h"

#include "basework/UxClassName.h"
#include "basework/UxClock.h"
#include "basework/UxNotificationCenter.h"
#include "basework/UxRunLoop.h"
#include "paneforge/windows/DraggingPrivate.h"
#include "paneforge/windows/PasteboardPrivate.h"
#include "paneforge/windows/QtPrivate.h"
#include "paneforge/windows/UxApplication.h"
#include "paneforge/windows/WindowPrivate.h"
#include "paneforge/windows/WindowWidgetPrivate.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace dayloom {
namespace {

/// In milliseconds. Separate clicks lie far enough apart not to count as a double one.
quint64 eventTime = 0;

Qt::KeyboardModifiers toQt(UxEventModifierFlags flags)
{
    return (has(flags, Shift) ? Qt::ShiftModifier : Qt::NoModifier)
        | (has(flags, Alt) ? Qt::AltModifier : Qt::NoModifier)
        | (has(flags, Ctrl) ? Qt::ControlModifier : Qt::NoModifier);
}

// The event stays the caller's, since `sendEvent` handles it before returning. ASSERT_TRUE leaves
// only this function, so after a null widget the test has failed but the caller carries on.
void send(QWidget* widget, QEvent&& event)
{
    ASSERT_TRUE(widget) << "There is no window to send the event to";
    QApplication::sendEvent(widget, &event);
    UxRunLoop::runPending();
}

QWidget* keyboardWidget()
{
    // An open popup takes the keys before the main window does. Null, when there is neither, makes
    // `send` fail the test.
    if (auto* menu = QApplication::activePopupWidget())
        return menu;
    const auto window = UxApplication::mainWindow();
    return window ? &window->privateData().widget() : nullptr;
}

}

User::~User()
{
    // The dragging session is not held by this object, so one still under way has to be ended here
    // or it would outlast the user.
    cancelDrag();
}

void User::click(const Ref<UxView>& view, Place point, UxEventModifierFlags modifiers)
{
    mouseDown(view, point, modifiers);
    mouseUp();
}

// Follows Qt's order, in which the second press arrives as a double click: a count of 3 sends
// press, release, double click, release, press, release. A count below 1 still clicks once.
void User::click(int count, const Ref<UxView>& view, Place point)
{
    click(view, point);
    for (int done = 1; done < count; ++done) {
        _isButtonDown = true;
        _sendMouse(done == 1 ? QEvent::MouseButtonDblClick : QEvent::MouseButtonPress, Button::Left);
        mouseUp();
    }
}

void User::rightClick(const Ref<UxView>& view, Place point)
{
    moveMouse(view, point);
    _sendMouse(QEvent::MouseButtonPress, Button::Right);
    _sendMouse(QEvent::MouseButtonRelease, Button::Right);
}

void User::mouseDown(const Ref<UxView>& view, Place point, UxEventModifierFlags modifiers)
{
    moveMouse(view, point);
    // `_sendMouse` adds just 1 ms per event, so the gap has to come from here. Counting from 0,
    // the first click moves at 1 and presses at 10,002; the next one moves at 10,004 and presses
    // at 20,005.
    eventTime += 10'000;
    _isButtonDown = true;
    _sendMouse(QEvent::MouseButtonPress, Button::Left, modifiers);
}

void User::moveMouse(const Ref<UxView>& view, Place point, UxEventModifierFlags modifiers)
{
    _pointAt(view, point);
    // While a load is dragged, widgets get drag events in place of mouse moves.
    if (!_draggedLoad())
        return _sendMouse(QEvent::MouseMove, Button::None, modifiers);
    // `_sendDrag` goes to `_dragWindow`, so the old window must get its leave before the field
    // changes, and the new one its enter after. On a drag's first move there is no old window and
    // the leave is dropped.
    if (_dragWindow.lock() != view->window()) {
        _sendDrag(QEvent::DragLeave);
        _dragWindow = view->window();
        _sendDrag(QEvent::DragEnter);
    }
    _sendDrag(QEvent::DragMove);
}

void User::mouseUp(UxEventModifierFlags modifiers)
{
    // Cleared before sending, because Qt's release event lists the buttons that are still held
    // afterwards.
    _isButtonDown = false;
    if (_draggedLoad())
        dropHere();
    else
        _sendMouse(QEvent::MouseButtonRelease, Button::Left, modifiers);
}

void User::moveMouseAway()
{
    // `_window` is emptied before the event goes out, so code that runs in response already finds
    // the pointer in no window.
    if (const auto window = std::exchange(_window, {}).lock())
        send(&window->privateData().widget(), QEvent(QEvent::Leave));
}

UxCursor User::cursor() const
{
    const auto window = _window.lock();
    if (!window)
        return UxCursor::Arrow;
    switch (window->privateData().widget().cursor().shape()) {
    case Qt::IBeamCursor: return UxCursor::IBeam;
    case Qt::PointingHandCursor: return UxCursor::PointingHand;
    default: return UxCursor::Arrow;
    }
}

void User::scroll(const Ref<UxView>& view, int notches)
{
    moveMouse(view);
    const auto window = _window.lock();
    auto& widget = window->privateData().widget();
    const auto position = widget.fromWindow(window->convertRectFromScreen(UxRect::at(_pointOnScreen, {}))).topLeft();
    // Qt counts 120 units to a wheel notch, so -2 notches give a delta of -240.
    send(&widget,
        QWheelEvent(position, widget.mapToGlobal(position), {}, {0, 120 * notches}, {}, {}, Qt::NoScrollPhase, false));
}

void User::dragOver(const Ref<UxView>& view, const Ref<UxPasteboard>& load, Place point, Ref<UxObject> source)
{
    // A source starts a real session in this process. Without one the load is kept in
    // `_foreignLoad`. Either way `_draggedLoad` now finds it, so the move below enters the window
    // as a drag.
    if (source)
        UxBeginDraggingSession(*view, {}, {.pasteboard = load, .source = std::move(source)});
    else
        _foreignLoad = load;
    moveMouse(view, point);
}

UxDragOperation User::dropHere()
{
    // The desktop drops only where the last move was accepted.
    _sendDrag(_dragOperation != UxDragOperation::None ? QEvent::Drop : QEvent::DragLeave);
    // Read only after the drop was sent, since `_sendDrag` replaces the operation with what the
    // drop handler accepted. The window and load are cleared later still, because `_sendDrag`
    // needs both.
    const auto operation = std::exchange(_dragOperation, UxDragOperation::None);
    _dragWindow.reset();
    _foreignLoad = nullptr;
    _isButtonDown = false;
    endDraggingSession(Qt::DropAction(toQt(operation).toInt()));
    return operation;
}

void User::cancelDrag()
{
    // With no operation, `dropHere` sends a leave instead of a drop and then does the usual
    // cleaning up.
    _dragOperation = UxDragOperation::None;
    dropHere();
}

bool User::drop(const Ref<UxView>& view, const Ref<UxPasteboard>& load, Place point, Ref<UxObject> source)
{
    dragOver(view, load, point, std::move(source));
    return dropHere() != UxDragOperation::None;
}

Ref<UxPasteboard> User::dragOut(const Ref<UxView>& view, Place point)
{
    const auto start = point.value_or(view->bounds().center());
    mouseDown(view, start);
    // Goes 2 beyond the distance at which Qt counts a pull as a drag: with a distance of 10, the
    // pointer moves 12 to the right.
    moveMouse(view, start + UxPoint{QApplication::startDragDistance() + 2.0, 0});
    const auto load = _draggedLoad();
    // No drag began, so the button is let go here. Otherwise the caller still has a drag to
    // finish.
    if (!load)
        mouseUp();
    return load;
}

void User::type(std::string_view text)
{
    // Splitting by code point keeps a character outside the basic plane in one key event instead
    // of two surrogate halves. An "a" sends the key code of A with the text "a".
    for (const char32_t character : QString::fromUtf8(text.data(), text.size()).toUcs4())
        _sendKey(QChar::toUpper(character), QString::fromUcs4(&character, 1).toStdString(), {});
}

void User::press(Key key, UxEventModifierFlags modifiers)
{
    // Indexed by `Key`, so both lists must keep the same order: `Key::Tab` is 2 and finds
    // `Qt::Key_Tab`.
    static constexpr Qt::Key keys[] = {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Tab, Qt::Key_Space, Qt::Key_Backspace,
        Qt::Key_Delete, Qt::Key_Escape, Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Home,
        Qt::Key_End, Qt::Key_PageUp, Qt::Key_PageDown};
    // Qt reports Tab with Shift as a key of its own, Backtab.
    _sendKey(key == Key::Tab && has(modifiers, Shift) ? Qt::Key_Backtab : keys[int(key)], {}, modifiers);
}

void User::press(char letter, UxEventModifierFlags modifiers)
{
    // Qt's letter keys have the codes of the capitals. The event carries no text, unlike those
    // from `type`.
    _sendKey(std::toupper(letter), {}, modifiers);
}

void User::compose(std::string_view unfinished, std::string_view finished)
{
    QInputMethodEvent event(QString::fromUtf8(unfinished.data(), unfinished.size()), {});
    event.setCommitString(QString::fromUtf8(finished.data(), finished.size()));
    send(keyboardWidget(), std::move(event));
}

void User::wait(UxTimeInterval seconds)
{
    UxClock::advance(seconds);
    UxRunLoop::runPending();
}

void User::duringModalRun(std::function<void(const Ref<UxWindow>&)> acts)
{
    _modalObservation = UxNotificationCenter::defaultCenter().addObserver(
        UxApplicationDidBeginModalRunNotification, nullptr, [this, acts](const UxNotification& notification) {
            // Cancelling may destroy this closure, so the acts are copied first and nothing after
            // the cancel uses a capture. Cancelling before the acts run also lets them call
            // `duringModalRun` again for a nested run.
            const auto ownActs = acts;
            _modalObservation.cancel();
            const auto window = as<UxWindow>(notification.object);
            // Remembers this run's place in the stack, 0 for a single run, so the check below
            // still looks at the right one after nested runs.
            const auto level = ApplicationState::shared().modalRuns.size() - 1;
            ownActs(window);
            // Acts that neither gave a response nor hid the window would leave the test waiting in
            // the modal loop, so the run is reported and aborted.
            if (!ApplicationState::shared().modalRuns[level].response && window->isVisible()) {
                ADD_FAILURE() << "The modal run was left running";
                UxApplication::abortModal();
            }
        });
}

void User::_pointAt(const Ref<UxView>& view, Place point)
{
    ASSERT_TRUE(view && view->window()) << "The view is in no window";
    // Pending work may still move or resize the view, so it runs before the point is worked out.
    UxRunLoop::runPending();
    EXPECT_FALSE(view->isHiddenOrHasHiddenAncestor()) << UxClassName(*view) << " is hidden";
    _pointOnScreen = view->convertRectToScreen(UxRect::at(point.value_or(view->bounds().center()), {})).origin();
    // The window in which the button went down keeps the pointer.
    if (_isButtonDown || _window.lock() == view->window())
        return;
    // The old window gets its leave first. `moveMouseAway` also empties `_window`, so the new one
    // is set afterwards.
    moveMouseAway();
    _window = view->window();
}

void User::_sendMouse(int type, Button button, UxEventModifierFlags modifiers)
{
    const auto window = _window.lock();
    if (!window)
        return;
    auto& widget = window->privateData().widget();
    const auto position = widget.fromWindow(window->convertRectFromScreen(UxRect::at(_pointOnScreen, {}))).topLeft();
    const auto changed = button == Button::Left ? Qt::LeftButton
        : button == Button::Right               ? Qt::RightButton
                                                : Qt::NoButton;
    QMouseEvent event(QEvent::Type(type), position, widget.mapToGlobal(position), changed,
        _isButtonDown ? Qt::LeftButton : Qt::NoButton, toQt(modifiers));
    event.setTimestamp(++eventTime);
    send(&widget, std::move(event));
}

Ref<UxPasteboard> User::_draggedLoad() const
{
    // A session begun by a view takes precedence over a load from outside. Null means that nothing
    // is being dragged.
    return currentDraggingSession() ? currentDraggingSession()->pasteboard : _foreignLoad;
}

void User::_sendDrag(int type)
{
    const auto window = _dragWindow.lock();
    const auto load = _draggedLoad();
    if (!window || !load)
        return;
    auto& widget = window->privateData().widget();
    if (type == QEvent::DragLeave)
        return send(&widget, QDragLeaveEvent());
    const auto position = widget.fromWindow(window->convertRectFromScreen(UxRect::at(_pointOnScreen, {}))).topLeft();
    const auto actions =
        toQt(currentDraggingSession() ? currentDraggingSession()->operationMask : UxDragOperation::Every);
    const auto* data = load->privateData().contents();
    // Enter, move and drop events all derive from QDropEvent, so one function delivers them by
    // reference. The answer is read after sending, since the handler sets it on the event; an
    // accepted action other than copy or link counts as a move.
    const auto deliver = [&](QDropEvent&& event) {
        send(&widget, std::move(event));
        _dragOperation = !event.isAccepted()       ? UxDragOperation::None
            : event.dropAction() == Qt::CopyAction ? UxDragOperation::Copy
            : event.dropAction() == Qt::LinkAction ? UxDragOperation::Link
                                                   : UxDragOperation::Move;
    };
    if (type == QEvent::DragEnter)
        deliver(QDragEnterEvent(position.toPoint(), actions, data, Qt::LeftButton, {}));
    else if (type == QEvent::DragMove)
        deliver(QDragMoveEvent(position.toPoint(), actions, data, Qt::LeftButton, {}));
    else
        deliver(QDropEvent(position.toPoint(), actions, data, Qt::LeftButton, {}));
}

void User::_sendKey(int key, const std::string& text, UxEventModifierFlags modifiers)
{
    send(keyboardWidget(), QKeyEvent(QEvent::KeyPress, key, toQt(modifiers), QString::fromStdString(text)));
    // Looked up again because the press may have closed the menu or window that took it. With none
    // left, the release is skipped.
    if (auto* widget = keyboardWidget())
        send(widget, QKeyEvent(QEvent::KeyRelease, key, toQt(modifiers), QString::fromStdString(text)));
}

}
