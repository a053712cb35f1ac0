#pragma once

#include "paneforge/drawing/UxColor.h"
#include "paneforge/views/UxView.h"

namespace dayloom {

class UxGraphicsContext;
class UxScrubber;

/// The view of one item of a scrubber.
class UxScrubberItemView : public UxView {
public:
    bool isSelected() const { return _isSelected; }
    virtual void setSelected(bool selected);
    bool isHighlighted() const { return _isHighlighted; }
    virtual void setHighlighted(bool highlighted);

private:
    bool _isSelected = false;
    bool _isHighlighted = false;
};

class UxScrubberDataSource {
public:
    virtual ~UxScrubberDataSource() = default;
    virtual long numberOfItemsForScrubber(UxScrubber& scrubber) = 0;
    /// Asked for each item as it comes into view; the view is not kept once the item has left.
    virtual Ref<UxScrubberItemView> scrubberViewForItemAtIndex(UxScrubber& scrubber, long index) = 0;
};

class UxScrubberDelegate {
public:
    virtual ~UxScrubberDelegate() = default;
    /// By a tap, an arrow button or, for a continuous scrubber, each item that scrolling brings to the middle.
    virtual void scrubberDidSelectItemAtIndex(UxScrubber&, long) {}
    virtual void scrubberDidHighlightItemAtIndex(UxScrubber&, long) {}
    /// A press on the items begins and ends an interaction; scrolling may go on after its end.
    virtual void didBeginInteractingWithScrubber(UxScrubber&) {}
    virtual void didFinishInteractingWithScrubber(UxScrubber&) {}
    virtual void didCancelInteractingWithScrubber(UxScrubber&) {}
};

/// Shares the scrubber's width among a number of items, each as wide as the others.
class UxScrubberProportionalLayout : public UxObject {
public:
    void init(long numberOfVisibleItems = 1);

    long numberOfVisibleItems() const { return _numberOfVisibleItems; }
    /// At least one. The scrubber that uses the layout lays out again.
    void setNumberOfVisibleItems(long count);

    /// Told of changes.
    void setScrubber(Weak<UxScrubber> scrubber) { _scrubber = std::move(scrubber); }

private:
    Weak<UxScrubber> _scrubber;
    long _numberOfVisibleItems = 1;
};

/// How the selected item is marked: a rounded ground behind it or an outline over it.
class UxScrubberSelectionStyle : public UxObject {
public:
    enum class Kind { RoundedBackground, Outline };

    static Ref<UxScrubberSelectionStyle> outlineOverlayStyle();
    /// The outline, drawn the same whether or not a finger is on the item.
    static Ref<UxScrubberSelectionStyle> nonHighlightingOutlineOverlayStyle();
    static Ref<UxScrubberSelectionStyle> roundedBackgroundStyle();
    static Ref<UxScrubberSelectionStyle> roundedBackgroundStyleWithTintColor(const UxColor& tint);

    void init(Kind kind, std::optional<UxColor> tint, bool highlights);
    void draw(UxGraphicsContext& context, UxRect rect, bool isHighlighted) const;

private:
    Kind _kind = Kind::Outline;
    std::optional<UxColor> _tint;
    bool _highlights = true;
};

enum class UxScrubberMode { Fixed = 0, Free = 1 };
enum class UxScrubberAlignment { None = 0, Leading = 1, Trailing = 2, Center = 3 };

/// A row of many items, of which only those in view have views, asked of the data source as they come into view.
/// A press selects an item, a drag or the wheel scrolls the row, a flick coasts, and scrolling can come to rest with
/// an item in the middle. Its live scrolls are announced with the scroll view's notifications, with the scrubber as
/// sender. Animations run on the clock.
class UxScrubber : public UxView {
public:
    UxScrubber();
    ~UxScrubber() override;
    void init(UxRect frame = {});

    Ref<UxScrubberDataSource> dataSource() const { return _dataSource.lock(); }
    /// The items are asked for at the next `reloadData`.
    void setDataSource(Weak<UxScrubberDataSource> dataSource);
    Ref<UxScrubberDelegate> delegate() const { return _delegate.lock(); }
    void setDelegate(Weak<UxScrubberDelegate> delegate) { _delegate = std::move(delegate); }
    const Ref<UxScrubberProportionalLayout>& scrubberLayout() const { return _layout; }
    void setScrubberLayout(Ref<UxScrubberProportionalLayout> layout);

    /// Asks the data source again for the count and for every view in sight.
    void reloadData();
    long numberOfItems() const { return _count; }
    /// The view of an item in view, or null.
    Ref<UxScrubberItemView> itemViewForItemAtIndex(long index) const;

    /// -1 for none. Setting it reports nothing and brings the item to its resting place at once.
    long selectedIndex() const { return _selectedIndex; }
    void setSelectedIndex(long index);
    /// The same, gliding to the item on the clock.
    void setSelectedIndexAnimated(long index);
    long highlightedIndex() const { return _highlightedIndex; }
    /// Scrolls, without selecting, so that the item comes to the alignment.
    void scrollItemAtIndexToAlignment(long index, UxScrubberAlignment alignment);

    UxScrubberMode mode() const { return _mode; }
    void setMode(UxScrubberMode mode) { _mode = mode; }
    /// Whether scrolling selects each item it brings to the middle; otherwise only where it comes to rest.
    bool isContinuous() const { return _isContinuous; }
    void setContinuous(bool continuous) { _isContinuous = continuous; }
    /// Where scrolling comes to rest with respect to the items; none lets it rest anywhere.
    UxScrubberAlignment itemAlignment() const { return _itemAlignment; }
    void setItemAlignment(UxScrubberAlignment alignment) { _itemAlignment = alignment; }
    /// The marks of the selection are drawn over the items rather than each with its item: the same on this desktop.
    bool floatsSelectionViews() const { return _floatsSelectionViews; }
    void setFloatsSelectionViews(bool floats) { _floatsSelectionViews = floats; }
    void setSelectionBackgroundStyle(Ref<UxScrubberSelectionStyle> style);
    void setSelectionOverlayStyle(Ref<UxScrubberSelectionStyle> style);
    /// Buttons at both ends that step the selection by one item.
    bool showsArrowButtons() const { return _showsArrowButtons; }
    void setShowsArrowButtons(bool shows);
    /// Fades the ends where more items lie beyond.
    void setShowsAdditionalContentIndicators(bool shows);
    /// Presses on the items do nothing; the arrow buttons still step.
    bool ignoresTouches() const { return _ignoresTouches; }
    void setIgnoresTouches(bool ignores) { _ignoresTouches = ignores; }
    /// Whether a selection from code glides; true at first.
    void setCanAnimateScrolls(bool animates) { _canAnimateScrolls = animates; }

    const UxColor& backgroundColor() const { return _backgroundColor; }
    void setBackgroundColor(const UxColor& color);
    static UxColor texturedBackgroundColor();

    /// Whether the row moves under the user's hand or is still coasting or settling from it.
    bool isLiveScrolling() const;

    bool isFlipped() const override { return true; }
    void layout() override;
    void drawRect(UxGraphicsContext& context, UxRect dirtyRect) override;
    void mouseDown(const UxEvent& event) override;
    void mouseDragged(const UxEvent& event) override;
    void mouseUp(const UxEvent& event) override;
    void scrollWheel(const UxEvent& event) override;
    void setFrameSize(UxSize size) override;

    struct Private;

private:
    UxRect _track() const;
    double _itemWidth() const;
    double _leadingSign() const;
    UxRect _rectOfItem(long index) const;
    long _indexAt(UxPoint point) const;
    /// -1 or 1 along the items for a press on an arrow button, else 0.
    int _arrowStepAt(UxPoint point) const;
    double _restingOffset(long index, UxScrubberAlignment alignment) const;
    double _clampedOffset(double offset) const;
    long _middleIndex() const;
    void _select(long index, bool reports);
    void _highlight(long index);
    void _setOffset(double offset);
    void _snapToSelection();
    void _beginLiveScroll();
    void _endLiveScrollUnlessPressed();
    /// Comes to rest with the middle item in its place.
    void _settle();
    void _glideTo(double offset);
    void _startMotion(int motion);
    void _stopMotion();
    void _tick();
    void _drawOverlay(UxGraphicsContext& context);

    std::unique_ptr<Private> _private;
    Weak<UxScrubberDataSource> _dataSource;
    Weak<UxScrubberDelegate> _delegate;
    Ref<UxScrubberProportionalLayout> _layout;
    Ref<UxScrubberSelectionStyle> _backgroundStyle;
    Ref<UxScrubberSelectionStyle> _overlayStyle;
    UxColor _backgroundColor = UxColor::clearColor();
    long _count = 0;
    long _selectedIndex = -1;
    long _highlightedIndex = -1;
    UxScrubberMode _mode = UxScrubberMode::Fixed;
    UxScrubberAlignment _itemAlignment = UxScrubberAlignment::None;
    bool _isContinuous = false;
    bool _floatsSelectionViews = false;
    bool _showsArrowButtons = false;
    bool _showsAdditionalContentIndicators = false;
    bool _ignoresTouches = false;
    bool _canAnimateScrolls = true;
};

}
