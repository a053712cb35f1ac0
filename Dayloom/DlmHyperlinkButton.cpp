/*
 * Supplies the link's cursor and the cell that lays out its title.
 */
#include "Dayloom/DlmHyperlinkButton.h"

namespace dayloom {

void DlmHyperlinkButton::resetCursorRects()
{
    UxButton::resetCursorRects();
    addCursorRect(bounds(), UxCursor::PointingHand);
}

Ref<UxCell> DlmHyperlinkButton::makeCell() const
{
    return make<DlmHyperlinkButtonCell>();
}

}
