/*
 * Draws a map pin and asks for a redraw when its selection is set. The view starts at the fixed
 * pin size, and the drawing takes its measures from the bounds, with y growing upward from the
 * foot.
 */
#include "maps/TpAnnotation.h"

#include "paneforge/drawing/UxGraphicsContext.h"

namespace dayloom {

void TpAnnotationView::init(std::shared_ptr<TpAnnotation> annotation)
{
    UxView::init(UxRect::withSize(pinSize));
    _annotation = std::move(annotation);
}

void TpAnnotationView::setSelected(bool selected)
{
    _isSelected = selected;
    setNeedsDisplay();
}

void TpAnnotationView::drawRect(UxGraphicsContext& context, UxRect)
{
    // A round head on a stem whose foot is the bottom middle of the view, the point it stands on.
    const auto bounds = this->bounds();
    const double head = bounds.width - 4;
    // For the 22 by 30 pin the head is 18 across and reaches from y 10 to 28, which leaves room
    // for the outer half of the outline.
    const UxRect headRect{2, bounds.height - head - 2, head, head};
    const double middle = bounds.width / 2;
    UxBezierPath stem;
    // The stem starts 2 points inside the head, so the head, filled later, hides the joint.
    stem.moveToPoint({middle - 1.5, headRect.y + 2});
    stem.lineToPoint({middle, 0});
    stem.lineToPoint({middle + 1.5, headRect.y + 2});
    stem.closePath();
    const auto color = _isSelected ? UxColor::systemBlueColor() : UxColor::systemRedColor();
    context.fill(stem, color);
    context.fill(UxBezierPath::withOvalInRect(headRect), color);
    context.stroke(UxBezierPath::withOvalInRect(headRect), UxColor::whiteColor(), 2);
    const double dot = head / 3;
    context.fill(
        UxBezierPath::withOvalInRect({middle - dot / 2, headRect.midY() - dot / 2, dot, dot}), UxColor::whiteColor());
}

}
