/*
 * Sends focus changes and mouse presses through the virtual setHighlighted, so a subclass that
 * overrides it learns of both and can draw the highlight there.
 */
#include "Dayloom/DlmControlView.h"

namespace dayloom {

void DlmControlView::init(UxRect frame)
{
    UxView::init(frame);
    setTranslatesAutoresizingMaskIntoConstraints(false);
}

bool DlmControlView::becomeFirstResponder()
{
    setHighlighted(true);
    return true;
}

bool DlmControlView::resignFirstResponder()
{
    setHighlighted(false);
    return true;
}

void DlmControlView::mouseDown(const UxEvent&)
{
    setHighlighted(true);
}

void DlmControlView::mouseUp(const UxEvent&)
{
    setHighlighted(false);
}

}
