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

    void click(const Ref<UxView>& view, Place point = {}, UxEventModifierFlags modifiers = {});
    void click(int count, const Ref<UxView>& view, Place point = {});
    void rightClick(const Ref<UxView>& view, Place point = {});
    void mouseDown(const Ref<UxView>& view, Place point = {}, UxEventModifierFlags modifiers = {});
    /// Drags while the button is down.
    void moveMouse(const Ref<UxView>& view, Place point = {});
    void mouseUp();
    void moveMouseAway();
    /// Positive notches scroll towards the top.
    void scroll(const Ref<UxView>& view, int notches);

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
    void _sendKey(int key, const std::string& text, UxEventModifierFlags modifiers);

    Weak<UxWindow> _window;
    UxPoint _pointOnScreen;
    bool _isButtonDown = false;
    UxHandle _modalObservation;
};

}
