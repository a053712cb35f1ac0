#pragma once

#include "paneforge/views/UxEvent.h"
#include "paneforge/windows/UxWindow.h"

#include <benchmark/benchmark.h>

namespace dayloom {

/// Types a letter and takes it back through a window's real key path, painting after each key, as a person would
/// see every keystroke.
class Typist {
public:
    explicit Typist(Ref<UxWindow> window);

    void typeLetter() { _press(_letter); }
    void deleteBackward() { _press(_backspace); }
    /// Each iteration types the letter or takes it back, in turn. Answers whether the letter stands at the end.
    bool alternate(benchmark::State& state);

private:
    void _press(const UxEvent& key);

    Ref<UxWindow> _window;
    UxEvent _letter;
    UxEvent _backspace;
};

}
