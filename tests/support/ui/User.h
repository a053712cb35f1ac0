#pragma once

#include "paneforge/windows/UxWindow.h"

namespace dayloom {

enum class Key {
    Return,
    Enter,
    Tab,
    Space,
    Backspace,
    Delete,
    Escape,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    PageUp,
    PageDown
};

inline constexpr auto Shift = UxEventModifierFlags::Shift;
inline constexpr auto Ctrl = UxEventModifierFlags::Command;
inline constexpr auto Alt = UxEventModifierFlags::Option;

/// Works the windows as a person would, through Qt's events. After each act, everything that is ready has run.
/// Points are in the view's coordinates and default to its middle; whatever lies on top there gets the event.
class User {
public:
    using Place = std::optional<UxPoint>;

    ~User();

    void click(const Ref<UxView>& view, Place point = {}, UxEventModifierFlags modifiers = {});
    void click(int count, const Ref<UxView>& view, Place point = {});
    void rightClick(const Ref<UxView>& view, Place point = {});
    void mouseDown(const Ref<UxView>& view, Place point = {}, UxEventModifierFlags modifiers = {});
    /// Drags while the button is down, with the modifiers held.
    void moveMouse(const Ref<UxView>& view, Place point = {}, UxEventModifierFlags modifiers = {});
    void mouseUp(UxEventModifierFlags modifiers = {});
    void moveMouseAway();
    /// The pointer's shape where it is now.
    UxCursor cursor() const;
    /// Positive notches scroll towards the top.
    void scroll(const Ref<UxView>& view, int notches);

    /// Brings a drag from another application over the view, or from this one when there is a source. `moveMouse`
    /// carries it on, `wait` lets it hover and `dropHere` ends it, as they do with a drag that a view began.
    void dragOver(const Ref<UxView>& view, const Ref<UxPasteboard>& load, Place point = {}, Ref<UxObject> source = {});
    /// Answers what the drop did: none when it was refused.
    UxDragOperation dropHere();
    void cancelDrag();
    /// A whole drag; answers whether the drop was taken.
    bool drop(const Ref<UxView>& view, const Ref<UxPasteboard>& load, Place point = {}, Ref<UxObject> source = {});
    /// Presses and pulls. Answers the load of the drag that this began, which is still under way, or null.
    Ref<UxPasteboard> dragOut(const Ref<UxView>& view, Place point = {});
    /// What the pointer shows that a drop would do now.
    UxDragOperation dragOperation() const { return _dragOperation; }

    /// Keys go to the key window.
    void type(std::string_view text);
    void press(Key key, UxEventModifierFlags modifiers = {});
    void press(char letter, UxEventModifierFlags modifiers);
    /// What an input method does: shows unfinished text, and enters finished text.
    void compose(std::string_view unfinished, std::string_view finished = {});

    /// Advances the clock.
    void wait(UxTimeInterval seconds);
    /// Has the acts run inside the next modal run, which they must end.
    void duringModalRun(std::function<void(const Ref<UxWindow>&)> acts);

private:
    enum class Button { None, Left, Right };

    void _pointAt(const Ref<UxView>& view, Place point);
    void _sendMouse(int type, Button button, UxEventModifierFlags modifiers = {});
    Ref<UxPasteboard> _draggedLoad() const;
    void _sendDrag(int type);
    void _sendKey(int key, const std::string& text, UxEventModifierFlags modifiers);

    Weak<UxWindow> _window;
    UxPoint _pointOnScreen;
    bool _isButtonDown = false;
    Ref<UxPasteboard> _foreignLoad;
    Weak<UxWindow> _dragWindow;
    UxDragOperation _dragOperation = UxDragOperation::None;
    UxHandle _modalObservation;
};

}
