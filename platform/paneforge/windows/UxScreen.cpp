/*
 * Reads the displays from Qt and converts rectangles between Qt's screen coordinates and this
 * library's. Qt counts y down from the top of the primary screen, while here it runs up from the
 * bottom, so that screen's height is the pivot of both conversions. The choice of a screen and the
 * fitting of a frame then work on plain copied values.
 */
#include "paneforge/windows/UxScreen.h"

#include "paneforge/windows/QtPrivate.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace dayloom {
namespace {

double mainScreenHeight()
{
    const auto* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().height() : 0;
}

}

UxRect fromQtScreen(const QRectF& rect)
{
    // QRectF::bottom is y plus height, so the lower edge becomes the new y: on a main screen 1080
    // high, a bar from 0 to 40 gets y 1040.
    return {rect.x(), mainScreenHeight() - rect.bottom(), rect.width(), rect.height()};
}

QRect toQtScreen(UxRect rect)
{
    return {qRound(rect.x), qRound(mainScreenHeight() - rect.maxY()), qRound(rect.width), qRound(rect.height)};
}

std::optional<UxScreen> fromQt(const QScreen* screen)
{
    if (!screen)
        return std::nullopt;
    return UxScreen{
        fromQtScreen(screen->geometry()), fromQtScreen(screen->availableGeometry()), screen->devicePixelRatio()};
}

std::optional<UxScreen> UxScreen::mainScreen()
{
    return fromQt(QGuiApplication::primaryScreen());
}

std::vector<UxScreen> UxScreen::screens()
{
    std::vector<UxScreen> screens;
    for (const auto* screen : QGuiApplication::screens())
        screens.push_back(*fromQt(screen));
    return screens;
}

std::optional<UxScreen> UxScreen::screenForRect(UxRect rect)
{
    std::optional<UxScreen> best;
    double bestCover = 0;
    double bestDistance = 0;
    for (const auto& screen : screens()) {
        const auto common = screen.frame.intersection(rect);
        const double cover = common.isEmpty() ? 0 : common.width * common.height;
        const double distance = std::hypot(screen.frame.midX() - rect.midX(), screen.frame.midY() - rect.midY());
        // The greatest common area wins, and equal ones keep the earlier screen. The distance
        // between centres decides just while no screen has shared any area with the rectangle.
        if (!best || cover > bestCover || (cover == bestCover && bestCover == 0 && distance < bestDistance)) {
            best = screen;
            bestCover = cover;
            bestDistance = distance;
        }
    }
    return best;
}

UxRect UxScreen::constrainFrame(UxRect frame, bool rightToLeft) const
{
    const auto area = visibleFrame;
    // A frame larger than the area is handled apart, as std::clamp needs its limits in order.
    if (frame.width >= area.width)
        frame.x = rightToLeft ? area.maxX() - frame.width : area.x;
    else
        frame.x = std::clamp(frame.x, area.x, area.maxX() - frame.width);
    if (frame.height >= area.height)
        frame.y = area.maxY() - frame.height;
    else
        frame.y = std::clamp(frame.y, area.y, area.maxY() - frame.height);
    return frame;
}

}
