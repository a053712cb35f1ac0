#pragma once

#include "paneforge/drawing/UxBezierPath.h"
#include "paneforge/layout/UxLayoutConstraint.h"
#include "paneforge/views/UxDraggingInfo.h"
#include "paneforge/views/UxResponder.h"

namespace dayloom {

class LxLayer;
class UxAppearance;
class UxGraphicsContext;
class UxImage;
class UxMenu;
class UxMenuItem;
class UxScrollView;
class UxWindow;

inline constexpr std::string_view UxViewFrameDidChangeNotification = "UxViewFrameDidChangeNotification";
/// Posted when the origin of the bounds moves, as in scrolling.
inline constexpr std::string_view UxViewBoundsDidChangeNotification = "UxViewBoundsDidChangeNotification";
/// Posted after the view has moved in its window, by its own frame or an ancestor's.
inline constexpr std::string_view UxViewDidUpdateTrackingAreasNotification = "UxViewDidUpdateTrackingAreasNotification";

/// The intrinsic width or height of a view that has none.
inline constexpr double UxViewNoIntrinsicMetric = -1;

/// What gives way when the superview of a view that is placed by its frame changes size.
enum class UxAutoresizingMask {
    NotSizable = 0,
    MinXMargin = 1,
    WidthSizable = 2,
    MaxXMargin = 4,
    MinYMargin = 8,
    HeightSizable = 16,
    MaxYMargin = 32,
};
template<>
inline constexpr bool UxIsOptionSet<UxAutoresizingMask> = true;

enum class UxTrackingAreaOptions {
    MouseEnteredAndExited = 0x01,
    MouseMoved = 0x02,
    /// The area is whatever can be seen of the view; its own rectangle is ignored.
    InVisibleRect = 0x200,
};
template<>
inline constexpr bool UxIsOptionSet<UxTrackingAreaOptions> = true;

/// A part of a view for which the view is told of the pointer.
struct UxTrackingArea {
    UxRect rect;
    UxTrackingAreaOptions options = UxTrackingAreaOptions::MouseEnteredAndExited;

    bool operator==(const UxTrackingArea&) const = default;
};

enum class UxCursor { Arrow, IBeam, PointingHand };
enum class UxFocusRingType { Default, None };
enum class UxWindowOrderingMode { Below = -1, Above = 1 };

/// A rectangle of a window that draws, takes events and holds other views. It clips to its bounds.
/// The origin is at the bottom left and y runs up, unless the view is flipped.
class UxView : public UxResponder {
public:
    UxView();
    ~UxView() override;
    /// Views come from a pool that keeps those made together side by side.
    static void* operator new(std::size_t size);
    static void operator delete(void* view, std::size_t size);

    void init(UxRect frame = {});

    // The tree

    Ref<UxView> superview() const;
    /// Back to front.
    const std::vector<Ref<UxView>>& subviews() const;
    Ref<UxWindow> window() const;
    /// Also true of the view itself.
    bool isDescendantOf(Borrowed<const UxView> view) const;
    Ref<UxScrollView> enclosingScrollView() const;

    /// Without a sibling, the view goes above or below all others. It leaves its old superview first.
    void addSubview(Ref<UxView> view, UxWindowOrderingMode place = UxWindowOrderingMode::Above,
        Borrowed<UxView> relativeTo = nullptr);
    /// Uninstalls the constraints that tie the view, or anything in it, to the outside.
    void removeFromSuperview();

    /// The explicit flag only. A hidden view keeps its constraints, but gives up the keyboard.
    bool isHidden() const;
    virtual void setHidden(bool hidden);
    bool isHiddenOrHasHiddenAncestor() const;

    // Geometry

    virtual bool isFlipped() const;
    UxRect frame() const;
    void setFrame(UxRect frame);
    void setFrameOrigin(UxPoint origin);
    /// Every change of size passes through here.
    virtual void setFrameSize(UxSize size);
    UxRect bounds() const;
    void setBoundsOrigin(UxPoint origin);
    /// The part of the bounds that the ancestors do not cut off; the zero rectangle when there is none.
    UxRect visibleRect() const;
    /// Of the window; 1 without one.
    double backingScaleFactor() const;

    /// A null view stands for the window.
    UxPoint convertPointFromView(UxPoint point, Borrowed<const UxView> view) const;
    UxPoint convertPointToView(UxPoint point, Borrowed<const UxView> view) const;
    UxRect convertRectFromView(UxRect rect, Borrowed<const UxView> view) const;
    UxRect convertRectToView(UxRect rect, Borrowed<const UxView> view) const;
    /// The zero rectangle without a window.
    UxRect convertRectToScreen(UxRect rect) const;
    UxPoint locationOf(const UxEvent& event) const { return convertPointFromView(event.locationInWindow, nullptr); }

    UxAutoresizingMask autoresizingMask() const;
    void setAutoresizingMask(UxAutoresizingMask mask);
    void setPostsFrameChangedNotifications(bool posts);
    void setPostsBoundsChangedNotifications(bool posts);

    /// A name for whoever looks the view up; empty at first.
    const std::string& identifier() const;
    void setIdentifier(std::string identifier);

    /// Scrolls the nearest clip view so that the point becomes its origin, as far as the document allows.
    void scrollPoint(UxPoint point);
    /// Scrolls every enclosing clip view as little as will show the rectangle.
    void scrollRectToVisible(UxRect rect);

    // Constraints

    /// True at first: the view is placed by its frame, which constraints can read but not change.
    bool translatesAutoresizingMaskIntoConstraints() const;
    void setTranslatesAutoresizingMaskIntoConstraints(bool translates);

    /// The constraints installed on this view.
    const UxLayoutConstraints& constraints() const;
    /// Installing a constraint twice, or removing one that is not installed here, does nothing.
    void addConstraint(const Ref<UxLayoutConstraint>& constraint);
    void addConstraints(const UxLayoutConstraints& constraints);
    void removeConstraint(const Ref<UxLayoutConstraint>& constraint);
    void removeConstraints(const UxLayoutConstraints& constraints);

    UxLayoutAnchor leadingAnchor() { return {this, UxLayoutAttribute::Leading}; }
    UxLayoutAnchor trailingAnchor() { return {this, UxLayoutAttribute::Trailing}; }
    UxLayoutAnchor leftAnchor() { return {this, UxLayoutAttribute::Left}; }
    UxLayoutAnchor rightAnchor() { return {this, UxLayoutAttribute::Right}; }
    UxLayoutAnchor topAnchor() { return {this, UxLayoutAttribute::Top}; }
    UxLayoutAnchor bottomAnchor() { return {this, UxLayoutAttribute::Bottom}; }
    UxLayoutAnchor widthAnchor() { return {this, UxLayoutAttribute::Width}; }
    UxLayoutAnchor heightAnchor() { return {this, UxLayoutAttribute::Height}; }
    UxLayoutAnchor centerXAnchor() { return {this, UxLayoutAttribute::CenterX}; }
    UxLayoutAnchor centerYAnchor() { return {this, UxLayoutAttribute::CenterY}; }
    UxLayoutAnchor firstBaselineAnchor() { return {this, UxLayoutAttribute::FirstBaseline}; }
    UxLayoutAnchor lastBaselineAnchor() { return {this, UxLayoutAttribute::LastBaseline}; }

    /// The size that the alignment rectangle would like to have.
    virtual UxSize intrinsicContentSize() const;
    /// Call it when the intrinsic size, a baseline or the alignment insets have changed.
    virtual void invalidateIntrinsicContentSize();
    /// How far the alignment rectangle, which constraints refer to, lies inside the frame.
    virtual UxEdgeInsets alignmentRectInsets() const;
    UxRect alignmentRectForFrame(UxRect frame) const;
    UxRect frameForAlignmentRect(UxRect rect) const;
    /// Both are measured from the edges of the alignment rectangle.
    virtual double firstBaselineOffsetFromTop() const;
    virtual double lastBaselineOffsetFromBottom() const;

    /// Hugging starts at 250 and resistance at 750. Even at 1000 they yield to a required constraint.
    UxLayoutPriority contentHuggingPriority(UxLayoutOrientation orientation) const;
    void setContentHuggingPriority(UxLayoutPriority priority, UxLayoutOrientation orientation);
    UxLayoutPriority contentCompressionResistancePriority(UxLayoutOrientation orientation) const;
    void setContentCompressionResistancePriority(UxLayoutPriority priority, UxLayoutOrientation orientation);

    /// The smallest frame size that the constraints inside the view allow.
    UxSize fittingSize();

    // The passes. They run before the window is next drawn, but wait while a view is hidden and no constraint ties
    // it to the outside.

    bool needsUpdateConstraints() const;
    void setNeedsUpdateConstraints(bool needs = true);
    /// The place to install constraints; subviews come first.
    virtual void updateConstraints() {}
    void updateConstraintsForSubtreeIfNeeded();

    bool needsLayout() const;
    void setNeedsLayout(bool needs = true);
    /// Gives the subviews the frames that the constraints now ask for; superviews come first.
    virtual void layout();
    /// Lays out the view, and the ancestors that constraints tie it to, at once.
    void layoutSubtreeIfNeeded();

    /// Asks for `updateLayer` and for drawing.
    void setNeedsDisplay();
    void setNeedsDisplayInRect(UxRect rect);
    /// Moves what the window shows of the rectangle by the offset, in the view's coordinates, and marks for drawing
    /// only what that uncovers, together with the subviews and the views in front that did not move with it. Where
    /// the pixels cannot be moved (the view is not opaque, not yet painted where it is, or the offset is not in whole
    /// points) the rectangle is drawn again.
    void scrollRect(UxRect rect, UxSize offset);
    /// Whether what the view itself draws stays where it is, measured from its top left, when its size changes, so
    /// that a resize paints only what it uncovers. True for views that draw only a plain ground, or nothing; a plain
    /// `UxView` is, unless its layer has a border, corners or contents.
    bool hasStaticContents() const;
    void setHasStaticContents(bool hasStaticContents);
    /// The place to bring the layer up to date.
    virtual void updateLayer() {}
    virtual void drawRect(UxGraphicsContext&, UxRect /*dirtyRect*/) {}

    // Looks

    /// Made on first use; never null.
    LxLayer* layer();
    double alphaValue() const;
    void setAlphaValue(double alpha);
    /// Null to follow the superview.
    Ref<UxAppearance> appearance() const;
    void setAppearance(Ref<UxAppearance> appearance);
    /// Whether the view covers every pixel of its frame, so that `scrollRect` may move them.
    virtual bool isOpaque() const { return false; }
    /// Has no effect on this desktop.
    virtual bool allowsVibrancy() const { return false; }

    UxFocusRingType focusRingType() const;
    void setFocusRingType(UxFocusRingType type);
    /// The shape that the focus ring runs around while the view has the keyboard; none at first.
    virtual UxBezierPath focusRingMask() const;

    /// The view and its subviews as they look now.
    Ref<UxImage> snapshot();

    // The pointer

    /// The deepest visible view at the point, which is in the superview's coordinates.
    virtual Ref<UxView> hitTest(UxPoint point);
    /// Whether the click that makes a window key reaches the view as well. True at first, as is usual on this desktop.
    virtual bool acceptsFirstMouse(const UxEvent& event) const;
    /// Whether a click makes the view first responder; at first, whenever it accepts that.
    virtual bool takesFocusOnClick() const;

    void addTrackingArea(const UxTrackingArea& area);
    void removeTrackingArea(const UxTrackingArea& area);
    /// Called once the view has moved or changed size in a window.
    virtual void updateTrackingAreas();

    /// Asked whenever the pointer moves over the view; answer with `addCursorRect`.
    virtual void resetCursorRects() {}
    void addCursorRect(UxRect rect, UxCursor cursor);

    std::string toolTip() const;
    void setToolTip(std::string text);
    /// The context menu for the event; none at first.
    virtual Ref<UxMenu> menuForEvent(const UxEvent& event);
    /// The menu item that shows this view or an ancestor of it.
    Ref<UxMenuItem> enclosingMenuItem() const;

    // Drops. A drag goes to the deepest view beneath it that is registered for one of its types.

    const std::vector<std::string>& registeredDraggedTypes() const;
    void registerForDraggedTypes(std::vector<std::string> types);
    virtual UxDragOperation draggingEntered(const UxDraggingInfo& info);
    /// Answers as `draggingEntered` at first.
    virtual UxDragOperation draggingUpdated(const UxDraggingInfo& info);
    virtual void draggingExited(const UxDraggingInfo&) {}
    virtual bool performDragOperation(const UxDraggingInfo& info);
    virtual void draggingEnded(const UxDraggingInfo&) {}

    // The keyboard

    /// Offers a shortcut to the subviews; answers whether one took it.
    virtual bool performKeyEquivalent(const UxEvent& event);
    virtual bool canBecomeKeyView() const;
    Ref<UxView> nextKeyView() const;
    void setNextKeyView(Borrowed<UxView> view);
    Ref<UxView> previousKeyView() const;
    /// The nearest view along the loop that can become the key view.
    Ref<UxView> nextValidKeyView() const;
    Ref<UxView> previousValidKeyView() const;
    /// Whether this very view is its window's first responder.
    bool isFirstResponder() const;

    Ref<UxResponder> nextResponder() const override;

    // Accessibility. A plain view is ignored until it has a label.

    void setAccessibilityLabel(std::string label);
    bool accessibilityIsIgnored() const override;
    UxAccessibilityValue accessibilityAttributeValue(UxAccessibilityAttribute attribute) override;

    struct Private;
    Private& privateData() const { return *_private; }

protected:
    virtual void viewWillMoveToSuperview(UxView* /*superview*/) {}
    virtual void viewDidMoveToSuperview() {}
    virtual void viewDidMoveToWindow() {}
    /// The palette or the layout direction has changed.
    virtual void viewDidChangeEffectiveAppearance() {}
    /// The subview is about to leave this view.
    virtual void willRemoveSubview(UxView& /*subview*/) {}
    /// The subview has been hidden or shown.
    virtual void subviewDidChangeHidden(UxView& /*subview*/) {}
    /// Applies the autoresizing mask.
    virtual void resizeWithOldSuperviewSize(UxSize oldSize);

private:
    std::unique_ptr<Private> _private;
};

/// A rectangle that takes part in layout and in nothing else. Add it as a subview.
class UxLayoutGuide : public UxView {
public:
    void init();
};

}
