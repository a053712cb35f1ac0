#pragma once

#include "paneforge/accessibility/UxAccessibilityElement.h"
#include "paneforge/views/UxEvent.h"

namespace dayloom {

class UxKeystrip;

/// A link in the chain that events travel along: a view, its controller, its superview and so on up to the window.
/// Whatever a responder does not override goes to the next one.
class UxResponder : public UxAccessibilityElement {
public:
    virtual Ref<UxResponder> nextResponder() const;

    virtual bool acceptsFirstResponder() const;
    /// The window's notice that this responder gets or loses the keyboard. Answering false refuses.
    virtual bool becomeFirstResponder();
    virtual bool resignFirstResponder();

    /// A press returns at once; the drags and the release that follow come to the same view.
    virtual void mouseDown(const UxEvent& event);
    virtual void mouseDragged(const UxEvent& event);
    virtual void mouseUp(const UxEvent& event);
    virtual void rightMouseDown(const UxEvent& event);
    virtual void scrollWheel(const UxEvent& event);
    /// These three come only to views with a tracking area.
    virtual void mouseEntered(const UxEvent& event);
    virtual void mouseMoved(const UxEvent& event);
    virtual void mouseExited(const UxEvent& event);
    /// A finger on the touch-control strip: the press, drags and release of the mouse there, or the end of a press
    /// that was lost. They come to the view under the press and travel on along the chain. Where a responder takes
    /// the press's first touch and does not pass it on, the press sends no mouse events; otherwise it sends both.
    virtual void touchesBeganWithEvent(const UxEvent& event);
    virtual void touchesMovedWithEvent(const UxEvent& event);
    virtual void touchesEndedWithEvent(const UxEvent& event);
    virtual void touchesCancelledWithEvent(const UxEvent& event);
    virtual void keyDown(const UxEvent& event);
    virtual void keyUp(const UxEvent& event);

    /// Offers an action that has no target of its own; answers whether a responder took it.
    virtual bool tryToPerform(std::string_view action, UxObject* sender);

    /// The touch-control strip of this responder; `makeKeystrip` is asked until it gives one.
    virtual Ref<UxKeystrip> keystrip();
    virtual Ref<UxKeystrip> makeKeystrip();
    void setKeystrip(Ref<UxKeystrip> keystrip);

private:
    void _passOn(void (UxResponder::*handler)(const UxEvent&), const UxEvent& event);

    Ref<UxKeystrip> _keystrip;
};

}
