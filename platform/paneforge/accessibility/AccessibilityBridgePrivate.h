#pragma once

#include "paneforge/accessibility/UxAccessibilityElement.h"

#include <QAccessible>

namespace dayloom {

class UxWindow;

/// Has Qt ask us for what assistive technology sees of our windows. Safe to call more than once.
void installAccessibilityBridge();

/// Tells assistive technology which element of the window now has the keyboard.
void announceAccessibilityFocus(UxWindow& window);

/// The interface that stands for the element, made on first use and then kept by Qt.
QAccessibleInterface* accessibleInterfaceFor(const Ref<UxAccessibilityElement>& element);

}
