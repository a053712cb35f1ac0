/*
 * Sets up a text field as a plain one-line label, and collapses its height to zero whenever it has
 * nothing to show.
 */
#include "Dayloom/DlmLabel.h"

namespace dayloom {

void DlmLabel::init(UxRect frame)
{
    UxTextField::init(frame);
    setEditable(false);
    setBezeled(false);
    setDrawsBackground(false);
    setTranslatesAutoresizingMaskIntoConstraints(false);
    setAlignment(UxTextAlignment::Natural);
    cell()->setLineBreakMode(UxLineBreakMode::TruncatingTail);
}

void DlmLabel::setHidden(bool hidden)
{
    if (hidden != isHidden())
        invalidateIntrinsicContentSize();
    UxTextField::setHidden(hidden);
}

UxSize DlmLabel::intrinsicContentSize() const
{
    // The collapsed size fixes only the height; UxViewNoIntrinsicMetric leaves the width to the
    // other constraints.
    return labelHasContent() && !isHidden() ? UxTextField::intrinsicContentSize() : UxSize{UxViewNoIntrinsicMetric, 0};
}

}
