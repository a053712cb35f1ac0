/*
 * Switches scrolling on and off as the inspector's body outgrows its view or fits again. Frame
 * changes of either view queue updateScrollState, which compares the two heights and passes a
 * change on to the body container and the controller. Both are held weakly and must be set before
 * that has any effect.
 */
#include "Dayloom/Pendraview/PnViewScrollView.h"

#include "Dayloom/Pendraview/PnUIGadgetContainer.h"
#include "Dayloom/Pendraview/PnViewController.h"
#include "basework/UxNotificationCenter.h"
#include "basework/UxQueue.h"
#include "paneforge/windows/UxApplication.h"

namespace dayloom {

void PnViewScrollView::init(const Ref<UxView>& documentView)
{
    UxScrollView::init();
    setDocumentView(documentView);
    setHorizontalScrollElasticity(UxScrollElasticity::None);
    setDrawsBackground(false);
    setTranslatesAutoresizingMaskIntoConstraints(false);
    observe(this, UxViewFrameDidChangeNotification, this, &PnViewScrollView::_frameDidChange);
    observe(this, UxViewFrameDidChangeNotification, documentView.get(), &PnViewScrollView::_frameDidChange);
    observe(this, UxApplicationDidChangeScreenParametersNotification, nullptr, &PnViewScrollView::_resolutionDidChange);
}

void PnViewScrollView::updateScrollState()
{
    const auto controller = _viewController.lock();
    const auto body = _container.lock();
    if (!controller || !body)
        return;
    // In a resizable window the heights are still in flux while a layout is pending, so the state
    // is left as it is until then.
    const bool mayChange = !controller->canResizeWindow() || (!needsLayout() && !documentView()->needsLayout());
    // While the body does not scroll, the bottom margin lies below this view and counts as room.
    const double margin = _isEnabled ? 0 : controller->settings()->bottomMargin;
    // With a margin of 13, a body of 500 in a view of 490 does not scroll, as 500 - 13 = 487 fits;
    // a body of 510 does.
    const bool isScrollable = documentView()->frame().height - margin > frame().height;
    if (mayChange && isScrollable != _isEnabled) {
        // Set before the calls below, because updateBottomConstraint reads isEnabled to choose the
        // inset.
        _isEnabled = isScrollable;
        body->updateScrollState();
        controller->updateBottomConstraint();
    }
    setHasVerticalScroller(_isEnabled);
    setVerticalScrollElasticity(_isEnabled ? UxScrollElasticity::Automatic : UxScrollElasticity::None);
}

void PnViewScrollView::scrollToTop()
{
    // In an unflipped view y grows upwards, so the top lies at the full height instead of at 0.
    documentView()->scrollPoint({0, documentView()->isFlipped() ? 0 : documentView()->frame().height});
}

void PnViewScrollView::setShouldScrollToTop(bool shouldScrollToTop)
{
    _shouldScrollToTop = shouldScrollToTop;
    if (shouldScrollToTop)
        setNeedsLayout();
}

void PnViewScrollView::layout()
{
    UxScrollView::layout();
    // The base class has laid out the body by now, and clearing the flag makes each request count
    // for one layout only.
    if (std::exchange(_shouldScrollToTop, false))
        scrollToTop();
}

void PnViewScrollView::scrollWheel(const UxEvent& event)
{
    if (_isEnabled)
        UxScrollView::scrollWheel(event);
    else
        UxView::scrollWheel(event);
}

void PnViewScrollView::_frameDidChange()
{
    // The two frames change one after the other within a layout; only when it is over do they belong together.
    _pendingUpdate = UxQueue::main().after(0, weakly(this, &PnViewScrollView::updateScrollState));
}

void PnViewScrollView::_resolutionDidChange()
{
    // The cap on the inspector's height is taken from the screen, so it has to be measured again.
    if (const auto controller = _viewController.lock())
        controller->recalculateMaxHeight();
}

}
