/*
 * Connects a gadget, its view and the inspector's controller. The view hands layout, pointer and
 * drop events to the gadget through a weak reference, and the gadget hands saves and unclaimed
 * drops to the controller. `updateWithDiff` decides whether the gadget displays and only then
 * fills its controls. A gadget with a maximum height wraps its view in a scroll view, whose
 * constraints follow whether the inspector's body scrolls; frame changes then switch the scroller
 * on or off.
 */
#include "Dayloom/Pendraview/PnUIGadget.h"

#include "Dayloom/Pendraview/PnUIGadgetContainer.h"
#include "Dayloom/Pendraview/PnView.h"
#include "Dayloom/Pendraview/PnViewController.h"
#include "Dayloom/UxViewAdditions.h"
#include "basework/UxNotificationCenter.h"
#include "basework/UxQueue.h"
#include "paneforge/views/UxScrollView.h"
#include "pendra/PnEvent.h"

namespace dayloom {

void PnUIGadgetView::init(const Ref<PnUIGadget>& gadget)
{
    UxView::init();
    setHasStaticContents(true);
    // The gadget owns this view, so the view refers back weakly; a strong reference would keep
    // both alive for good. Each forwarding method therefore copes with a gadget that is gone.
    _gadget = gadget;
    setTranslatesAutoresizingMaskIntoConstraints(false);
}

void PnUIGadgetView::updateConstraints()
{
    if (const auto owner = gadget())
        owner->updateConstraints();
}

void PnUIGadgetView::layout()
{
    UxView::layout();
    // The second pass picks up constraints that the gadget has just changed. It does not ask
    // again, so a gadget that always answers true cannot cause an endless loop.
    if (const auto owner = gadget(); owner && owner->adjustConstraintsInResponseToLayout())
        UxView::layout();
}

UxSize PnUIGadgetView::intrinsicContentSize() const
{
    const auto owner = gadget();
    return owner ? owner->intrinsicContentSize() : UxView::intrinsicContentSize();
}

void PnUIGadgetView::updateTrackingAreas()
{
    const auto owner = gadget();
    const auto container = owner ? owner->enclosingGadgetContainer() : nullptr;
    const double gap = container ? container->metric(PnUIGadgetContainerBetweenSpacing) : 0;
    // The area depends on the current bounds, so the old one is removed first; otherwise areas
    // would pile up with each update.
    removeTrackingArea(_trackingArea);
    _trackingArea = {
        bounds().insetBy(0, gap / 2), UxTrackingAreaOptions::MouseEnteredAndExited | UxTrackingAreaOptions::MouseMoved};
    addTrackingArea(_trackingArea);
    UxView::updateTrackingAreas();
}

void PnUIGadgetView::mouseEntered(const UxEvent&)
{
    if (const auto owner = gadget())
        owner->mouseEnteredGadgetView();
}

void PnUIGadgetView::mouseExited(const UxEvent&)
{
    if (const auto owner = gadget())
        owner->mouseExitedGadgetView();
}

UxDragOperation PnUIGadgetView::draggingEntered(const UxDraggingInfo& info)
{
    const auto owner = gadget();
    const auto controller = owner ? owner->viewController() : nullptr;
    return controller ? controller->viewContainer()->draggingEntered(info) : UxDragOperation::None;
}

bool PnUIGadgetView::performDragOperation(const UxDraggingInfo& info)
{
    const auto owner = gadget();
    return owner && owner->performDragOperation(info);
}

/// Leaves the wheel to the inspector's body while that is what scrolls.
class PnUIGadget::ScrollView : public UxScrollView {
public:
    void scrollWheel(const UxEvent& event) override
    {
        if (const auto owner = _gadget.lock(); owner && owner->_scrollsWithBody())
            UxView::scrollWheel(event);
        else
            UxScrollView::scrollWheel(event);
    }

    bool accessibilityIsIgnored() const override { return true; }
    void setGadget(Weak<PnUIGadget> gadget) { _gadget = std::move(gadget); }

private:
    Weak<PnUIGadget> _gadget;
};

void PnUIGadget::init(const Ref<PnViewController>& viewController)
{
    PnUILayoutItem::init(viewController);
    // The gadget view must exist before the scroll view, which takes it as its document view.
    _gadgetView = make<PnUIGadgetView>(refTo(this));
    if (auto types = claimedPboardTypes(); !types.empty())
        _gadgetView->registerForDraggedTypes(std::move(types));
    if (maxHeight() > 0)
        _makeScrollView();
    // `view()` is the scroll view if one was made above, so the priorities land on the outermost
    // view, the one a container lays out.
    view()->setContentHuggingPriority(verticalHuggingPriority(), UxLayoutOrientation::Vertical);
    view()->setContentHuggingPriority(UxLayoutPriorityRequired, UxLayoutOrientation::Horizontal);
}

bool PnUIGadget::isInterestedInChanges(const PnChangeSummary* changes) const
{
    const auto keys = interestedChangeKeys();
    // Null changes stand for a full update and missing keys for interest in everything, so both
    // pass. An empty set of keys, by contrast, leaves only full updates and a change of calendar.
    return !changes || !keys || changes->contains(PnChangedCalendar) || changes->intersects(*keys);
}

void PnUIGadget::savePartialChange()
{
    if (const auto controller = viewController())
        controller->savePartialChange();
}

void PnUIGadget::saveCompleteChange()
{
    if (const auto controller = viewController())
        controller->saveCompleteChange();
}

void PnUIGadget::saveCompleteChangeWithoutPromptingUserAboutDecline()
{
    if (const auto controller = viewController())
        controller->saveCompleteChangeWithoutPromptingUserAboutDecline();
}

bool PnUIGadget::isReadOnly() const
{
    const auto controller = viewController();
    return !controller || controller->isReadOnly();
}

bool PnUIGadget::isInProposedEventController() const
{
    const auto controller = viewController();
    return controller && controller->isProposedEvent();
}

UxTimeZone PnUIGadget::timeZoneToDisplayIn() const
{
    const auto event = this->event();
    const auto zone = event ? event->timeZone() : std::nullopt;
    const auto delegate = zone ? viewController()->applicationDelegate() : nullptr;
    // The event's own zone is used only with time zone support on. An event in UTC that can't be
    // edited is shown in the default zone, while an editable one keeps UTC. An event without a
    // zone leaves `delegate` null, so `*zone` below is reached only with a value.
    if (!delegate || !delegate->timeZoneSupportEnabled() || (zone->isUTC() && !event->isEditable()))
        return UxTimeZone::defaultTimeZone();
    return *zone;
}

Ref<UxView> PnUIGadget::view() const
{
    return _scrollView ? Ref<UxView>(_scrollView) : _gadgetView;
}

Ref<UxScrollView> PnUIGadget::scrollView() const
{
    return _scrollView;
}

bool PnUIGadget::shouldDisplay() const
{
    return isExpanded() && item();
}

void PnUIGadget::setObject(const Ref<PnObject>&)
{
    // Only notes the wish: the new object's content has no height yet, so
    // `_scrollViewFrameDidChange` scrolls after the layout.
    _shouldScrollToTop = true;
}

bool PnUIGadget::updateWithDiff(const PnChangeSummary* changes)
{
    // Changes of no concern leave `_isVisible` as it was and report no change of visibility.
    if (changes && !isInterestedInChanges(changes))
        return false;
    const bool displays = shouldDisplay();
    // The result tells whether the row appeared or vanished, not whether its content changed. A
    // row that stays visible is refilled and still returns false.
    const bool hasChanged = std::exchange(_isVisible, displays) != displays;
    if (displays)
        updateWithChanges(changes);
    return hasChanged;
}

bool PnUIGadget::isEditable() const
{
    const auto item = this->item();
    return item && item->isEditable() && !isReadOnly();
}

bool PnUIGadget::isExpanded() const
{
    const auto container = enclosingGadgetContainer();
    return container && container->isExpanded();
}

bool PnUIGadget::performDragOperation(const UxDraggingInfo& info)
{
    const auto controller = viewController();
    return controller && controller->performDragOperation(info);
}

void PnUIGadget::_makeScrollView()
{
    const auto scrollView = make<ScrollView>();
    scrollView->setGadget(refTo(this));
    _scrollView = scrollView;
    ZebAutoLayoutBeIntrinsicSize(*scrollView);
    scrollView->setVerticalScrollElasticity(UxScrollElasticity::None);
    scrollView->setHorizontalScrollElasticity(UxScrollElasticity::None);
    scrollView->setDrawsBackground(false);
    scrollView->setDocumentView(_gadgetView);

    // The two frames change one after the other within a layout; only when it is over do they belong together.
    const auto frameDidChange = [this] {
        _pendingScrollUpdate = UxQueue::main().after(0, weakly(this, &PnUIGadget::_scrollViewFrameDidChange));
    };
    observe(this, UxViewFrameDidChangeNotification, scrollView.get(), frameDidChange);
    observe(this, UxViewFrameDidChangeNotification, _gadgetView.get(), frameDidChange);
    // Named with its class so that no override in a subclass runs: `init` gets here before the
    // subclass has made its controls.
    PnUIGadget::updateScrollState();
}

bool PnUIGadget::_scrollsWithBody() const
{
    const auto controller = viewController();
    return controller && controller->isTopLevelScrollEnabled() && !_scrollsOutsideMainScrollArea;
}

void PnUIGadget::updateScrollState()
{
    const bool needsFullHeight = _scrollsWithBody();
    // Nothing to do without a scroll view or when the mode is unchanged. The test for an existing
    // constraint lets the first call through, since the flag starts out as false, which is also a
    // valid mode.
    if (!_scrollView || (_scrollContentHeightConstraint && needsFullHeight == _constrainedForRequiredContentHeight))
        return;
    _scrollView->removeConstraints({_scrollContentHeightConstraint, _scrollViewMaxHeightConstraint});
    // While the body scrolls, the height must equal the content's. Otherwise that wish is weaker
    // than the maximum: with a maximum of 120, content of 300 gives a view 120 high that scrolls
    // inside, and content of 80 gives one 80 high.
    _scrollContentHeightConstraint = _scrollView->heightAnchor().constraintEqualTo(
        _gadgetView->heightAnchor(), 0, needsFullHeight ? UxLayoutPriorityRequired : UxLayoutPriorityDefaultHigh);
    _scrollViewMaxHeightConstraint = _scrollView->heightAnchor().constraintLessThanOrEqualToConstant(maxHeight());
    _scrollView->addConstraint(_scrollContentHeightConstraint);
    if (!needsFullHeight)
        _scrollView->addConstraint(_scrollViewMaxHeightConstraint);
    _constrainedForRequiredContentHeight = needsFullHeight;
    scrollToTop();
}

void PnUIGadget::_scrollViewFrameDidChange()
{
    constexpr double tolerance = 3;
    // Content must exceed the view by more than the tolerance: in a view 100 high, content of 102
    // does not scroll, and content of 104 does. Small differences thus don't make the scroller
    // flicker.
    const bool scrolls = _gadgetView->frame().height - tolerance > _scrollView->frame().height;
    _scrollView->setHasVerticalScroller(scrolls);
    _scrollView->setVerticalScrollElasticity(scrolls ? UxScrollElasticity::Allowed : UxScrollElasticity::None);
    if (std::exchange(_shouldScrollToTop, false))
        scrollToTop();

    const auto controller = viewController();
    // Other rows may depend on `isScrolling()`, so the body is updated in full, but only when the
    // answer flips. Updating on each frame change could set off further layouts without end.
    if (std::exchange(_isScrolling, scrolls) != scrolls && controller && controller->bodyContainer())
        controller->bodyContainer()->updateWithDiff(nullptr);
}

void PnUIGadget::scrollToTop()
{
    // The height is read when the block runs, not now, so a layout finished in between counts. The
    // origin is at the bottom, so the top lies at the full height and `scrollToBottom` uses the
    // zero point.
    if (_scrollView)
        UxQueue::main().async(weakly(this, [this] { _gadgetView->scrollPoint({0, _gadgetView->frame().height}); }));
}

void PnUIGadget::scrollToBottom()
{
    if (_scrollView)
        _gadgetView->scrollPoint({});
}

void PnUIGadget::expandParentItem()
{
    if (const auto parent = parentItem())
        parent->setExpanded(true);
}

void PnUIGadget::expandEnclosingGadgetContainer()
{
    if (const auto container = enclosingGadgetContainer())
        container->setExpanded(true);
}

void PnUIGadget::setGadgetScrollsOutsideMainScrollArea(bool scrollsOutside)
{
    _scrollsOutsideMainScrollArea = scrollsOutside;
    updateScrollState();
}

}
