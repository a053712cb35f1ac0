#pragma once

#include "paneforge/windows/UxWindow.h"

namespace dayloom {

/// Owns a window, makes it on first use, and follows it in the responder chain.
class UxWindowController : public UxResponder {
public:
    void init(Ref<UxWindow> window = nullptr);

    /// Runs `loadWindow` for as long as there is no window.
    Ref<UxWindow> window();
    void setWindow(Ref<UxWindow> window);

protected:
    /// Calls `setWindow` in a controller that was made without a window.
    virtual void loadWindow() {}

private:
    Ref<UxWindow> _window;
};

}
