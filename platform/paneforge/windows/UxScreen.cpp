#include "paneforge/windows/UxScreen.h"

#include "paneforge/windows/QtPrivate.h"

#include <QGuiApplication>
#include <QScreen>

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

}
