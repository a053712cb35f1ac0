/*
 * Sends key events through the application, then runs pending work and paints the window, so that
 * the time of a key includes what it sets off.
 */
#include "Typist.h"

#include "basework/UxRunLoop.h"
#include "paneforge/windows/UxApplication.h"

namespace dayloom {

Typist::Typist(Ref<UxWindow> window)
    : _window(std::move(window))
    , _letter{.type = UxEventType::KeyDown, .window = _window, .characters = "s", .charactersIgnoringModifiers = "s"}
    , _backspace{.type = UxEventType::KeyDown,
          .window = _window,
          .keyCode = UxKeyCode::Backspace,
          .characters = "\x7f",
          .charactersIgnoringModifiers = "\x7f",
          .command = UxCommand::DeleteBackward}
{
}

bool Typist::alternate(benchmark::State& state)
{
    bool types = true;
    for (auto _ : state) {
        _press(types ? _letter : _backspace);
        types = !types;
    }
    // After three keys the letter stands and types is false; after an even number, or none, the
    // answer is false.
    return !types;
}

void Typist::_press(const UxEvent& key)
{
    UxApplication::sendEvent(key);
    UxRunLoop::runPending();
    _window->displayIfNeeded();
}

}
