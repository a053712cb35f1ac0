/*
 * Keeps a row of equally sized items centred on a fractional position and loads those near the
 * centre. loadView builds the layers and calls reload, which starts again from the centre item;
 * updateView then corrects level and size, ties the centre item to the middle of the view and
 * fills up both sides. Which items are loaded follows from _indexOfLeadingView and the number of
 * views in the stack, so adding or removing at the front must change both. Overlays, where the
 * delegate makes them, sit in a second stack that is changed in step with the first.
 */
#include "Dayloom/keystrip/DlmAccordionViewController.h"

#include "Dayloom/DlmAutoLayout.h"
#include "Dayloom/UxViewAdditions.h"
#include "Dayloom/keystrip/DlmFastStackView.h"
#include "Dayloom/keystrip/DlmKeystripLayout.h"
#include "basework/UxNotificationCenter.h"
#include "paneforge/views/UxView.h"

#include <cmath>

namespace dayloom {
namespace {

/// However narrow a delegate makes its items, no side loads more than this.
constexpr std::int64_t mostViewsPerSide = 512;

Ref<UxView> autoLayoutView()
{
    auto view = make<UxView>();
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
    return view;
}

Ref<DlmFastStackView> itemStack()
{
    auto stack = make<DlmFastStackView>();
    stack->setTranslatesAutoresizingMaskIntoConstraints(false);
    stack->setDistribution(DlmFastStackView::Distribution::EqualSizes);
    stack->setSpacing(0);
    return stack;
}

}

void DlmAccordionViewController::init(Weak<DlmAccordionViewControllerDelegate> delegate)
{
    UxViewController::init();
    _delegate = std::move(delegate);
}

void DlmAccordionViewController::loadView()
{
    // Comes first, because the observer below needs _root and reload does nothing without it.
    _initViews();
    _root->setPostsFrameChangedNotifications(true);
    // While the frame is still empty no side items are loaded, so this notice is what fills the
    // row once the view gets its size, and again when it grows.
    observe(
        this, UxViewFrameDidChangeNotification, _root.get(), &DlmAccordionViewController::loadAdditionalViewsIfNeeded);
    if (const auto delegate = this->delegate()) {
        // _level starts at 0, so a position set before loading counts as one at level 0 and is
        // converted here if the lowest level is another. The size comes second because it depends
        // on the level.
        setLevel(delegate->minLevel());
        setViewSize(delegate->maxViewSizeForLevel(_level));
    }
    reload();
}

void DlmAccordionViewController::_initViews()
{
    const auto root = autoLayoutView();
    _stackView = itemStack();
    _overlayStackView = itemStack();
    _effectsView = autoLayoutView();
    _scrollHandleView = autoLayoutView();
    if (_orientation == Orientation::Vertical) {
        _stackView->setOrientation(DlmFastStackView::Orientation::Column);
        _overlayStackView->setOrientation(DlmFastStackView::Orientation::Column);
    }
    // Added from back to front: items, effects, overlays, handles.
    for (const auto& layer :
        std::initializer_list<Ref<UxView>>{_stackView, _effectsView, _overlayStackView, _scrollHandleView})
        root->addSubview(layer);
    DlmAutoLayout::fillView(root, _scrollHandleView);
    DlmAutoLayout::fillView(root, _effectsView);
    // The overlays take their place from the item stack, so they move with it. The item stack
    // itself is fixed only across the row here; its place along the row comes from updateView.
    DlmAutoLayout::fillView(_stackView, _overlayStackView);
    if (_orientation == Orientation::Horizontal)
        DlmAutoLayout::spanHeightOfView(root, _stackView);
    else
        DlmAutoLayout::spanWidthOfView(root, _stackView);
    _root = root;
    setView(root);
}

void DlmAccordionViewController::setLevel(int level)
{
    if (level == _level)
        return;
    // Must run before _level changes, as it needs both levels. With a multiplier of 0.5, position
    // 7.5 becomes 3.75. The loaded items stay as they are until updateView sees that
    // _levelOfLeadingView differs and reloads.
    if (const auto delegate = this->delegate())
        _indexAndOffset = delegate->positionFromLevelToLevel(_indexAndOffset, _level, level);
    _level = level;
}

void DlmAccordionViewController::reload()
{
    if (!_root)
        return;
    _stackView->removeAllSubviews();
    _overlayStackView->removeAllSubviews();
    // The emptied row starts at the centre, so the single item loaded below is the centre item.
    // updateView calls reload when that item is missing or its level is out of date, so without
    // these lines the two would call each other without end.
    _indexOfLeadingView = _centerIndex();
    _levelOfLeadingView = _level;
    _loadAdditionalTrailingView();
    updateView();
}

void DlmAccordionViewController::updateView()
{
    if (!_root)
        return;
    // Runs before the centre is looked up, since a change of level also converts the position and
    // with it the centre index.
    _validateDisplayProperties();
    const auto center = viewAtIndex(_centerIndex());
    if (!center || _levelOfLeadingView != _level)
        return reload();

    const auto& root = _root;
    DlmDeactivate(_centerViewAlignmentConstraint);
    if (_centerViewOffsetGuide)
        _centerViewOffsetGuide->removeFromSuperview();
    // An invisible strip that starts at the centre item's leading edge and covers the fraction of
    // its size; its far end is held at the middle of the view. At position 12.25 with items of 100
    // it is 25 long, so the middle lies 25 into item 12. It is made afresh because the centre item
    // may be another one now.
    _centerViewOffsetGuide = make<UxLayoutGuide>();
    root->addSubview(_centerViewOffsetGuide, UxWindowOrderingMode::Below);

    // Rounding down, not towards zero, keeps the fraction from 0 up to 1 for negative positions:
    // -0.25 is item -1 with fraction 0.75, in agreement with _centerIndex.
    const double fraction = _indexAndOffset - std::floor(_indexAndOffset);
    auto& guide = *_centerViewOffsetGuide;
    const bool isHorizontal = _orientation == Orientation::Horizontal;
    if (isHorizontal) {
        UxLayoutConstraint::activateConstraints({guide.leadingAnchor().constraintEqualTo(center->leadingAnchor()),
            DlmFractionOfDimension(guide.widthAnchor(), center->widthAnchor(), fraction)});
        _centerViewAlignmentConstraint = root->centerXAnchor().constraintEqualTo(guide.trailingAnchor());
    } else {
        UxLayoutConstraint::activateConstraints({guide.topAnchor().constraintEqualTo(center->topAnchor()),
            DlmFractionOfDimension(guide.heightAnchor(), center->heightAnchor(), fraction)});
        _centerViewAlignmentConstraint = root->centerYAnchor().constraintEqualTo(guide.bottomAnchor());
    }
    _centerViewAlignmentConstraint->setActive(true);

    DlmDeactivate(_centerViewSizeConstraint);
    // Only the centre item is given a size; the stack's equal distribution passes it on to the
    // rest. The priority is below required, so the size can give way in a conflict.
    _centerViewSizeConstraint = (isHorizontal ? center->widthAnchor() : center->heightAnchor())
                                    .constraintEqualToConstant(_viewSize, UxLayoutPriorityDefaultHigh);
    _centerViewSizeConstraint->setActive(true);
    loadAdditionalViewsIfNeeded();
}

void DlmAccordionViewController::_validateDisplayProperties()
{
    const auto delegate = this->delegate();
    if (!delegate)
        return;
    // Brings the level within the limits first, so the sizes asked for below belong to a level the
    // delegate has.
    setLevel(std::max(std::min(_level, delegate->maxLevel()), delegate->minLevel()));
    // Items grown past the limit step to the next finer level and start at its smallest size;
    // items shrunk too far do the reverse. If level 3 allows up to 100, a size of 120 leads to
    // level 2 at its minimum. At the last level in either direction the size is held at the limit
    // instead.
    if (_viewSize > delegate->maxViewSizeForLevel(_level)) {
        if (_level > delegate->minLevel()) {
            setLevel(_level - 1);
            _viewSize = delegate->minViewSizeForLevel(_level);
        } else {
            _viewSize = delegate->maxViewSizeForLevel(_level);
        }
    } else if (_viewSize < delegate->minViewSizeForLevel(_level)) {
        if (_level < delegate->maxLevel()) {
            setLevel(_level + 1);
            _viewSize = delegate->maxViewSizeForLevel(_level);
        } else {
            _viewSize = delegate->minViewSizeForLevel(_level);
        }
    }
}

void DlmAccordionViewController::loadAdditionalViewsIfNeeded()
{
    if (!_root || _root->frame() == UxRect{})
        return;
    const auto most = _maxVisibleViewsPerSide();
    // Loads below the target but removes only beyond one more than it. With a target of 4, a side
    // with 4 or 5 items is left alone, so moving back and forth over an item's edge does not keep
    // making and dropping views.
    while (_countOfLeadingViews() > most + 1)
        _removeLeadingView();
    while (_countOfLeadingViews() < most)
        _loadAdditionalLeadingView();
    while (_countOfTrailingViews() > most + 1)
        _removeTrailingView();
    while (_countOfTrailingViews() < most)
        _loadAdditionalTrailingView();
}

std::int64_t DlmAccordionViewController::_maxVisibleViewsPerSide() const
{
    const auto delegate = this->delegate();
    // Counts with the smallest size of the level, not the present one, so shrinking the items
    // within a level uncovers no gap.
    const double narrowest = delegate ? delegate->minViewSizeForLevel(_level) : 0;
    const auto frame = _root->frame();
    const double length = _orientation == Orientation::Horizontal ? frame.width : frame.height;
    if (!(narrowest > 0))
        return 1;
    // For a length of 1000 and a smallest size of 60, half the row takes 8.33 items; rounded up
    // and with one to spare that is 10 a side.
    const double perSide = std::ceil(length / narrowest * 0.5) + 1;
    return std::clamp<std::int64_t>(static_cast<std::int64_t>(perSide), 1, mostViewsPerSide);
}

std::int64_t DlmAccordionViewController::_countOfLeadingViews() const
{
    return _centerIndex() - _indexOfLeadingView;
}

std::int64_t DlmAccordionViewController::_countOfTrailingViews() const
{
    // What is not before the centre counts as trailing, the centre item included. As the target is
    // at least 1, trimming this side leaves the centre loaded.
    return static_cast<std::int64_t>(_stackView->views().size()) - _countOfLeadingViews();
}

Ref<UxView> DlmAccordionViewController::_makeItem(std::int64_t index) const
{
    const auto delegate = this->delegate();
    auto item = delegate ? delegate->viewAtIndexLevel(index, _level) : nullptr;
    // A missing item would leave a gap that the row closes; a blank one keeps the others in their places.
    return item ? item : autoLayoutView();
}

void DlmAccordionViewController::_loadAdditionalLeadingView()
{
    // Lowered first so the new item gets the index before the old first one: a row that began at 5
    // gains item 4.
    --_indexOfLeadingView;
    _stackView->prependView(_makeItem(_indexOfLeadingView));
    if (_delegateSupportsOverlays()) {
        auto overlay = delegate()->viewOverlayAtIndexLevel(_indexOfLeadingView, _level);
        // A blank view stands in for a missing overlay, so both stacks keep the same length and an
        // index finds the same place in each.
        _overlayStackView->prependView(overlay ? overlay : autoLayoutView());
    }
}

void DlmAccordionViewController::_loadAdditionalTrailingView()
{
    // Read before the item is appended, as the count grows then; the overlay below needs the same
    // index.
    const auto index = _indexOfLeadingView + static_cast<std::int64_t>(_stackView->views().size());
    _stackView->appendView(_makeItem(index));
    if (_delegateSupportsOverlays()) {
        auto overlay = delegate()->viewOverlayAtIndexLevel(index, _level);
        _overlayStackView->appendView(overlay ? overlay : autoLayoutView());
    }
}

void DlmAccordionViewController::_removeLeadingView()
{
    _stackView->removeFirstView();
    // The next item is first now; without this, the indexes of the remaining items would be off by
    // one.
    ++_indexOfLeadingView;
    if (_delegateSupportsOverlays())
        _overlayStackView->removeFirstView();
}

void DlmAccordionViewController::_removeTrailingView()
{
    _stackView->removeLastView();
    if (_delegateSupportsOverlays())
        _overlayStackView->removeLastView();
}

// The answer must stay the same while items are loaded, since it decides whether the overlay stack
// is changed along with the item stack.
bool DlmAccordionViewController::_delegateSupportsOverlays() const
{
    const auto delegate = this->delegate();
    return delegate && delegate->makesOverlays();
}

std::int64_t DlmAccordionViewController::_centerIndex() const
{
    return static_cast<std::int64_t>(std::floor(_indexAndOffset));
}

Ref<UxView> DlmAccordionViewController::viewAtIndex(std::int64_t index) const
{
    if (!_stackView)
        return nullptr;
    const auto position = _convertToStackViewIndex(index);
    const auto& views = _stackView->views();
    return position >= 0 && position < static_cast<std::int64_t>(views.size()) ? views[position] : nullptr;
}

Ref<UxView> DlmAccordionViewController::viewOverlayAtIndex(std::int64_t index) const
{
    if (!_overlayStackView)
        return nullptr;
    const auto position = _convertToStackViewIndex(index);
    // The overlays are counted on their own: a delegate may make none.
    const auto& overlays = _overlayStackView->views();
    return position >= 0 && position < static_cast<std::int64_t>(overlays.size()) ? overlays[position] : nullptr;
}

double DlmAccordionViewController::indexAndOffsetOfPoint(UxPoint point) const
{
    // Without a size there is nothing to divide by, so the present position is returned.
    if (!_root || !(_viewSize > 0))
        return _indexAndOffset;
    const auto local = _stackView->convertPointFromView(point, _root.get());
    const bool isHorizontal = _orientation == Orientation::Horizontal;
    double along = isHorizontal ? local.x : local.y;
    // Items count from the top, so in a view whose y runs upwards the distance is turned round.
    if (!isHorizontal && !_stackView->isFlipped())
        along = _stackView->bounds().height - along;
    const double items = along / _viewSize;
    // In right-to-left layout the first item is at the right, so the distance is taken off the
    // row's end. With six items from index 10 and a size of 100, a point at 250 gives 16 - 2.5 =
    // 13.5; left to right it gives 12.5.
    if (isHorizontal && !ZebTextDirectionIsLeftToRight())
        return static_cast<double>(_stackView->views().size() + _indexOfLeadingView) - items;
    return static_cast<double>(_indexOfLeadingView) + items;
}

Ref<UxView> DlmAccordionViewController::viewAtPoint(UxPoint point) const
{
    if (!_root)
        return nullptr;
    // Item frames are in the stack's coordinates, so the point must be converted before it is
    // compared.
    const auto local = _stackView->convertPointFromView(point, _root.get());
    for (const auto& item : _stackView->subviews()) {
        if (item->frame().contains(local))
            return item;
    }
    return nullptr;
}

std::int64_t DlmAccordionViewController::firstVisibleIndex() const
{
    const auto visible = _stackView ? _stackView->visibleRect() : UxRect{};
    return _viewSize > 0 ? _centerIndex() - static_cast<std::int64_t>(std::floor(visible.width / 2 / _viewSize))
                         : _centerIndex();
}

std::int64_t DlmAccordionViewController::lastVisibleIndex() const
{
    const auto visible = _stackView ? _stackView->visibleRect() : UxRect{};
    return _viewSize > 0 ? _centerIndex() + static_cast<std::int64_t>(std::floor(visible.width / 2 / _viewSize))
                         : _centerIndex();
}

}
