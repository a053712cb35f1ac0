/*
 * Stacks a container's displayed rows with layout constraints and decides when its divider lines
 * show. The spacing setters fill three stores: plain values by key, conditional values by key, and
 * overrides for a pair of rows. They request no layout themselves; updateConstraints reads the
 * stores when it next drops the container view's constraints and rebuilds them from
 * _displayedItems. Divider conditions take a separate path: their setters apply them at once, and
 * each redraw of the container view asks them again.
 */
#include "Dayloom/Pendraview/PnUIGadgetContainer.h"
#include "Dayloom/Pendraview/PnUIGadgetContainerView.h"
#include "Dayloom/Pendraview/PnViewController.h"
#include "paneforge/views/LxLayer.h"
#include "paneforge/views/UxScrollView.h"

namespace dayloom {

// The plain expanded spacings are all 0 after this call.
void PnUIGadgetContainer::setSpacing(double top, double bottom, double between)
{
    setSpacing(top, 0, bottom, 0, between, 0);
}

void PnUIGadgetContainer::setSpacing(
    double top, double topExpanded, double bottom, double bottomExpanded, double between, double betweenExpanded)
{
    // emplace keeps an entry that exists, so without the clear a second call would change nothing.
    // Conditional spacings and pair overrides survive it.
    _metrics.clear();
    _metrics.emplace(PnUIGadgetContainerTopSpacing, top);
    _metrics.emplace(PnUIGadgetContainerTopSpacingExpanded, topExpanded);
    _metrics.emplace(PnUIGadgetContainerBottomSpacing, bottom);
    _metrics.emplace(PnUIGadgetContainerBottomSpacingExpanded, bottomExpanded);
    _metrics.emplace(PnUIGadgetContainerBetweenSpacing, between);
    _metrics.emplace(PnUIGadgetContainerBetweenSpacingExpanded, betweenExpanded);
}

// An empty condition is ignored, and an earlier entry for the key then stays in force.
void PnUIGadgetContainer::setConditionalSpacing(double spacing, std::string_view key, Condition condition)
{
    if (condition)
        _conditionalMetrics[std::string(key)] = {spacing, std::move(condition)};
}

// Here an empty condition means that the override applies at all times. The upper row comes first
// in the key, so the override stops matching when the two rows swap places.
void PnUIGadgetContainer::setSpacingBetween(
    double spacing, const PnUILayoutItem& topSubitem, const PnUILayoutItem& bottomSubitem, Condition condition)
{
    _spacingOverrides[{topSubitem.uuid(), bottomSubitem.uuid()}] = {spacing, std::move(condition)};
}

double PnUIGadgetContainer::metric(std::string_view key) const
{
    const auto entry = _metrics.find(key);
    return entry != _metrics.end() ? entry->second : 0;
}

// A conditional value wins while its condition holds; otherwise the plain value counts, or 0 if
// there is none. With 4 stored plainly and 12 conditionally, the result is 12 or 4 as the
// condition turns.
double PnUIGadgetContainer::getSpacingForKey(std::string_view key) const
{
    const auto entry = _conditionalMetrics.find(key);
    return entry != _conditionalMetrics.end() && _holds(entry->second.condition) ? entry->second.spacing : metric(key);
}

double PnUIGadgetContainer::_spacingBetween(const PnUILayoutItem& topItem, const PnUILayoutItem& bottomItem) const
{
    if (!_spacingOverrides.empty()) {
        const auto entry = _spacingOverrides.find({topItem.uuid(), bottomItem.uuid()});
        if (entry != _spacingOverrides.end() && (!entry->second.condition || _holds(entry->second.condition)))
            return entry->second.spacing;
    }
    // This reads the plain value directly, so a conditional spacing stored under a between key has
    // no effect on the gaps.
    return metric(_isExpanded ? PnUIGadgetContainerBetweenSpacingExpanded : PnUIGadgetContainerBetweenSpacing);
}

// An empty condition does not hold, which is why a divider without a block stays hidden.
bool PnUIGadgetContainer::_holds(const Condition& condition) const
{
    return condition && condition(item());
}

void PnUIGadgetContainer::updateConstraintsIncludingSubtree()
{
    // The loop walks a copy, so the pass stays valid if _displayedItems changes meanwhile. Inner
    // containers are rebuilt before this one.
    for (const auto& item : Items(_displayedItems)) {
        if (const auto container = as<PnUIGadgetContainer>(item))
            container->updateConstraintsIncludingSubtree();
    }
    updateConstraints();
}

void PnUIGadgetContainer::updateConstraints()
{
    // The helpers below use the controller without checking it, so this check must stay ahead of
    // them.
    if (!viewController())
        return;
    // Hiding a row can end editing in it and so start another pass, which must not find this one half done.
    for (const auto& item : subItems())
        item->view()->setHidden(std::ranges::count(_displayedItems, item) == 0);

    _containerView->setNeedsUpdateConstraints(false);
    // Everything the view holds is dropped, including constraints added to it elsewhere. A
    // constraint that must last has to be added again in this pass.
    _containerView->removeConstraints(_containerView->constraints());
    _addDecorationConstraints();
    // With no rows, nothing would give the view a height, and front() and back() in the other
    // branch need at least one row.
    if (_displayedItems.empty())
        _containerView->addConstraint(_containerView->heightAnchor().constraintEqualToConstant(0));
    else
        _addTopAndBottomConstraints();
    // The first row has nothing above it; its top was already tied to the container. Three rows
    // thus get two gaps here.
    enumerateCurrentlyDisplayedItemsWithNeighborsUsingBlock([this](const auto& item, const auto& above, const auto&) {
        if (above) {
            _containerView->addConstraint(item->view()->topAnchor().constraintEqualTo(
                above->view()->bottomAnchor(), _spacingBetween(*above, *item)));
        }
        _addHorizontalConstraints(*item);
    });
    // The redraw reaches updateDividers by way of the container view, so the lines follow the new
    // layout.
    _containerView->setNeedsDisplay();
}

void PnUIGadgetContainer::_addFormat(
    std::string_view format, const UxLayoutViews& views, const UxLayoutMetrics& metrics)
{
    _containerView->addConstraints(UxLayoutConstraint::constraintsWithVisualFormat(format, {}, metrics, views));
}

void PnUIGadgetContainer::_addDecorationConstraints()
{
    const auto controller = viewController();
    const auto parent = enclosingGadgetContainer();
    // The lines lose their side margins when this container is expanded or directly follows an
    // expanded one.
    const bool isFullWidth = _isExpanded || (parent && parent->itemIsAdjacentlyBelowExpandedContainer(*this));
    const UxLayoutMetrics margins{{"leftMargin", isFullWidth ? 0 : controller->leftDividerMargin()},
        {"rightMargin", isFullWidth ? 0 : controller->rightDividerMargin()}};
    const UxLayoutViews views{{"top", _topDivider}, {"bottom", _bottomDivider}, {"background", _backgroundView}};
    for (const auto format : {"H:|-(leftMargin)-[top]-(rightMargin)-|", "V:|[top(==1)]",
             "H:|-(leftMargin)-[bottom]-(rightMargin)-|", "V:[bottom(==1)]|", "H:|[background]|", "V:|[background]|"}) {
        _addFormat(format, views, margins);
    }
}

void PnUIGadgetContainer::_addTopAndBottomConstraints()
{
    const auto topKey = _isExpanded ? PnUIGadgetContainerTopSpacingExpanded : PnUIGadgetContainerTopSpacing;
    auto bottomKey = _isExpanded ? PnUIGadgetContainerBottomSpacingExpanded : PnUIGadgetContainerBottomSpacing;
    // The last visible gadget switches the key whether or not the container is expanded. If
    // nothing is stored under that key, the gap is 0, not the ordinary bottom spacing.
    if (_displayedItems.back() == viewController()->lastVisibleGadget())
        bottomKey = PnUIGadgetContainerBottomSpacingLast;

    _topConstraint = _displayedItems.front()->view()->topAnchor().constraintEqualTo(
        _containerView->topAnchor(), getSpacingForKey(topKey));
    // The container's bottom comes first, so that a positive spacing puts it below the last row: a
    // row ending at 90 with spacing 8 gives a height of 98.
    _bottomConstraint = _containerView->bottomAnchor().constraintEqualTo(
        _displayedItems.back()->view()->bottomAnchor(), getSpacingForKey(bottomKey));
    _containerView->addConstraints({_topConstraint, _bottomConstraint});
}

void PnUIGadgetContainer::_addHorizontalConstraints(const PnUILayoutItem& item)
{
    const auto controller = viewController();
    const auto view = item.view();
    const double inset = item.horizontalInset();
    const double right = controller->rightMargin() + inset;
    // Nested containers span the full width because they apply the margins to their own rows.
    if (item.shouldBeFullWidth() || item.isContainer()) {
        _addFormat("|[subview]|", {{"subview", view}});
    } else {
        _addFormat("|-(leftMargin)-[subview]-(>=rightMargin)-|", {{"subview", view}},
            {{"leftMargin", controller->leftMargin() + inset}, {"rightMargin", right}});
        // The document is kept narrower than its scroll view by the right margin and inset: 300
        // wide with 10 and 4 gives 286.
        if (const auto scrollView = item.scrollView()) {
            _containerView->addConstraint(
                scrollView->documentView()->widthAnchor().constraintEqualTo(scrollView->widthAnchor(), -right));
        }
    }
    // Both give way to the required constraints above, but still pull the row as near as those
    // allow. With a right margin of 10 and an inset of 4, the trailing one asks for a gap of 4 and
    // the row settles at the required 14, unless something stronger keeps it narrower.
    _containerView->addConstraints(
        {_containerView->leadingAnchor().constraintEqualTo(view->leadingAnchor(), inset, 999),
            _containerView->trailingAnchor().constraintEqualTo(view->trailingAnchor(), inset, 998)});
}

bool PnUIGadgetContainer::shouldDrawTopDivider() const
{
    // While expanded, the container's own block decides alone; what lies above it does not count.
    if (_isExpanded)
        return _holds(_shouldDisplayDividerExpandedAboveBlock);
    const auto parent = enclosingGadgetContainer();
    return (parent && parent->itemIsAdjacentlyBelowExpandedContainer(*this)) || _holds(_shouldDisplayDividerAboveBlock);
}

bool PnUIGadgetContainer::shouldDrawBottomDivider() const
{
    return _holds(_shouldDisplayDividerBelowBlock);
}

// An empty condition hides the line unless the container directly follows an expanded one.
void PnUIGadgetContainer::setShouldDisplayDividerAboveBlock(Condition condition)
{
    _shouldDisplayDividerAboveBlock = std::move(condition);
    updateDividers();
}

void PnUIGadgetContainer::setShouldDisplayDividerBelowBlock(Condition condition)
{
    _shouldDisplayDividerBelowBlock = std::move(condition);
    updateDividers();
}

void PnUIGadgetContainer::setShouldDisplayDividerExpandedAboveBlock(Condition condition)
{
    _shouldDisplayDividerExpandedAboveBlock = std::move(condition);
    updateDividers();
}

// Hidden lines keep their constraints, so showing or hiding one does not move the rows.
void PnUIGadgetContainer::updateDividers()
{
    _topDivider->setHidden(!shouldDrawTopDivider());
    _bottomDivider->setHidden(!shouldDrawBottomDivider());
}

void PnUIGadgetContainer::configureWithBackgroundColor(const UxColor& color)
{
    _backgroundColor = color;
    _containerView->layer()->setBackgroundColor(color);
    // This view fills the container and would otherwise lie over the layer's color.
    _backgroundView->setHidden(true);
}

}
