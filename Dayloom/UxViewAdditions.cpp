/*
 * Helpers for layout constraints, alignment rectangles, coordinate conversion and focus. The Align
 * functions add their constraint to the receiver, which must be one of the two views or an
 * ancestor of both. A positive inset moves an edge inwards. The only state kept between calls is
 * the window that `ZebRoundToScreenScale` remembers.
 */
#include "Dayloom/UxViewAdditions.h"

#include "paneforge/controls/UxControl.h"
#include "paneforge/text/UxTextView.h"
#include "paneforge/windows/UxApplication.h"
#include "paneforge/windows/UxWindow.h"

namespace dayloom {
namespace {

void requireIntrinsicLength(UxView& view, UxLayoutOrientation orientation)
{
    // Otherwise the view's frame would be turned into constraints that compete with the priorities
    // below. This covers both axes, so a caller that asks for one of them must constrain the other
    // by some other means.
    view.setTranslatesAutoresizingMaskIntoConstraints(false);
    // Compression resistance keeps the view from getting smaller than its content and hugging from
    // getting larger; with both required, the length is fixed.
    view.setContentCompressionResistancePriority(UxLayoutPriorityRequired, orientation);
    view.setContentHuggingPriority(UxLayoutPriorityRequired, orientation);
}

}

bool ZebTextDirectionIsLeftToRight()
{
    return !UxApplication::isRightToLeft();
}

double ZebRoundToScreenScale(double value)
{
    // Held weakly, so the window can go away; another is looked up only then. Its scale is read
    // afresh for each fractional value.
    static Weak<UxWindow> remembered;
    if (remembered.expired()) {
        if (const auto windows = UxApplication::windows(); !windows.empty())
            remembered = windows.front();
    }
    if (value == std::trunc(value))
        return value;
    const auto window = remembered.lock();
    const double scale =
        window ? window->backingScaleFactor() : UxScreen::mainScreen().value_or(UxScreen{}).backingScaleFactor;
    // At a scale of 2, 10.3 becomes 20.6, then 21, then 10.5; at a scale of 1 it becomes 10.
    return std::round(value * scale) / scale;
}

void ZebAlignTopOfView(UxView& receiver, Borrowed<UxView> view, Borrowed<UxView> other, double inset)
{
    receiver.addConstraint(view->topAnchor().constraintEqualTo(other->topAnchor(), inset));
}

void ZebAlignBottomOfView(UxView& receiver, Borrowed<UxView> view, Borrowed<UxView> other, double inset)
{
    // Bottom anchors grow downwards, so the inset is negated: 8 puts the edge 8 points above the
    // other's bottom.
    receiver.addConstraint(view->bottomAnchor().constraintEqualTo(other->bottomAnchor(), -inset));
}

void ZebAlignLeadingEdgeOfView(UxView& receiver, Borrowed<UxView> view, Borrowed<UxView> other, double inset)
{
    // Leading and trailing swap sides in right-to-left layouts, so the inset follows the text
    // direction.
    receiver.addConstraint(view->leadingAnchor().constraintEqualTo(other->leadingAnchor(), inset));
}

void ZebAlignTrailingEdgeOfView(UxView& receiver, Borrowed<UxView> view, Borrowed<UxView> other, double inset)
{
    receiver.addConstraint(view->trailingAnchor().constraintEqualTo(other->trailingAnchor(), -inset));
}

void ZebVerticallyAlignView(
    UxView& receiver, Borrowed<UxView> view, Borrowed<UxView> other, double topInset, double bottomInset)
{
    ZebAlignTopOfView(receiver, view, other, topInset);
    ZebAlignBottomOfView(receiver, view, other, bottomInset);
}

void ZebHorizontallyAlignView(
    UxView& receiver, Borrowed<UxView> view, Borrowed<UxView> other, double leadingInset, double trailingInset)
{
    ZebAlignLeadingEdgeOfView(receiver, view, other, leadingInset);
    ZebAlignTrailingEdgeOfView(receiver, view, other, trailingInset);
}

void ZebAutoLayoutBeIntrinsicHeight(UxView& view)
{
    requireIntrinsicLength(view, UxLayoutOrientation::Vertical);
}

void ZebAutoLayoutBeIntrinsicWidth(UxView& view)
{
    requireIntrinsicLength(view, UxLayoutOrientation::Horizontal);
}

void ZebAutoLayoutBeIntrinsicSize(UxView& view)
{
    ZebAutoLayoutBeIntrinsicHeight(view);
    ZebAutoLayoutBeIntrinsicWidth(view);
}

UxSize ZebAutoLayoutSizeForDesiredFrameSize(const UxView& view, UxSize size)
{
    // Auto Layout sizes the alignment rectangle, not the frame. If a view's alignment insets are 2
    // on the left and right, a frame 100 wide needs a width constraint of 96.
    return view.alignmentRectForFrame(UxRect::withSize(size)).size();
}

double ZebAutoLayoutWidthForDesiredFrameWidth(const UxView& view, double width)
{
    // The 1 merely fills the other dimension, whose result is dropped.
    return ZebAutoLayoutSizeForDesiredFrameSize(view, {width, 1}).width;
}

double ZebAutoLayoutHeightForDesiredFrameHeight(const UxView& view, double height)
{
    return ZebAutoLayoutSizeForDesiredFrameSize(view, {1, height}).height;
}

UxRect ZebAlignmentRect(const UxView& view)
{
    return view.alignmentRectForFrame(view.frame());
}

UxPoint center(const UxView& view)
{
    return view.frame().center();
}

void setCenter(UxView& view, UxPoint point)
{
    // An empty rectangle at the point is grown about its centre: 40 by 20 around (100, 50) gives
    // the origin (80, 40).
    view.setFrame(UxRect::at(point, {}).centering(view.frame().size()));
}

UxPoint convertPointToScreen(const UxWindow& window, UxPoint point)
{
    return window.convertRectToScreen(UxRect::at(point, {})).origin();
}

UxPoint convertPointFromScreen(const UxWindow& window, UxPoint point)
{
    return window.convertRectFromScreen(UxRect::at(point, {})).origin();
}

bool hasFocus(const UxControl& control)
{
    // While a control's text is edited, the first responder is its editor and not the control, so
    // both are asked.
    const auto editor = control.currentEditor();
    return control.isFirstResponder() || (editor && editor->isFirstResponder());
}

}
