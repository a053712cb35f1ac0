#pragma once

#include "paneforge/layout/BlockPool.h"
#include "paneforge/layout/LayoutEnginePrivate.h"
#include "paneforge/views/LxLayer.h"
#include "paneforge/views/UxView.h"

class QRectF;

namespace dayloom {

class UxViewController;

/// Set when a touch that began has passed along the whole chain untaken.
bool& touchReachedEndOfChain();
struct Canvas;
struct DisplayPass;

/// What a view still has to do before it is drawn.
enum class ViewWork : unsigned {
    None = 0,
    UpdateConstraints = 1 << 0,
    /// Constraints or an intrinsic size that the solver has not seen yet.
    Solve = 1 << 1,
    /// `layout` was asked for.
    Layout = 1 << 2,
    /// The solver has new frames for subviews.
    Place = 1 << 3,
    Tracking = 1 << 4,
    Layer = 1 << 5,
    Display = 1 << 6,
    /// The view is a problem of its own, with constraints to update or to solve. That is all its ancestors hear of it.
    InnerProblem = 1 << 7,
    /// The frame has changed since the view was last shown.
    Placement = 1 << 8,
    /// The pixels of the view have been moved in the window since it was last shown.
    Scrolled = 1 << 9,
};
template<>
inline constexpr bool UxIsOptionSet<ViewWork> = true;

struct UxView::Private {
    /// What most views never need.
    struct Extras {
        std::vector<UxTrackingArea> trackingAreas;
        std::vector<std::pair<UxRect, UxCursor>> cursorRects;
        std::vector<std::string> draggedTypes;
        std::string toolTip;
        std::string accessibilityLabel;
        Ref<UxAppearance> appearance;
        Weak<UxView> nextKeyView;
        Weak<UxView> previousKeyView;
        Weak<UxMenuItem> menuItem;
    };

    explicit Private(UxView& view);

    static void* operator new(std::size_t size) { return BlockPool::allocate(size); }
    static void operator delete(void* block, std::size_t size) { BlockPool::deallocate(block, size); }

    Extras& extras();
    const Extras& extrasOrDefaults() const;

    /// Notes the work, tells the ancestors, and has the window come round to it.
    void request(ViewWork newWork);
    /// Whether the passes may leave the view out, because nothing that can be seen depends on it.
    bool isDormant() const { return isHidden && layout.outerConstraints.empty(); }
    bool hasWorkInSubtree(ViewWork kinds) const { return has(work | workBelow, kinds); }
    /// Calls `visit` for the subviews that have some of the work in them. The tree may change meanwhile.
    template<class Visit>
    void forSubviewsWith(ViewWork kinds, Visit visit);
    /// The same, and before each visit `lookAhead` is shown each of the subviews that come next, up to the distance,
    /// with its distance.
    template<class Visit, class LookAhead>
    void forSubviewsWith(ViewWork kinds, Visit visit, std::size_t lookAheadDistance, LookAhead lookAhead);

    void setWindow(UxWindow* newWindow);
    void surroundingsDidChange();
    void frameDidChange(UxRect oldFrame);
    enum class Repainting { All, Uncovered };
    /// Answers whether the origin changed. With `Uncovered`, the caller moves what the window shows itself.
    bool setBoundsOrigin(UxPoint origin, Repainting repainting);

    /// The views of this subtree that contain the point, front to back and deepest first.
    void collectViewsAt(UxPoint pointInSuperview, std::vector<Ref<UxView>>& views);
    UxPoint fromSuperview(UxPoint point) const;
    UxPoint toSuperview(UxPoint point) const;

    void updateTrackingAreas(bool hasMoved = false);
    /// Brings layers up to date, and notes what must be painted again: the view's own dirty rectangles, and the old
    /// and new places of subviews that have moved. `origin` is where the view's top left lies in the window as it is
    /// painted, and `clip` what its ancestors let it show there; where `isCovered`, all of it is painted anyway.
    void prepareForDisplay(DisplayPass& pass, UxPoint origin, UxRect clip, bool isCovered);
    /// Brings the layers of the subtree up to date, and nothing else.
    void updateLayers();
    /// The rectangle, in the view's coordinates, measured from the top left of its frame with y down.
    UxRect toPainted(UxRect rect) const;
    /// Where the view lies in the window as it was last painted, within its ancestors; none if it was not.
    std::optional<UxRect> shownRectInWindow() const;
    /// Where it lies now, if its window has placed it; none otherwise.
    std::optional<UxRect> currentRectInWindow() const;
    /// The view leaves the window's picture: what it showed there must be painted again.
    void forgetShownPlace();
    /// Whether a resize leaves what the view itself draws where it was, measured from its top left.
    bool keepsDrawingOnResize() const;
    void draw(const Canvas& superviewCanvas, const QRectF& exposed);

    UxView& view;
    UxView* superview = nullptr;
    std::string identifier;
    UxWindow* window = nullptr;
    std::vector<Ref<UxView>> subviews;
    Weak<UxViewController> controller;

    UxRect frame;
    UxPoint boundsOrigin;
    UxRect dirtyRect;
    /// The frame as it was last painted, from the superview's top left with y down, and the bounds then.
    UxRect shownPlace;
    UxRect shownBounds;
    bool isShown = false;
    bool wasShownFlipped = false;
    bool hasStaticContents = false;
    double alpha = 1;
    UxAutoresizingMask autoresizingMask = UxAutoresizingMask::NotSizable;
    UxFocusRingType focusRingType = UxFocusRingType::Default;
    ViewWork work = ViewWork::UpdateConstraints | ViewWork::Layout | ViewWork::Layer;
    ViewWork workBelow = ViewWork::None;
    bool isHidden = false;
    bool postsFrameChanges = true;
    bool postsBoundsChanges = true;
    bool isSettingFrame = false;

    LayoutState layout;
    std::unique_ptr<LxLayer> layer;

private:
    std::unique_ptr<Extras> _extras;
};

template<class Visit>
void UxView::Private::forSubviewsWith(ViewWork kinds, Visit visit)
{
    forSubviewsWith(kinds, visit, 0, [](const Private&, std::size_t) {});
}

template<class Visit, class LookAhead>
void UxView::Private::forSubviewsWith(ViewWork kinds, Visit visit, std::size_t lookAheadDistance, LookAhead lookAhead)
{
    if (!has(workBelow, kinds))
        return;
    workBelow = workBelow & ~kinds;
    std::vector<Ref<UxView>> busy;
    for (const auto& subview : subviews) {
        if (subview->_private->hasWorkInSubtree(kinds))
            busy.push_back(subview);
    }
    for (std::size_t index = 0; index < busy.size(); ++index) {
        for (auto distance = lookAheadDistance; distance > 0; --distance) {
            if (index + distance < busy.size())
                lookAhead(std::as_const(*busy[index + distance]->_private), distance);
        }
        if (auto& subview = *busy[index]->_private; subview.superview == &view && !subview.isDormant())
            visit(subview);
    }
}

}
