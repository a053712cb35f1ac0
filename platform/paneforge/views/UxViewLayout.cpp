/*
 * Connects a view's layout settings to LayoutEngine, which does the solving and placing. Setters
 * store a value in the layout state and mark work through request or an invalidation, and the
 * engine is called directly where a result is wanted at once, as in fittingSize and
 * layoutSubtreeIfNeeded. Setters that compare old and new values start no work when nothing
 * changed.
 */
#include "paneforge/views/ViewPrivate.h"

namespace dayloom {

bool UxView::translatesAutoresizingMaskIntoConstraints() const
{
    return _private->layout.isPlacedByFrame;
}

void UxView::setTranslatesAutoresizingMaskIntoConstraints(bool translates)
{
    if (std::exchange(_private->layout.isPlacedByFrame, translates) != translates)
        LayoutEngine::invalidateAll(*this);
}

const UxLayoutConstraints& UxView::constraints() const
{
    return _private->layout.constraints;
}

void UxView::addConstraint(const Ref<UxLayoutConstraint>& constraint)
{
    // Null and already active constraints are passed over, so adding one twice does not install it
    // twice.
    if (constraint && !constraint->isActive())
        LayoutEngine::install(*constraint, this);
}

void UxView::addConstraints(const UxLayoutConstraints& constraints)
{
    for (const auto& constraint : constraints)
        addConstraint(constraint);
}

void UxView::removeConstraint(const Ref<UxLayoutConstraint>& constraint)
{
    // A constraint that another view holds is left alone.
    if (constraint && LayoutEngine::containerOf(*constraint) == this)
        LayoutEngine::uninstall(*constraint);
}

void UxView::removeConstraints(const UxLayoutConstraints& constraints)
{
    // The list may be this view's own, which shrinks on the way and does so fastest from its end.
    for (const auto& constraint : UxLayoutConstraints(constraints.rbegin(), constraints.rend()))
        removeConstraint(constraint);
}

UxSize UxView::intrinsicContentSize() const
{
    return {UxViewNoIntrinsicMetric, UxViewNoIntrinsicMetric};
}

void UxView::invalidateIntrinsicContentSize()
{
    // Marks the stored content size as outdated before the request for the constraints to be
    // updated and solved.
    _private->layout.isContentStale = true;
    _private->request(ViewWork::UpdateConstraints | ViewWork::Solve);
}

UxEdgeInsets UxView::alignmentRectInsets() const
{
    return {};
}

UxRect UxView::alignmentRectForFrame(UxRect frame) const
{
    const auto insets = alignmentRectInsets();
    // A frame's y is in the superview's coordinates, so the superview decides whether the low edge
    // is the top or the bottom. A frame (0, 0, 100, 40) with insets of 2 left and right, 1 top and
    // 3 bottom becomes (2, 3, 96, 36) in an unflipped one.
    const double low = _private->superview && _private->superview->isFlipped() ? insets.top : insets.bottom;
    return {frame.x + insets.left, frame.y + low, frame.width - insets.left - insets.right,
        frame.height - insets.top - insets.bottom};
}

UxRect UxView::frameForAlignmentRect(UxRect rect) const
{
    // Converting an empty frame yields the bare shifts, (2, 3, -4, -4) in that example;
    // subtracting them turns (2, 3, 96, 36) back into (0, 0, 100, 40). This holds as long as the
    // shifts do not depend on the frame.
    const auto inset = alignmentRectForFrame({});
    return {rect.x - inset.x, rect.y - inset.y, rect.width - inset.width, rect.height - inset.height};
}

double UxView::firstBaselineOffsetFromTop() const
{
    return 0;
}

double UxView::lastBaselineOffsetFromBottom() const
{
    return 0;
}

UxLayoutPriority UxView::contentHuggingPriority(UxLayoutOrientation orientation) const
{
    return _private->layout.contentPriorities[static_cast<int>(orientation)].above;
}

void UxView::setContentHuggingPriority(UxLayoutPriority priority, UxLayoutOrientation orientation)
{
    // The qualified name calls this class's version, even where a subclass overrides it.
    if (std::exchange(_private->layout.contentPriorities[static_cast<int>(orientation)].above, priority) != priority)
        UxView::invalidateIntrinsicContentSize();
}

UxLayoutPriority UxView::contentCompressionResistancePriority(UxLayoutOrientation orientation) const
{
    return _private->layout.contentPriorities[static_cast<int>(orientation)].below;
}

void UxView::setContentCompressionResistancePriority(UxLayoutPriority priority, UxLayoutOrientation orientation)
{
    if (std::exchange(_private->layout.contentPriorities[static_cast<int>(orientation)].below, priority) != priority)
        UxView::invalidateIntrinsicContentSize();
}

UxSize UxView::fittingSize()
{
    return LayoutEngine::fittingSize(*this);
}

bool UxView::needsUpdateConstraints() const
{
    return has(_private->work, ViewWork::UpdateConstraints);
}

void UxView::setNeedsUpdateConstraints(bool needs)
{
    if (needs)
        _private->request(ViewWork::UpdateConstraints);
    else
        _private->work = _private->work & ~ViewWork::UpdateConstraints;
}

void UxView::updateConstraintsForSubtreeIfNeeded()
{
    LayoutEngine::updateConstraintsForSubtree(*this);
}

bool UxView::needsLayout() const
{
    // Frames from the solver that are not yet applied count too, so this may stay true after
    // setNeedsLayout(false), which drops only the Layout flag.
    return has(_private->work, ViewWork::Layout | ViewWork::Place);
}

void UxView::setNeedsLayout(bool needs)
{
    if (needs)
        _private->request(ViewWork::Layout);
    else
        _private->work = _private->work & ~ViewWork::Layout;
}

void UxView::layout()
{
    LayoutEngine::placeSubviews(*this);
}

void UxView::layoutSubtreeIfNeeded()
{
    LayoutEngine::layOut(*this);
}

}
