/*
 * Sets Qt up to run without a real screen, and paints the visible top-level widgets into one PNG,
 * lowest first. The display is chosen through environment variables, which Qt reads when the
 * application is made.
 */
#include "paneforge/qt/UxOffscreen.h"

#include "basework/UxFormat.h"
#include "basework/UxRunLoop.h"
#include "paneforge/drawing/DrawingPrivate.h"
#include "paneforge/windows/UxApplication.h"
#include "paneforge/windows/WindowPrivate.h"
#include "paneforge/windows/WindowWidgetPrivate.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryFile>
#include <QWidget>
#include <QWindow>

namespace dayloom {
namespace {

/// Windows lie above the ones they belong to, and menus above all.
int levelOf(const QWidget* widget)
{
    // Steps of 2 leave room for the key window in between. A main window gets 2, a key prompt
    // without a parent 3, a dialog of the main window 4, and a menu of the main window 104.
    int level = widget->windowType() == Qt::Popup ? 100 : 0;
    for (auto* window = widget->windowHandle(); window; window = window->transientParent())
        level += 2;
    // The key window, such as a prompt without a parent window that runs modally, lies above the others of its level.
    const auto key = UxApplication::keyWindow();
    return level + (key && key->privateData().widget().window() == widget ? 1 : 0);
}

/// The imaginary screen complains of each wish that means nothing to it, three times for every menu.
void silenceComplaints()
{
    // Being static, next is set once and can be used by a lambda without captures, as the handler
    // has to be a plain function.
    static const QtMessageHandler next =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            if (!message.startsWith("This plugin does not support"))
                next(type, context, message);
        });
}

}

void UxUseOffscreenDisplay(double scale)
{
    // Static because QTemporaryFile deletes its file when destroyed, and Qt reads the file later.
    static QTemporaryFile configuration(QDir::temp().filePath("dayloom-screen-XXXXXX.json"));
    configuration.open();
    // The file counts in pixels: a scale of 2 gives 3840 by 2400, which QT_SCALE_FACTOR turns back
    // into 1920 by 1200 points.
    configuration.write(
        stringWithFormat(R"({"windowFrameMargins": false, "screens": [{"name": "main", "width": %d, "height": %d}]})",
            qRound(1920 * scale), qRound(1200 * scale))
            .c_str());
    configuration.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + configuration.fileName().toLocal8Bit());
    silenceComplaints();
    qputenv("QT_SCALE_FACTOR", QByteArray::number(scale));
}

bool UxWriteScreenshot(const std::string& path)
{
    UxRunLoop::runPending();
    auto widgets = QApplication::topLevelWidgets();
    widgets.removeIf([](const QWidget* widget) { return !widget->isVisible(); });
    // Windows of equal level keep the order in which Qt lists them.
    std::ranges::stable_sort(widgets, {}, levelOf);
    QRect area;
    for (const auto* widget : widgets)
        area |= widget->geometry();
    // This also covers an empty list, so first() below has a widget.
    if (area.isEmpty())
        return false;

    const double scale = widgets.first()->devicePixelRatioF();
    // The image is sized in pixels, and its pixel ratio lets the painter work in points.
    QImage image(area.size() * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(toQt(UxColor::windowBackgroundColor().blendedColorWithFraction(0.3, UxColor::grayColor())));
    QPainter painter(&image);
    for (auto* widget : widgets)
        painter.drawPixmap(widget->geometry().topLeft() - area.topLeft(), widget->grab());
    painter.end();
    return image.save(QString::fromStdString(path), "PNG");
}

}
