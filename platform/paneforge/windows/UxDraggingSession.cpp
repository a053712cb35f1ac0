/*
 * Carries drags out of the application's views and into them. A drag begun here is kept as the one
 * current session, handed to Qt from the event loop, and cleared with its completion told once Qt
 * reports the outcome. On the receiving side a DragVisit turns Qt's moves and drops into entered,
 * updated, exited, performed and ended calls on the view beneath the pointer. While there is a
 * current session, visits use its pasteboard, source and operations directly; otherwise they take
 * them from Qt's event.
 */
#include "basework/UxTimer.h"
#include "paneforge/drawing/DrawingPrivate.h"
#include "paneforge/views/ViewPrivate.h"
#include "paneforge/windows/DraggingPrivate.h"
#include "paneforge/windows/PasteboardPrivate.h"
#include "paneforge/windows/WindowPrivate.h"
#include "paneforge/windows/WindowWidgetPrivate.h"

#include <QApplication>
#include <QDrag>

namespace dayloom {
namespace {

/// How long the pointer rests before it opens what lies beneath, and how far it may tremble meanwhile.
constexpr UxTimeInterval dwellTime = 0.7;
constexpr double dwellTolerance = 3;

/// The most harmless comes first.
constexpr std::pair<Qt::DropAction, UxDragOperation> actions[] = {{Qt::CopyAction, UxDragOperation::Copy},
    {Qt::LinkAction, UxDragOperation::Link}, {Qt::MoveAction, UxDragOperation::Move}};

// At most one drag at a time: a second is refused while this is set, and endDraggingSession()
// empties it.
std::optional<UxDraggingSession> current;

UxDragOperation fromQt(Qt::DropActions offered)
{
    auto operations = UxDragOperation::None;
    for (const auto& [action, operation] : actions) {
        if (offered & action)
            operations |= operation;
    }
    return operations;
}

// The order of the table is the order of preference: copy and move together give copy, move alone
// gives move, and nothing gives IgnoreAction.
Qt::DropAction mostHarmlessOf(Qt::DropActions possible)
{
    const auto found = std::ranges::find_if(actions, [&](const auto& entry) { return possible.testFlag(entry.first); });
    return found != std::end(actions) ? found->first : Qt::IgnoreAction;
}

double distance(UxPoint one, UxPoint other)
{
    return std::hypot(one.x - other.x, one.y - other.y);
}

void runOnDesktop(QPoint hotSpot, double scale)
{
    // This runs from the event queue, and the session may have ended since it was queued.
    if (!current)
        return;
    // It belongs to the application, since the window that it came from may close before the drop.
    auto* drag = new QDrag(qApp);
    // The drag takes ownership of the data, hence the release.
    drag->setMimeData(copyOf(*current->pasteboard->privateData().contents()).release());
    if (const auto& image = current->image) {
        auto pixmap =
            QPixmap::fromImage(image->privateData().pixels({image->size().width, image->size().height}, scale));
        // Makes Qt count device pixels: a pixmap 64 pixels wide at a scale of 2 is shown 32 wide.
        pixmap.setDevicePixelRatio(scale);
        drag->setPixmap(pixmap);
        drag->setHotSpot(hotSpot);
    }
    const auto possible = toQt(current->operationMask);
    // exec() returns only when the drag is over. Visits to this application's own windows happen
    // inside it, with the session still current.
    endDraggingSession(drag->exec(possible, mostHarmlessOf(possible)));
}

}

Qt::DropActions toQt(UxDragOperation operations)
{
    // Qt has no generic action, so it travels as a copy and comes back as one.
    Qt::DropActions possible = has(operations, UxDragOperation::Generic) ? Qt::CopyAction : Qt::IgnoreAction;
    for (const auto& [action, operation] : actions) {
        if (has(operations, operation))
            possible |= action;
    }
    return possible;
}

bool UxIsDragDistance(UxPoint press, UxPoint pointer)
{
    return distance(press, pointer) >= QApplication::startDragDistance();
}

void UxBeginDraggingSession(UxView& view, const UxEvent& event, UxDraggingSession session)
{
    const auto window = view.window();
    // A refused session is dropped without its completion being called.
    if (!window || !session.pasteboard || current)
        return;
    const auto image = view.convertRectToView(session.imageFrame, nullptr);
    // The window's y axis points up and the hot spot's down from the picture's top. A frame at
    // (100, 50) that is 20 high, pressed at (110, 65), gives (10, 5).
    const QPointF hotSpot(event.locationInWindow.x - image.x, image.maxY() - event.locationInWindow.y);
    window->privateData().pressedView.reset();
    current = std::move(session);

    // Off screen there is no desktop to carry the drag: it lasts until the button is released.
    if (QGuiApplication::platformName() != "offscreen") {
        // Queued because exec() blocks, so the event that began the drag is handled to its end
        // first. The scale is read now, as the view may be gone by then.
        QMetaObject::invokeMethod(
            qApp, [=, scale = view.backingScaleFactor()] { runOnDesktop(hotSpot.toPoint(), scale); },
            Qt::QueuedConnection);
    }
}

const UxDraggingSession* currentDraggingSession()
{
    return current ? &*current : nullptr;
}

void endDraggingSession(Qt::DropAction action)
{
    // Emptied before the completion runs, so that it may begin another drag, and a second call
    // finds nothing to complete.
    if (const auto session = std::exchange(current, std::nullopt); session && session->completion)
        session->completion(fromQt(action));
}

void DragVisit::init(const Ref<UxWindow>& window, const QDropEvent& event)
{
    _window = window;
    _info.draggingPasteboard = current ? current->pasteboard : pasteboardWith(*event.mimeData());
    _info.draggingSource = current ? current->source : nullptr;
    _info.draggingSourceOperationMask = current ? current->operationMask : fromQt(event.possibleActions());
}

void DragVisit::move(QDropEvent& event, UxPoint location)
{
    _info.draggingLocation = location;
    // Measured from where the rest began, not from the last move, so a slow drift restarts the
    // wait as well. From (100, 100), a move to (102, 101) is about 2.2 away and keeps the timer;
    // (103, 102) is about 3.6 and restarts it.
    if (!_restingPlace || distance(*_restingPlace, location) > dwellTolerance) {
        _restingPlace = location;
        _dwell = UxTimer::after(dwellTime, weakly(this, [this] { _update(true); }));
    }
    _update();
    _answer(event);
}

void DragVisit::drop(QDropEvent& event, UxPoint location)
{
    // Some applications hand over their data only now.
    if (!current)
        _info.draggingPasteboard = pasteboardWith(*event.mimeData());
    // A last move brings the target and the answer up to date for the place of the drop. It may
    // start the dwell timer again, so that is cancelled after it.
    move(event, location);
    _dwell.cancel();
    const auto target = std::exchange(_target, {}).lock();
    if (!target)
        return;
    // A target that refused the drop is told that the drag left; one that accepted but then fails
    // turns the answer into a refusal. Both hear draggingEnded() after the final answer.
    if (!event.isAccepted())
        target->draggingExited(_info);
    else if (!target->performDragOperation(_info))
        _operation = UxDragOperation::None;
    _answer(event);
    target->draggingEnded(_info);
}

void DragVisit::leave()
{
    _dwell.cancel();
    if (const auto target = std::exchange(_target, {}).lock())
        target->draggingExited(_info);
}

Ref<UxView> DragVisit::_viewBeneath() const
{
    const auto window = _window.lock();
    if (!window || ApplicationState::shared().isBlocked(*window))
        return nullptr;
    std::vector<Ref<UxView>> views;
    window->contentView()->privateData().collectViewsAt(_info.draggingLocation, views);
    // Views that registered no type the pasteboard offers are passed over, so a drag can reach
    // another view at the same place.
    const auto found = std::ranges::find_if(views, [this](const auto& view) {
        return _info.draggingPasteboard->availableTypeFromArray(view->registeredDraggedTypes()).has_value();
    });
    return found != views.end() ? *found : nullptr;
}

void DragVisit::_update(bool isHoverActivation)
{
    const auto view = _viewBeneath();
    // The old target hears of the exit before the new one hears of the entry.
    const auto old = std::exchange(_target, view).lock();
    if (old && old != view)
        old->draggingExited(_info);
    _operation = UxDragOperation::None;
    if (!view)
        return;
    // A copy, so that the hover mark lasts for this one call and does not stay in the visit.
    auto info = _info;
    info.isHoverActivation = isHoverActivation;
    _operation = old == view ? view->draggingUpdated(info) : view->draggingEntered(info);
}

void DragVisit::_answer(QDropEvent& event) const
{
    // Limited to what the source allows: a view that answers copy or move to a source offering
    // only move gets move. With nothing in common the event is refused.
    const auto action = mostHarmlessOf(toQt(_operation) & event.possibleActions());
    event.setDropAction(action);
    event.setAccepted(action != Qt::IgnoreAction);
}

}
