/*
 * Keeps the window's link to its controller in step with the controller's hold on the window.
 */
#include "paneforge/windows/UxWindowController.h"

namespace dayloom {

void UxWindowController::init(Ref<UxWindow> window)
{
    setWindow(std::move(window));
}

Ref<UxWindow> UxWindowController::window()
{
    if (!_window)
        loadWindow();
    return _window;
}

void UxWindowController::setWindow(Ref<UxWindow> window)
{
    // Unlinked before it is let go, since others may keep the old window alive.
    if (_window)
        _window->setWindowController({});
    _window = std::move(window);
    if (_window)
        _window->setWindowController(refTo(this));
}

}
