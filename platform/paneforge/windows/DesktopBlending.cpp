/*
 * Tells whether the desktop blends translucent windows, and derives window shapes from a picture's
 * alpha. On X11 the answer depends on whether a compositing manager owns one of its selections.
 * The region functions return their result in device-independent units, and makeOpaque alters the
 * picture in place.
 */
#include "paneforge/windows/DesktopBlendingPrivate.h"

#include <QBitmap>
#include <QGuiApplication>
#include <QTransform>
#include <string>
#include <vector>
#include <xcb/xcb.h>

namespace dayloom {
namespace {

// While set, this answer replaces the question to the display.
std::optional<bool> blendingForTesting;

/// The selections that a compositing manager owns, one for each screen of the display.
const std::vector<xcb_atom_t>& compositorSelections(xcb_connection_t* connection)
{
    // Looked up on the first call and kept. All requests go out before the first reply is awaited,
    // which saves a round trip for each screen.
    static const auto selections = [connection] {
        std::vector<xcb_intern_atom_cookie_t> cookies;
        const auto screens = xcb_setup_roots_length(xcb_get_setup(connection));
        for (int screen = 0; screen < screens; ++screen) {
            // Two screens give _NET_WM_CM_S0 and _NET_WM_CM_S1.
            const auto name = "_NET_WM_CM_S" + std::to_string(screen);
            // The 0 has the atom created if it does not exist, so it is also valid for a manager
            // that starts later.
            cookies.push_back(xcb_intern_atom(connection, 0, static_cast<uint16_t>(name.size()), name.data()));
        }
        std::vector<xcb_atom_t> atoms;
        for (const auto cookie : cookies) {
            if (auto* reply = xcb_intern_atom_reply(connection, cookie, nullptr)) {
                atoms.push_back(reply->atom);
                free(reply);
            }
        }
        return atoms;
    }();
    return selections;
}

bool isAnySelectionOwned(xcb_connection_t* connection, const std::vector<xcb_atom_t>& selections)
{
    std::vector<xcb_get_selection_owner_cookie_t> cookies;
    for (const auto selection : selections)
        cookies.push_back(xcb_get_selection_owner(connection, selection));
    bool isOwned = false;
    // Runs to the end even after an owner is found, so that each reply is fetched and freed.
    for (const auto cookie : cookies) {
        if (auto* reply = xcb_get_selection_owner_reply(connection, cookie, nullptr)) {
            isOwned |= reply->owner != XCB_NONE;
            free(reply);
        }
    }
    return isOwned;
}

}

bool desktopBlendsWindows()
{
    if (blendingForTesting)
        return *blendingForTesting;
    // Other desktops either always blend or, like the one off screen, have nothing behind a window.
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    auto* connection = x11 ? x11->connection() : nullptr;
    // Without an X11 connection the answer is yes.
    return !connection || isAnySelectionOwned(connection, compositorSelections(connection));
}

void setDesktopBlendsWindowsForTesting(std::optional<bool> blends)
{
    blendingForTesting = blends;
}

QRegion coveredRegionOf(const QImage& picture)
{
    // The threshold leaves out faint pixels: one with alpha 40 is not covered, though
    // touchedRegionOf includes it.
    const QRegion pixels(QBitmap::fromImage(picture.createAlphaMask(Qt::ThresholdAlphaDither)));
    const double scale = picture.devicePixelRatio();
    return scale == 1 ? pixels : QTransform::fromScale(1 / scale, 1 / scale).map(pixels);
}

QRegion touchedRegionOf(const QImage& picture)
{
    const auto alpha = picture.convertToFormat(QImage::Format_Alpha8);
    std::vector<QRect> runs;
    for (int y = 0; y < alpha.height(); ++y) {
        const auto* row = alpha.constScanLine(y);
        for (int x = 0; x < alpha.width();) {
            if (row[x] == 0) {
                ++x;
                continue;
            }
            // Each run of nonzero alpha becomes one rectangle a pixel high: a row of 0, 0, 9, 9, 0
            // gives x 2, width 2.
            const int start = x;
            while (x < alpha.width() && row[x] != 0)
                ++x;
            runs.emplace_back(start, y, x - start, 1);
        }
    }
    QRegion pixels;
    // setRects expects rectangles without overlap, sorted by y and then x, which the scan order
    // provides.
    pixels.setRects(runs.data(), int(runs.size()));
    const double scale = picture.devicePixelRatio();
    return scale == 1 ? pixels : QTransform::fromScale(1 / scale, 1 / scale).map(pixels);
}

// Expects 32-bit premultiplied pixels, as it reads them as QRgb.
void makeOpaque(QImage& picture)
{
    for (int y = 0; y < picture.height(); ++y) {
        auto* pixel = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (auto* end = pixel + picture.width(); pixel != end; ++pixel) {
            // Clear pixels stay clear, which keeps the shape. Half-transparent ones get their full
            // colour back: alpha 128 with red 64 becomes opaque with red about 128.
            if (const int alpha = qAlpha(*pixel); alpha != 0 && alpha != 255)
                *pixel = qUnpremultiply(*pixel) | 0xff000000u;
        }
    }
}

}
