#pragma once

#include "basework/UxObject.h"
#include "paneforge/drawing/UxGeometry.h"

namespace dayloom {

class UxPopover;
class UxView;
class UxViewController;

enum class UxRectEdge { MinX, MinY, MaxX, MaxY };

/// Which presses close a popover: none, all outside it, or those in the window that it points into.
enum class UxPopoverBehavior { ApplicationDefined = 0, Transient = 1, Semitransient = 2 };

class UxPopoverDelegate {
public:
    virtual ~UxPopoverDelegate() = default;
    virtual void popoverDidShow(UxPopover&) {}
    virtual bool popoverShouldClose(UxPopover&) { return true; }
    virtual void popoverWillClose(UxPopover&) {}
    virtual void popoverDidClose(UxPopover&) {}
};

/// Shows a controller's view in a bubble that points at a rectangle. It follows the size of its content and the place
/// of the rectangle, takes the keyboard, and closes with the window that it points into.
class UxPopover : public UxObject {
public:
    /// The controller is not kept alive, as it usually owns the popover.
    void setContentViewController(Weak<UxViewController> controller) { _controller = std::move(controller); }
    void setDelegate(Weak<UxPopoverDelegate> delegate) { _delegate = std::move(delegate); }
    UxPopoverBehavior behavior() const { return _behavior; }
    /// Unless it is application-defined, Escape closes the popover too.
    void setBehavior(UxPopoverBehavior behavior) { _behavior = behavior; }
    /// Whether it fades in and out; true at first.
    bool animates() const { return _animates; }
    void setAnimates(bool animates) { _animates = animates; }

    /// False from the moment it begins to close.
    bool isShown() const { return _window && !_isClosing; }
    /// The rectangle and its edge are in the view's coordinates; an empty rectangle stands for the bounds. Another
    /// edge is taken where the screen has no room. Nothing happens unless the view is in a visible window.
    void showRelativeToRect(UxRect rect, const Ref<UxView>& view, UxRectEdge preferredEdge);
    /// Asks the delegate first.
    void performClose();
    /// Does nothing unless the popover is shown.
    void close();

private:
    class Window;

    void _finishClosing();

    Weak<UxViewController> _controller;
    Weak<UxPopoverDelegate> _delegate;
    UxPopoverBehavior _behavior = UxPopoverBehavior::ApplicationDefined;
    bool _animates = true;
    bool _isClosing = false;
    Ref<Window> _window;
};

}
