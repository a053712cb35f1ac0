#pragma once

#include "paneforge/views/UxViewController.h"

#include <cstdint>

namespace dayloom {

class DlmFastStackView;
class UxLayoutGuide;

/// Gives an accordion its levels, the widths of its items and the items themselves.
class DlmAccordionViewControllerDelegate {
public:
    virtual ~DlmAccordionViewControllerDelegate() = default;

    /// The finest level and the coarsest.
    virtual int minLevel() = 0;
    virtual int maxLevel() = 0;
    virtual double minViewSizeForLevel(int level) = 0;
    virtual double maxViewSizeForLevel(int level) = 0;
    /// What turns a position at the first level into the same place at the second.
    virtual double positionMultiplierFromLevelToLevel(int from, int to) = 0;
    /// The same place at another level; by default the position times the multiplier.
    virtual double positionFromLevelToLevel(double position, int from, int to)
    {
        return position * positionMultiplierFromLevelToLevel(from, to);
    }
    /// A new view for the item; never null.
    virtual Ref<UxView> viewAtIndexLevel(std::int64_t index, int level) = 0;
    /// Without overlays none are asked for.
    virtual bool makesOverlays() { return false; }
    /// A new view to lie over the item.
    virtual Ref<UxView> viewOverlayAtIndexLevel(std::int64_t, int) { return nullptr; }
};

/// An endless row of equally wide items, one for each whole number, that shows a position at its centre: the
/// integer part names the centre item, the fraction the place inside it. Only the items within reach of the centre
/// are loaded. When the width of the items leaves the limits of their level, the accordion steps one level finer or
/// coarser and keeps the same place at the centre.
class DlmAccordionViewController : public UxViewController {
public:
    enum class Orientation { Horizontal = 0, Vertical = 1 };

    void init(Weak<DlmAccordionViewControllerDelegate> delegate);

    Ref<DlmAccordionViewControllerDelegate> delegate() const { return _delegate.lock(); }
    Orientation orientation() const { return _orientation; }
    void setOrientation(Orientation orientation) { _orientation = orientation; }

    int level() const { return _level; }
    /// Keeps the place at the centre by converting the position to the new level.
    void setLevel(int level);
    /// The width of every item.
    double viewSize() const { return _viewSize; }
    void setViewSize(double size) { _viewSize = size; }
    double indexAndOffset() const { return _indexAndOffset; }
    void setIndexAndOffset(double position) { _indexAndOffset = position; }

    /// The loaded items, in order, and what lies over them.
    const Ref<DlmFastStackView>& stackView() const { return _stackView; }
    const Ref<DlmFastStackView>& overlayStackView() const { return _overlayStackView; }
    /// Between the items and their overlays, for the owner's effects.
    const Ref<UxView>& effectsView() const { return _effectsView; }
    /// Above everything, for the owner's controls.
    const Ref<UxView>& scrollHandleView() const { return _scrollHandleView; }
    std::int64_t indexOfLeadingView() const { return _indexOfLeadingView; }
    int levelOfLeadingView() const { return _levelOfLeadingView; }

    /// Makes every item again.
    void reload();
    /// Moves the row to the level, the width and the position now set; the owner calls it after changing them.
    void updateView();
    void loadAdditionalViewsIfNeeded();

    /// Null for an item that is not loaded.
    Ref<UxView> viewAtIndex(std::int64_t index) const;
    Ref<UxView> viewOverlayAtIndex(std::int64_t index) const;
    /// The position under a point of the view.
    double indexAndOffsetOfPoint(UxPoint point) const;
    /// The loaded item under a point of the view, or null.
    Ref<UxView> viewAtPoint(UxPoint point) const;
    std::int64_t firstVisibleIndex() const;
    std::int64_t lastVisibleIndex() const;

protected:
    void loadView() override;

private:
    void _initViews();
    std::int64_t _maxVisibleViewsPerSide() const;
    std::int64_t _countOfLeadingViews() const;
    std::int64_t _countOfTrailingViews() const;
    void _loadAdditionalLeadingView();
    void _loadAdditionalTrailingView();
    void _removeLeadingView();
    void _removeTrailingView();
    bool _delegateSupportsOverlays() const;
    void _validateDisplayProperties();
    std::int64_t _centerIndex() const;
    std::int64_t _convertToStackViewIndex(std::int64_t index) const { return index - _indexOfLeadingView; }
    Ref<UxView> _makeItem(std::int64_t index) const;

    Weak<DlmAccordionViewControllerDelegate> _delegate;
    /// The view, for what is asked without loading it.
    Ref<UxView> _root;
    Orientation _orientation = Orientation::Horizontal;
    int _level = 0;
    double _viewSize = 0;
    double _indexAndOffset = 0;
    Ref<DlmFastStackView> _stackView;
    Ref<DlmFastStackView> _overlayStackView;
    Ref<UxView> _effectsView;
    Ref<UxView> _scrollHandleView;
    std::int64_t _indexOfLeadingView = 0;
    int _levelOfLeadingView = 0;
    Ref<UxLayoutConstraint> _centerViewAlignmentConstraint;
    Ref<UxLayoutGuide> _centerViewOffsetGuide;
    Ref<UxLayoutConstraint> _centerViewSizeConstraint;
};

}
