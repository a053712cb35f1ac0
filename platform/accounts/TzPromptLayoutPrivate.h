#pragma once

#include "paneforge/drawing/UxColor.h"
#include "paneforge/drawing/UxFont.h"
#include "paneforge/views/UxView.h"

namespace dayloom {

class UxTextField;
class UxWindow;

/// The space around a prompt's rows.
constexpr double TzPromptMargin = 20;

/// A label that wraps within the rows of a prompt of that width.
Ref<UxTextField> TzPromptLabel(std::string text, double panelWidth, UxFont font, UxColor color = UxColor::labelColor());
/// The prompt's rows one below the other, then its buttons side by side at the trailing end, as in every dialog, in
/// a plain view of the prompt's width: the window fills that with its background, where a stack view draws nothing.
Ref<UxView> TzPromptContent(
    const std::vector<Ref<UxView>>& rows, const std::vector<Ref<UxView>>& buttons, double panelWidth);
/// Puts the prompt near the top of the window it is about, across its middle; in the middle of the screen without one.
void TzPlacePrompt(UxWindow& prompt, const Ref<UxWindow>& window);

}
