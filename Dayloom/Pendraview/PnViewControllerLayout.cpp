/*
 * Stacks the inspector's header, scrolling body and footer in one root view and keeps the
 * constraints in step with what the rows show. _layOutRootView builds the fixed part; a refresh
 * then goes through updateContainersWithChanges, which updates the rows, settles which row is the
 * last visible one and moves the bottom constraint if the inspector now ends in another view or
 * with another margin. Scrolling and the bottom constraint depend on each other, so the scroll
 * view calls updateBottomConstraint when its body starts or stops scrolling.
 */
#include "Dayloom/DlmAutoLayout.h"
#include "Dayloom/Pendraview/PnUIGadgetContainer.h"
#include "Dayloom/Pendraview/PnView.h"
#include "Dayloom/Pendraview/PnViewController.h"
#include "Dayloom/Pendraview/PnViewScrollView.h"
#include "paneforge/windows/UxApplication.h"
#include "paneforge/windows/UxWindow.h"
#include "zebcore/ZebPerfLog.h"

#include <ranges>

namespace dayloom {
namespace {

constexpr std::string_view updateProfilingFlag = "profile.calendar.inspector.updateWithChanges";
constexpr double leastResizableWidth = 260;
/// What a resizable inspector leaves free of the screen's height.
constexpr double screenClearance = 130;

// Zero means not computed yet. The first resizable inspector to update its visibility sets it, and
// later ones keep that value whatever their own rows prefer.
long sharedPreferredWidth = 0;

void markUpdate(ZebPerfPhase phase = ZebPerfPhase::Intermediate)
{
    ZebFlagForProfiling(updateProfilingFlag, phase);
}

}

/// The containers in which something has appeared or gone.
struct PnViewController::Rebuilds {
    bool footer = false;
    bool body = false;
    bool header = false;
};

long PnViewController::preferredWidth()
{
    return sharedPreferredWidth;
}

void PnViewController::_layOutRootView()
{
    const UxLayoutMetrics metrics{{"topMargin", _settings->topMargin}};
    DlmAutoLayout::spanContainerWidthForView(_headerContainer->view());
    DlmAutoLayout::installConstraintsWithVisualFormat(
        "V:|-(topMargin)-[headerView]", {{"headerView", _headerContainer->view()}}, metrics);
    // With no scroll view the header stands alone, and its bottom is pinned by the first refresh
    // instead of here.
    if (!_scrollView)
        return;

    const auto body = _bodyContainer->view();
    _scrollView->addConstraint(_scrollView->contentView()->widthAnchor().constraintEqualTo(body->widthAnchor()));
    if (_canResizeWindow) {
        // Ranking above the window's own size, this makes the window follow the body's height
        // until the cap from recalculateMaxHeight stops it; beyond that the body is taller than
        // its view and has to scroll.
        _scrollView->addConstraint(
            _scrollView->heightAnchor().constraintEqualTo(body->heightAnchor(), 0, PnUIPriorityAboveWindow));
        recalculateMaxHeight();
    } else {
        // Here the window's size wins: a short body is stretched to fill the view, while a tall
        // one is free to exceed it.
        _scrollView->addConstraint(body->heightAnchor().constraintGreaterThanOrEqualTo(
            _scrollView->heightAnchor(), 0, PnUIPriorityBelowWindow));
        // At the same priority the body's own hugging would tie with that, and a flexible item would never grow.
        body->setContentHuggingPriority(PnUIPriorityBelowWindow - 1, UxLayoutOrientation::Vertical);
    }
    DlmAutoLayout::spanContainerWidthForView(_scrollView);
    DlmAutoLayout::spanContainerWidthForView(_footerContainer->view());
    DlmAutoLayout::installConstraintsWithVisualFormat("V:[headerView][scrollView][footerView]",
        {{"headerView", _headerContainer->view()}, {"scrollView", _scrollView},
            {"footerView", _footerContainer->view()}});
    updateBottomConstraint();
}

void PnViewController::updateContainersWithChanges(const PnChangeSummary* changes)
{
    markUpdate(ZebPerfPhase::Start);
    const auto update = [&](const auto& container) { return container && container->updateWithDiff(changes); };
    // Braced initialisers run from left to right, so the footer updates first and the header last,
    // each whatever the others return. A missing container counts as unchanged.
    const Rebuilds rebuilds{update(_footerContainer), update(_bodyContainer), update(_headerContainer)};
    markUpdate();

    // Without a bottom constraint an object has just been set, which resets rows whatever the changes are.
    if (!changes || !_bottomConstraint || rebuilds.footer || rebuilds.body || rebuilds.header)
        _updateVisibility(rebuilds);

    calculateKeyViewLoop();
    // updateScrollState compares frames, so the layout has to be finished first; otherwise it
    // would judge by the old heights.
    _viewContainer->layoutSubtreeIfNeeded();
    if (_scrollView)
        _scrollView->updateScrollState();
    markUpdate(ZebPerfPhase::End);
}

void PnViewController::_updateVisibility(Rebuilds rebuilds)
{
    const auto containers = _containers();
    for (const auto& container : containers | std::views::reverse)
        container->updateGadgetVisibility();
    markUpdate();
    if (_canResizeWindow && sharedPreferredWidth == 0)
        _calculatePreferredWidth();
    markUpdate();
    if (_footerContainer)
        _settleLastVisibleGadget(rebuilds);
    markUpdate();

    // This comes before the constraint updates because a moved end is a reason of its own to redo
    // those of the footer and the body.
    const bool hasBottomMoved = updateBottomConstraint();
    if (_footerContainer && (rebuilds.footer || rebuilds.body || hasBottomMoved))
        _footerContainer->updateConstraintsIncludingSubtree();
    if (_bodyContainer && (rebuilds.body || hasBottomMoved))
        _bodyContainer->updateConstraintsIncludingSubtree();
    if (rebuilds.footer || rebuilds.header)
        _headerContainer->updateConstraintsIncludingSubtree();
}

void PnViewController::_calculatePreferredWidth()
{
    // With margins of 12 on both sides the floor is 260 - 24 = 236; a container that prefers 300
    // then raises the result to 300.
    sharedPreferredWidth = static_cast<long>(leastResizableWidth - leftMargin() - rightMargin());
    for (const auto& container : _containers())
        sharedPreferredWidth = std::max(sharedPreferredWidth, static_cast<long>(container->preferredWidth()));
}

// Searches the footer, then the body, then the header for the last visible row. The body or header
// is flagged whenever the search ends there, the footer only if its row differs from the one
// before. It uses all three containers, so it is called only when there is a footer.
void PnViewController::_settleLastVisibleGadget(Rebuilds& rebuilds)
{
    const auto previous = lastVisibleGadget();
    auto last = _footerContainer->lastVisibleGadget();
    rebuilds.footer |= last && last != lastVisibleGadget();
    if (!last) {
        last = _bodyContainer->lastVisibleGadget();
        rebuilds.body |= last != nullptr;
    }
    if (!last) {
        last = _headerContainer->lastVisibleGadget();
        rebuilds.header = true;
    }
    _lastVisibleGadget = last;

    // The container that ended the inspector before still gives its last row the spacing of the inspector's end.
    if (previous && previous != last) {
        rebuilds.footer |= previous == _footerContainer->lastVisibleGadget();
        rebuilds.body |= previous == _bodyContainer->lastVisibleGadget();
        rebuilds.header |= previous == _headerContainer->lastVisibleGadget();
    }
}

// Pins the last shown view to the root view's bottom and returns whether that changed anything.
// With a bottom margin of 13, a displayed footer or a body that fits gets the constant -13; a
// scrolling body without a displayed footer gets 0 and runs to the edge.
bool PnViewController::updateBottomConstraint()
{
    Ref<UxView> lastView = _scrollView;
    double inset = _settings->bottomMargin;
    if (!_footerContainer)
        lastView = _headerContainer->view();
    else if (_footerContainer->shouldDisplay())
        lastView = _footerContainer->view();
    else if (_scrollView->isEnabled())
        inset = 0;
    const auto endsAt = [&](const Ref<UxLayoutConstraint>& constraint) {
        return constraint && constraint->firstItem() == lastView && constraint->constant() == -inset;
    };
    if (endsAt(_bottomConstraint))
        return false;

    // Rows just set to a new object that ends where the one before did are as they would be after a refresh.
    const bool endsAsBefore = !_bottomConstraint && endsAt(std::exchange(_previousBottomConstraint, nullptr));
    _viewContainer->removeConstraint(_bottomConstraint);
    _bottomConstraint = lastView->bottomAnchor().constraintEqualTo(_viewContainer->bottomAnchor(), -inset);
    _viewContainer->addConstraint(_bottomConstraint);
    if (_footerContainer && !endsAsBefore) {
        _footerContainer->updateWithDiff(nullptr);
        _bodyContainer->updateWithDiff(nullptr);
    }
    return true;
}

std::optional<UxScreen> PnViewController::screen() const
{
    for (const auto& candidate : {window(), UxApplication::mainWindow()}) {
        if (const auto screen = candidate ? candidate->screen() : std::nullopt)
            return screen;
    }
    return UxScreen::mainScreen();
}

void PnViewController::recalculateMaxHeight()
{
    if (!_canResizeWindow)
        return;
    // The old cap goes first, so that when no screen is found the inspector has no cap rather than
    // one measured for another screen.
    if (const auto previous = std::exchange(_maxHeightConstraint, nullptr))
        previous->setActive(false);
    const auto screen = this->screen();
    if (!screen)
        return;
    // On a screen with a visible height of 900 the inspector may grow to 900 - 130 = 770.
    _maxHeightConstraint = _viewContainer->heightAnchor().constraintLessThanOrEqualToConstant(
        screen->visibleFrame.height - screenClearance);
    _maxHeightConstraint->setActive(true);
}

// An inspector that cannot resize its window answers true even while its body fits; a resizable
// one does so only while the body really scrolls.
bool PnViewController::isTopLevelScrollEnabled() const
{
    return (_scrollView && _scrollView->isEnabled()) || !_canResizeWindow;
}

void PnViewController::_updateFooter()
{
    _footerContainer->updateScrollState();
}

}
