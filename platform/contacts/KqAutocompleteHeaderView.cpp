/*
 * Lays out a table row with one small bold label and, when asked, paints a hairline near its top.
 */
#include "contacts/KqAutocompleteHeaderView.h"

#include "paneforge/drawing/UxGraphicsContext.h"
#include "paneforge/text/UxTextField.h"

namespace dayloom {

void KqAutocompleteHeaderView::init()
{
    UxTableCellView::init();
    _label = UxTextField::labelWithString({}, UxFont::boldSystemFontOfSize(11), UxColor::secondaryLabelColor());
    addSubview(_label);
    for (const auto format : {"H:|-(8)-[label]-(8)-|", "V:|-(7)-[label]-(2)-|"})
        addConstraints(UxLayoutConstraint::constraintsWithVisualFormat(format, {}, {}, {{"label", _label}}));
}

void KqAutocompleteHeaderView::setShowsDivider(bool shows)
{
    _showsDivider = shows;
    setNeedsDisplay();
}

void KqAutocompleteHeaderView::drawRect(UxGraphicsContext& context, UxRect)
{
    // The view is flipped, so y 2 lies above the label, which starts at 7. The line keeps the
    // label's side margins of 8.
    if (_showsDivider)
        context.fillRect({8, 2, bounds().width - 16, 1}, UxColor::quaternaryLabelColor());
}

}
