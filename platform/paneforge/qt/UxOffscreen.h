#pragma once

#include <string>

namespace dayloom {

/// Has Qt use an imaginary screen of 1920 by 1200 points. Call it before making the application.
void UxUseOffscreenDisplay(double scale = 1);

/// Writes all visible windows, menus included, as they lie on the screen. Answers whether it could.
bool UxWriteScreenshot(const std::string& path);

}
