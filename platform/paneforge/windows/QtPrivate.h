/*
 * Translates Qt's screen rectangles, screens, modifiers and key events into the toolkit's types,
 * and rectangles back again as well.
 */
#pragma once

#include "paneforge/views/UxEvent.h"
#include "paneforge/windows/UxScreen.h"

#include <QKeyEvent>
#include <QRect>

class QScreen;

namespace dayloom {

UxRect fromQtScreen(const QRectF& rect);
QRect toQtScreen(UxRect rect);
std::optional<UxScreen> fromQt(const QScreen* screen);

UxEventModifierFlags fromQt(Qt::KeyboardModifiers modifiers);
/// Without a window.
UxEvent fromQt(const QKeyEvent& key);

}
