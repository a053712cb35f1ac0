#include "paneforge/windows/ScreenColormapPrivate.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>

namespace dayloom {

void useScreenColormap(const QWidget& window)
{
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    auto* connection = x11 ? x11->connection() : nullptr;
    // Only the window handle knows of a native window made anew as it showed.
    const auto* handle = window.windowHandle();
    if (!connection || !window.isWindow() || !handle || !handle->handle())
        return;
    const auto native = static_cast<xcb_window_t>(handle->winId());
    const std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> attributes(
        xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, native), nullptr),
        &std::free);
    if (!attributes)
        return;
    // Visuals are numbered across screens, so the window's own visual finds its screen. A translucent window has a
    // visual of its own, which no screen's colormap fits, and keeps what Qt gave it.
    for (auto screens = xcb_setup_roots_iterator(xcb_get_setup(connection)); screens.rem; xcb_screen_next(&screens)) {
        const auto& screen = *screens.data;
        if (screen.root_visual != attributes->visual)
            continue;
        if (screen.default_colormap != attributes->colormap) {
            const std::uint32_t colormap = screen.default_colormap;
            xcb_change_window_attributes(connection, native, XCB_CW_COLORMAP, &colormap);
            xcb_flush(connection);
        }
        return;
    }
}

}
