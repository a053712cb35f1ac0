#pragma once

#include "paneforge/accessibility/UxAccessibilityElement.h"

#include <QAccessible>

class QWidget;

namespace dayloom {

/// Has Qt ask us for what assistive technology sees of our windows. Safe to call more than once.
void installAccessibilityBridge();

/// The interface that stands for the element, made on first use and then kept by Qt.
QAccessibleInterface* accessibleInterfaceFor(const Ref<UxAccessibilityElement>& element);

}
