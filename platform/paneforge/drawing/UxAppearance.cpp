/*
 * Finds the palette from which colours named by role are resolved, by way of one current
 * appearance per thread. `currentPalette` goes by that appearance's name alone and turns to the
 * application's palette for names that are not fixed, and `isCurrentDark` judges whatever palette
 * results. Whoever draws must set the appearance before resolving colours.
 */
#include "paneforge/drawing/UxAppearance.h"

#include "paneforge/drawing/DrawingPrivate.h"

#include <QGuiApplication>

namespace dayloom {
namespace {

thread_local Ref<UxAppearance> current;

QPalette makePalette(QColor window, QColor base, QColor button, QColor text, QColor accent)
{
    QPalette palette(button, window);
    QColor faint = text;
    faint.setAlphaF(0.5F);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText}) {
        palette.setColor(role, text);
        // Setting a role without a group writes all groups, the disabled one too, so the faint
        // colour has to come second.
        palette.setColor(QPalette::Disabled, role, faint);
    }
    palette.setColor(QPalette::PlaceholderText, faint);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::AlternateBase, window);
    palette.setColor(QPalette::ToolTipBase, base);
    palette.setColor(QPalette::Highlight, accent);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Link, accent);
    return palette;
}

}

const QPalette& stockPalette(bool isDark)
{
    static const auto light = makePalette(0xf7f7f8, 0xffffff, 0xffffff, 0x1c1d21, 0x2470e0);
    // The accent is a ground for white text (selected rows, default buttons), so it stays deep enough for 4.5:1.
    static const auto dark = makePalette(0x27282c, 0x1d1e21, 0x45474e, 0xececef, 0x2a6fdb);
    return isDark ? dark : light;
}

namespace {

const QPalette& keystripPalette()
{
    static const auto palette = makePalette(0x161618, 0x1f1f22, 0x48484d, 0xf2f2f4, 0x3f87f2);
    return palette;
}

}

QPalette currentPalette()
{
    if (current && current->name() == UxAppearanceNameKeystrip)
        return keystripPalette();
    if (current && (current->name() == UxAppearanceNameLight || current->name() == UxAppearanceNameDark))
        return stockPalette(current->name() == UxAppearanceNameDark);
    // Without an application object there is no palette to ask, so the light one is used.
    return qGuiApp ? QGuiApplication::palette() : stockPalette(false);
}

void UxAppearance::init(std::string_view name)
{
    _name = name;
}

Ref<UxAppearance> UxAppearance::appearanceByApplyingTintColor(const UxColor& color) const
{
    auto tinted = make<UxAppearance>(_name);
    // The tint does not enter the palette, which depends on the name only.
    tinted->_tintColor = color;
    return tinted;
}

Ref<UxAppearance> UxAppearance::currentAppearance()
{
    return current;
}

void UxAppearance::setCurrentAppearance(Ref<UxAppearance> appearance)
{
    current = std::move(appearance);
}

bool UxAppearance::isCurrentDark()
{
    // The weighted grey of the window colour decides: the stock dark window gives 40, the light
    // one 247.
    return qGray(currentPalette().color(QPalette::Active, QPalette::Window).rgb()) < 128;
}

}
