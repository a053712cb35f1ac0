#pragma once

#include "paneforge/windows/UxDraggingSession.h"

#include <QtEvents>

namespace dayloom {

Qt::DropActions toQt(UxDragOperation operations);

/// The drag that began in this process; null while there is none.
const UxDraggingSession* currentDraggingSession();
void endDraggingSession(Qt::DropAction action);

/// One visit of a drag to a window, from entering it to the drop or to leaving it.
class DragVisit : public UxObject {
public:
    void init(const Ref<UxWindow>& window, const QDropEvent& event);

    /// Both answer the event for the view at the location, which is in the window.
    void move(QDropEvent& event, UxPoint location);
    void drop(QDropEvent& event, UxPoint location);
    void leave();

private:
    Ref<UxView> _viewBeneath() const;
    void _update(bool isHoverActivation = false);
    void _answer(QDropEvent& event) const;

    Weak<UxWindow> _window;
    UxDraggingInfo _info;
    Weak<UxView> _target;
    UxDragOperation _operation = UxDragOperation::None;
    std::optional<UxPoint> _restingPlace;
    UxHandle _dwell;
};

}
