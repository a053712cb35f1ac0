/*
 * Styles a resizing text field from an inspector context that it holds weakly. Once the context is
 * gone, or if there was none, the text attributes are empty, the font is left as it was and lines
 * wrap.
 */
#include "Dayloom/PnUIResizingTextField.h"

#include "Dayloom/PnUIInspectorContext.h"

namespace dayloom {

void PnUIResizingTextField::init(const Ref<PnUIInspectorContext>& viewController)
{
    DlmResizingTextField::init();
    // Stored before the mini inspector check and `configureText`, since both read it.
    // `setViewController` on its own stores the context without styling the field again.
    _viewController = viewController;
    if (_isInMiniInspector())
        setResizingEnabled(false);
    configureText();
}

void PnUIResizingTextField::setPlaceholderText(std::string text)
{
    const auto controller = viewController();
    cell()->setPlaceholderAttributedString(
        UxAttributedString(std::move(text), controller ? controller->placeholderTextAttributes() : UxTextAttributes{}));
}

UxTextAttributes PnUIResizingTextField::textAttributes() const
{
    const auto controller = viewController();
    return controller ? controller->contentParagraphAttributes() : UxTextAttributes{};
}

void PnUIResizingTextField::configureText()
{
    setFocusRingType(UxFocusRingType::None);
    if (const auto controller = viewController())
        setFont(controller->gadgetFont());
    setBezeled(false);
    setDrawsBackground(false);
    setTextColor(PnUIInspectorContext::contentTextColor());
    setAlignment(UxTextAlignment::Natural);
    cell()->setLineBreakMode(_isInMiniInspector() ? UxLineBreakMode::Clipping : UxLineBreakMode::WordWrapping);
}

bool PnUIResizingTextField::_isInMiniInspector() const
{
    const auto controller = viewController();
    return controller && controller->isMiniInspector();
}

}
