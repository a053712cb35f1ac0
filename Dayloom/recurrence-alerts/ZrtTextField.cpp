/*
 * Gives a label its font and text colour from a style, 13 points for titles and 11 for secondary
 * text, and applies both again when the style changes.
 */
#include "Dayloom/recurrence-alerts/ZrtTextField.h"

#include "Dayloom/UxDrawingAdditions.h"

namespace dayloom {

void ZrtTextField::init(Weak<ZrtTableCellView> controller)
{
    UxTextField::init();
    _controller = std::move(controller);
    setTextColor(UxColor::whiteColor());
    setDrawsBackground(false);
    setBordered(false);
    setBezeled(false);
    // Must be called directly, because setStyle returns early for the style already set, and a new
    // field already has the title style.
    _applyStyle();
}

void ZrtTextField::setStyle(ZrtTextFieldStyle style)
{
    if (style == _style)
        return;
    _style = style;
    _applyStyle();
}

UxFont ZrtTextField::fontForStyle(ZrtTextFieldStyle style)
{
    return zeb_fontWithSingleStoreyA(UxFont::systemFontOfSize(style == ZrtTextFieldStyle::Secondary ? 11 : 13));
}

UxColor ZrtTextField::textColorForStyle(ZrtTextFieldStyle style)
{
    return style == ZrtTextFieldStyle::Secondary ? UxColor::secondaryLabelColor() : UxColor::labelColor();
}

void ZrtTextField::_applyStyle()
{
    setFont(fontForStyle(_style));
    setTextColor(textColorForStyle(_style));
}

}
