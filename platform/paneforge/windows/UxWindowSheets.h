#pragma once

#include "paneforge/windows/UxApplication.h"
#include "paneforge/windows/UxWindow.h"

namespace dayloom {

/// Shows the sheet attached below the top edge of the window, in its middle, above it and moving with it; returns at
/// once. A window carries one sheet at a time: a second one is refused. The window keeps its input unless a modal
/// run or session blocks it.
bool UxBeginSheet(UxWindow& window, const Ref<UxWindow>& sheet, std::function<void(UxModalResponse)> completion);
/// Takes the sheet off the window and runs its completion once; the sheet stays on screen until it is ordered out.
void UxEndSheet(UxWindow& window, const Ref<UxWindow>& sheet, UxModalResponse response = UxModalResponse::Stop);
/// The sheet the window carries; null for none.
Ref<UxWindow> UxAttachedSheet(const UxWindow& window);

}
