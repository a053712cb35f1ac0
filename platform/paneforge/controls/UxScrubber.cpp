/*
 * Lays a row of equally wide items along a track and lets the user tap, drag, wheel or step
 * through them with arrows. One number, the offset, places everything: `layout` takes from it
 * which item views to hold, and hit testing, the selection's drawing and the edge fades read it
 * too. Drags and the wheel change it through `_setOffset`; after them `_settle` picks the middle
 * item and `_glideTo` brings it to rest, on a timer that `_tick` serves. A pair of notifications
 * brackets each live scroll. The number of items is read from the data source in `reloadData`, not
 * in `layout`.
 */
#include "paneforge/controls/UxScrubber.h"

#include "basework/UxClock.h"
#include "basework/UxNotificationCenter.h"
#include "basework/UxTimer.h"
#include "paneforge/drawing/UxBezierPath.h"
#include "paneforge/drawing/UxGraphicsContext.h"
#include "paneforge/views/UxScrollView.h"
#include "paneforge/windows/UxApplication.h"

#include <cmath>
#include <map>

namespace dayloom {
namespace {

constexpr double arrowWidth = 24;
constexpr double dragThreshold = 3;
constexpr UxTimeInterval frameInterval = 1.0 / 60;
constexpr UxTimeInterval glideDuration = 0.25;
/// How long the wheel may rest before its scroll comes to an end.
constexpr UxTimeInterval wheelPause = 0.2;
/// The share of its speed that a coast keeps after a second.
constexpr double coastRetention = 0.05;
// In points a second. A drag has to be let go at more than four times this speed to start a coast.
constexpr double slowestCoast = 30;
constexpr double fadeWidth = 16;

/// Draws the selection's outline and the fades over the items, and lets presses through to them.
class ScrubberOverlay : public UxView {
public:
    void init(UxScrubber* scrubber, std::function<void(UxGraphicsContext&)> draw)
    {
        UxView::init();
        _scrubber = scrubber;
        _draw = std::move(draw);
    }
    bool isFlipped() const override { return true; }
    Ref<UxView> hitTest(UxPoint) override { return nullptr; }
    void drawRect(UxGraphicsContext& context, UxRect) override { _draw(context); }

private:
    UxScrubber* _scrubber = nullptr;
    std::function<void(UxGraphicsContext&)> _draw;
};

}

void UxScrubberItemView::setSelected(bool selected)
{
    if (std::exchange(_isSelected, selected) != selected)
        setNeedsDisplay();
}

void UxScrubberItemView::setHighlighted(bool highlighted)
{
    if (std::exchange(_isHighlighted, highlighted) != highlighted)
        setNeedsDisplay();
}

void UxScrubberProportionalLayout::init(long numberOfVisibleItems)
{
    // At least one, because `_itemWidth` divides the track by this number.
    _numberOfVisibleItems = std::max(1L, numberOfVisibleItems);
}

void UxScrubberProportionalLayout::setNumberOfVisibleItems(long count)
{
    if (std::exchange(_numberOfVisibleItems, std::max(1L, count)) == _numberOfVisibleItems)
        return;
    if (const auto scrubber = _scrubber.lock())
        scrubber->setScrubberLayout(refTo(this));
}

Ref<UxScrubberSelectionStyle> UxScrubberSelectionStyle::outlineOverlayStyle()
{
    return make<UxScrubberSelectionStyle>(Kind::Outline, std::nullopt, true);
}

Ref<UxScrubberSelectionStyle> UxScrubberSelectionStyle::nonHighlightingOutlineOverlayStyle()
{
    return make<UxScrubberSelectionStyle>(Kind::Outline, std::nullopt, false);
}

Ref<UxScrubberSelectionStyle> UxScrubberSelectionStyle::roundedBackgroundStyle()
{
    return make<UxScrubberSelectionStyle>(Kind::RoundedBackground, std::nullopt, true);
}

Ref<UxScrubberSelectionStyle> UxScrubberSelectionStyle::roundedBackgroundStyleWithTintColor(const UxColor& tint)
{
    return make<UxScrubberSelectionStyle>(Kind::RoundedBackground, tint, true);
}

void UxScrubberSelectionStyle::init(Kind kind, std::optional<UxColor> tint, bool highlights)
{
    _kind = kind;
    _tint = tint;
    _highlights = highlights;
}

void UxScrubberSelectionStyle::draw(UxGraphicsContext& context, UxRect rect, bool isHighlighted) const
{
    constexpr double radius = 6;
    const auto shape = UxBezierPath::withRoundedRect(rect.insetBy(1, 1), radius);
    if (_kind == Kind::RoundedBackground) {
        auto color = _tint.value_or(UxColor::secondarySelectedControlColor());
        if (isHighlighted && _highlights)
            color = color.blendedColorWithFraction(0.25, UxColor::labelColor());
        return context.fill(shape, color);
    }
    // Half of the 1.5-point stroke falls outside its path, so an inset of 1.5 keeps the outline
    // 0.75 points within the item's rectangle.
    context.stroke(UxBezierPath::withRoundedRect(rect.insetBy(1.5, 1.5), radius),
        isHighlighted && _highlights ? UxColor::labelColor() : UxColor::secondaryLabelColor(), 1.5);
}

struct UxScrubber::Private {
    enum class Motion { None, Glide, Coast };

    // Points scrolled from the first item's start, counted towards later items in either reading
    // direction. It may be negative when items rest centred.
    double offset = 0;
    std::map<long, Ref<UxScrubberItemView>> views;
    Ref<ScrubberOverlay> overlay;

    // Set from a press on the items until its release; meanwhile the wheel is ignored and a live
    // scroll cannot end.
    std::optional<UxPoint> pressStart;
    double pressOffset = 0;
    bool isDragging = false;
    bool isPressOnItems = false;
    // Time and x of the latest moves, up to eight, from which the release works out its speed.
    std::vector<std::pair<UxTimeInterval, double>> samples;

    Motion motion = Motion::None;
    UxHandle timer;
    UxTimeInterval lastTick = 0;
    // Points a second in terms of the offset, so a positive one runs towards later items.
    double velocity = 0;
    double glideFrom = 0;
    double glideTo = 0;
    UxTimeInterval glideStart = 0;
    UxHandle wheelPauseTimer;
    bool isLive = false;
};

UxScrubber::UxScrubber()
    : _private(std::make_unique<Private>())
{
}

UxScrubber::~UxScrubber() = default;

void UxScrubber::init(UxRect frame)
{
    UxView::init(frame);
    _layout = make<UxScrubberProportionalLayout>(1);
    _private->overlay = make<ScrubberOverlay>(this, [this](UxGraphicsContext& context) { _drawOverlay(context); });
    addSubview(_private->overlay);
}

void UxScrubber::setDataSource(Weak<UxScrubberDataSource> dataSource)
{
    _dataSource = std::move(dataSource);
}

void UxScrubber::setScrubberLayout(Ref<UxScrubberProportionalLayout> layout)
{
    _layout = layout ? std::move(layout) : make<UxScrubberProportionalLayout>(1);
    // Through this link the layout reports a change of its item count back here.
    _layout->setScrubber(std::static_pointer_cast<UxScrubber>(refTo(this)));
    _snapToSelection();
}

void UxScrubber::reloadData()
{
    const auto source = dataSource();
    _count = source ? std::max(0L, source->numberOfItemsForScrubber(*this)) : 0;
    // Views go even for indexes that remain, since `layout` would otherwise reuse them for what
    // may now be other items.
    for (const auto& [index, view] : std::exchange(_private->views, {}))
        view->removeFromSuperview();
    if (_selectedIndex >= _count)
        _selectedIndex = -1;
    if (_highlightedIndex >= _count)
        _highlightedIndex = -1;
    _private->offset = _clampedOffset(_private->offset);
    setNeedsLayout();
    setNeedsDisplay();
}

Ref<UxScrubberItemView> UxScrubber::itemViewForItemAtIndex(long index) const
{
    const auto found = _private->views.find(index);
    return found == _private->views.end() ? nullptr : found->second;
}

void UxScrubber::setSelectedIndex(long index)
{
    _stopMotion();
    _select(index, false);
    _snapToSelection();
    _endLiveScrollUnlessPressed();
}

void UxScrubber::setSelectedIndexAnimated(long index)
{
    if (!_canAnimateScrolls)
        return setSelectedIndex(index);
    _stopMotion();
    _select(index, false);
    // `_select` ignores an index out of range, so the glide goes to whatever is selected now.
    if (_selectedIndex >= 0)
        _glideTo(_restingOffset(_selectedIndex,
            _itemAlignment == UxScrubberAlignment::None ? UxScrubberAlignment::Center : _itemAlignment));
}

void UxScrubber::scrollItemAtIndexToAlignment(long index, UxScrubberAlignment alignment)
{
    if (index < 0 || index >= _count)
        return;
    _stopMotion();
    _setOffset(_restingOffset(index, alignment));
}

void UxScrubber::setSelectionBackgroundStyle(Ref<UxScrubberSelectionStyle> style)
{
    _backgroundStyle = std::move(style);
    setNeedsDisplay();
}

void UxScrubber::setSelectionOverlayStyle(Ref<UxScrubberSelectionStyle> style)
{
    _overlayStyle = std::move(style);
    _private->overlay->setNeedsDisplay();
}

void UxScrubber::setShowsArrowButtons(bool shows)
{
    _showsArrowButtons = shows;
    _snapToSelection();
    setNeedsDisplay();
}

void UxScrubber::setShowsAdditionalContentIndicators(bool shows)
{
    _showsAdditionalContentIndicators = shows;
    _private->overlay->setNeedsDisplay();
}

void UxScrubber::setBackgroundColor(const UxColor& color)
{
    _backgroundColor = color;
    setNeedsDisplay();
}

UxColor UxScrubber::texturedBackgroundColor()
{
    return UxColor::controlColor().colorWithAlphaComponent(0.5);
}

bool UxScrubber::isLiveScrolling() const
{
    return _private->isLive;
}

void UxScrubber::setFrameSize(UxSize size)
{
    const bool changes = size != frame().size();
    UxView::setFrameSize(size);
    // In a live scroll the offset belongs to the pointer or the motion; snapping would pull the
    // items back to the selection.
    if (changes && !_private->isLive)
        _snapToSelection();
}

void UxScrubber::layout()
{
    UxView::layout();
    auto& data = *_private;
    data.overlay->setFrame(bounds());
    const auto track = _track();
    const double width = _itemWidth();
    std::map<long, Ref<UxScrubberItemView>> shown;
    if (_count > 0 && width > 0) {
        // With items 50 wide, a track of 200 and an offset of 75, the first is 1 and the last is
        // ceil(5.5) - 1 = 5. The clamp also covers the negative offsets of centred items, where
        // the first would come out below 0.
        const auto first = std::clamp(static_cast<long>(std::floor(data.offset / width)), 0L, _count - 1);
        const auto last =
            std::clamp(static_cast<long>(std::ceil((data.offset + track.width) / width)) - 1, 0L, _count - 1);
        const auto source = dataSource();
        for (long index = first; source && index <= last; ++index) {
            auto view = itemViewForItemAtIndex(index);
            // A view already laid out is kept, so the source is asked just for items that come
            // into the track. If it returns null, the item's place stays blank.
            if (!view)
                view = source->scrubberViewForItemAtIndex(*this, index);
            if (!view)
                continue;
            // Below the overlay, so that the outline and the fades stay on top of the items.
            if (view->superview().get() != this)
                addSubview(view, UxWindowOrderingMode::Below, data.overlay.get());
            view->setFrame(_rectOfItem(index));
            view->setSelected(index == _selectedIndex);
            view->setHighlighted(index == _highlightedIndex);
            shown.emplace(index, std::move(view));
        }
    }
    // Has to run before `data.views` is replaced, or views that have scrolled off would stay as
    // subviews.
    for (const auto& [index, view] : data.views) {
        if (!shown.contains(index))
            view->removeFromSuperview();
    }
    data.views = std::move(shown);
}

void UxScrubber::drawRect(UxGraphicsContext& context, UxRect)
{
    context.fill(UxBezierPath::withRoundedRect(bounds(), 6), _backgroundColor);
    if (_backgroundStyle && _selectedIndex >= 0)
        _backgroundStyle->draw(context, _rectOfItem(_selectedIndex), _selectedIndex == _highlightedIndex);
    if (!_showsArrowButtons)
        return;
    const auto color = UxColor::labelColor();
    for (const int side : {-1, 1}) {
        const double middle = bounds().height / 2;
        const double x = side < 0 ? arrowWidth / 2 : bounds().width - arrowWidth / 2;
        UxBezierPath chevron;
        // Pointing outwards: the tip towards the scrubber's edge, the arms back towards its items.
        chevron.moveToPoint({x - side * 2.5, middle - 5});
        chevron.lineToPoint({x + side * 2.5, middle});
        chevron.lineToPoint({x - side * 2.5, middle + 5});
        // The arrow towards earlier items dims at item 0, the other at the last item. With nothing
        // selected the first is dim, and the second is not if there are items.
        const bool isEnabled =
            _count > 0 && (side * _leadingSign() < 0 ? _selectedIndex > 0 : _selectedIndex < _count - 1);
        context.stroke(chevron, isEnabled ? color : color.colorWithAlphaComponent(0.3), 1.5);
    }
}

void UxScrubber::mouseDown(const UxEvent& event)
{
    auto& data = *_private;
    // The delegate may release the scrubber in a call below; this reference keeps it alive until
    // the method returns.
    const auto self = refTo(this);
    const auto point = locationOf(event);
    // Arrows are handled before `_ignoresTouches` is looked at, so they work even when presses on
    // the items are ignored.
    if (const int step = _arrowStepAt(point)) {
        if (_count == 0)
            return;
        // A step past either end selects the same item again, and with nothing selected either
        // arrow picks item 0.
        const auto index = std::clamp(_selectedIndex < 0 ? 0 : _selectedIndex + step, 0L, _count - 1);
        _select(index, true);
        // The delegate may have answered with another selection, or reloaded the items; the glide goes there.
        setSelectedIndexAnimated(_selectedIndex);
        return;
    }
    if (_ignoresTouches)
        return;
    _stopMotion();
    data.pressStart = point;
    data.pressOffset = data.offset;
    data.isDragging = false;
    data.isPressOnItems = true;
    data.samples = {{UxClock::uptime(), point.x}};
    if (const auto delegate = this->delegate())
        delegate->didBeginInteractingWithScrubber(*this);
    _highlight(_indexAt(point));
}

void UxScrubber::mouseDragged(const UxEvent& event)
{
    auto& data = *_private;
    if (!data.pressStart || !data.isPressOnItems)
        return;
    const auto self = refTo(this);
    const auto point = locationOf(event);
    const double moved = point.x - data.pressStart->x;
    // Once a drag has begun, small distances count too, or the items would stick when the pointer
    // comes back near its start.
    if (!data.isDragging && std::abs(moved) < dragThreshold)
        return;
    if (!data.isDragging) {
        data.isDragging = true;
        _highlight(-1);
        _beginLiveScroll();
    }
    data.samples.emplace_back(UxClock::uptime(), point.x);
    if (data.samples.size() > 8)
        data.samples.erase(data.samples.begin());
    // Measured from the press, not from the last move, so an offset held at an end does not drift
    // from the pointer. From 100, moving 40 to the left gives 140, or 60 in a right-to-left
    // layout.
    _setOffset(data.pressOffset - moved * _leadingSign());
}

void UxScrubber::mouseUp(const UxEvent& event)
{
    auto& data = *_private;
    if (!data.pressStart || !data.isPressOnItems)
        return;
    const auto self = refTo(this);
    const auto point = locationOf(event);
    // Cleared before anything below, since `_endLiveScrollUnlessPressed` does nothing while a
    // press is on.
    data.pressStart.reset();
    data.isPressOnItems = false;
    const auto delegate = this->delegate();
    if (!data.isDragging) {
        const auto index = _indexAt(point);
        _highlight(-1);
        if (index >= 0)
            _select(index, true);
        if (delegate)
            delegate->didFinishInteractingWithScrubber(*this);
        if (index >= 0 && _itemAlignment != UxScrubberAlignment::None)
            _glideTo(_restingOffset(index, _itemAlignment));
        else
            _endLiveScrollUnlessPressed();
        return;
    }
    data.isDragging = false;
    const auto& [firstTime, firstX] = data.samples.front();
    const double elapsed = UxClock::uptime() - firstTime;
    // Going from x 200 to 120 in 0.1 seconds gives 800: the items follow the pointer, so a move to
    // the left raises the offset. The time runs up to now, so a pause before the release lowers
    // the speed.
    data.velocity = elapsed > 0 ? -(point.x - firstX) * _leadingSign() / elapsed : 0;
    if (delegate)
        delegate->didFinishInteractingWithScrubber(*this);
    if (_mode == UxScrubberMode::Free && std::abs(data.velocity) > slowestCoast * 4)
        _startMotion(static_cast<int>(Private::Motion::Coast));
    else
        _settle();
}

void UxScrubber::scrollWheel(const UxEvent& event)
{
    auto& data = *_private;
    const double delta = event.scrollingDelta.x != 0 ? event.scrollingDelta.x : event.scrollingDelta.y;
    if (delta == 0 || _count == 0 || data.pressStart)
        return;
    const auto self = refTo(this);
    _stopMotion();
    _beginLiveScroll();
    _setOffset(data.offset - delta * _leadingSign());
    // Each wheel event replaces this timer, so the scroll settles 0.2 seconds after the last one.
    data.wheelPauseTimer = UxTimer::after(wheelPause, weakly(this, [this] { _settle(); }));
}

// Geometry

UxRect UxScrubber::_track() const
{
    const double inset = _showsArrowButtons ? arrowWidth : 0;
    return {inset, 0, std::max(0.0, bounds().width - 2 * inset), bounds().height};
}

double UxScrubber::_itemWidth() const
{
    return _track().width / static_cast<double>(_layout->numberOfVisibleItems());
}

double UxScrubber::_leadingSign() const
{
    return UxApplication::isRightToLeft() ? -1 : 1;
}

UxRect UxScrubber::_rectOfItem(long index) const
{
    const auto track = _track();
    const double width = _itemWidth();
    const double along = static_cast<double>(index) * width - _private->offset;
    // With a track from 0 to 200, items 50 wide and an offset of 25, item 1 starts at 25, or at
    // 200 - 25 - 50 = 125 right to left.
    const double x = UxApplication::isRightToLeft() ? track.maxX() - along - width : track.x + along;
    return {x, 0, width, bounds().height};
}

long UxScrubber::_indexAt(UxPoint point) const
{
    const auto track = _track();
    const double width = _itemWidth();
    if (width <= 0 || point.x < track.x || point.x > track.maxX())
        return -1;
    const double along = UxApplication::isRightToLeft() ? track.maxX() - point.x : point.x - track.x;
    const auto index = static_cast<long>(std::floor((along + _private->offset) / width));
    return index >= 0 && index < _count ? index : -1;
}

int UxScrubber::_arrowStepAt(UxPoint point) const
{
    if (!_showsArrowButtons)
        return 0;
    // The left arrow gives -1 and the right one 1; the sign then flips for right to left, so that
    // -1 leads to the earlier item.
    const int towardsStart = point.x < arrowWidth ? -1 : point.x > bounds().width - arrowWidth ? 1 : 0;
    return towardsStart * static_cast<int>(_leadingSign());
}

double UxScrubber::_restingOffset(long index, UxScrubberAlignment alignment) const
{
    const double width = _itemWidth();
    const double room = _track().width;
    const double start = static_cast<double>(index) * width;
    // Item 5, 50 wide in a track of 200, starts at 250: leading asks for 250, trailing for 100 and
    // centred for 175, each then held within the ends.
    switch (alignment) {
    case UxScrubberAlignment::Leading: return _clampedOffset(start);
    case UxScrubberAlignment::Trailing: return _clampedOffset(start + width - room);
    case UxScrubberAlignment::Center: return _clampedOffset(start - (room - width) / 2);
    case UxScrubberAlignment::None: break;
    }
    // As little as shows the item whole.
    const double offset = _private->offset;
    // In that example the item is whole between 100 and 250: an offset of 0 becomes 100, 300
    // becomes 250 and 120 stays. `std::clamp` needs its bounds in order, which rests on an item
    // being no wider than the track.
    return _clampedOffset(std::clamp(offset, start + width - room, start));
}

double UxScrubber::_clampedOffset(double offset) const
{
    const double width = _itemWidth();
    const double room = _track().width;
    // Centred items may run past the ends by this much, so that the first and last can reach the
    // middle. Ten items 50 wide in a track of 200 give 75, and a range from -75 to 375.
    const double slack = _itemAlignment == UxScrubberAlignment::Center ? (room - width) / 2 : 0;
    const double most = static_cast<double>(_count) * width - room + slack;
    // When the items do not fill the track, `most` falls below the start, and the start wins.
    return std::max(-slack, std::min(offset, std::max(most, -slack)));
}

long UxScrubber::_middleIndex() const
{
    const double width = _itemWidth();
    if (_count == 0 || width <= 0)
        return -1;
    return std::clamp(static_cast<long>(std::floor((_private->offset + _track().width / 2) / width)), 0L, _count - 1);
}

// State

void UxScrubber::_select(long index, bool reports)
{
    // -1 is let through to clear the selection; anything else out of range leaves it as it was.
    if (index < -1 || index >= _count)
        return;
    const bool changes = std::exchange(_selectedIndex, index) != index;
    if (changes) {
        for (const auto& [shown, view] : _private->views)
            view->setSelected(shown == index);
        setNeedsDisplay();
        _private->overlay->setNeedsDisplay();
    }
    // Reported even when the index is unchanged, so a tap on the selected item reaches the
    // delegate too. It comes last because the delegate may select again or reload.
    if (reports && index >= 0) {
        if (const auto delegate = this->delegate())
            delegate->scrubberDidSelectItemAtIndex(*this, index);
    }
}

void UxScrubber::_highlight(long index)
{
    if (std::exchange(_highlightedIndex, index) == index)
        return;
    for (const auto& [shown, view] : _private->views)
        view->setHighlighted(shown == index);
    setNeedsDisplay();
    _private->overlay->setNeedsDisplay();
    if (const auto delegate = this->delegate(); delegate && index >= 0)
        delegate->scrubberDidHighlightItemAtIndex(*this, index);
}

void UxScrubber::_setOffset(double offset)
{
    const auto clamped = _clampedOffset(offset);
    if (clamped == _private->offset)
        return;
    _private->offset = clamped;
    setNeedsLayout();
    setNeedsDisplay();
    _private->overlay->setNeedsDisplay();
    // A continuous scrubber selects whatever passes the middle, but just in a live scroll: a glide
    // begun from code outside one passes items without selecting them.
    if (_isContinuous && _private->isLive && _itemAlignment != UxScrubberAlignment::None) {
        if (const auto middle = _middleIndex(); middle != _selectedIndex)
            _select(middle, true);
    }
}

void UxScrubber::_snapToSelection()
{
    // Written directly, since `_setOffset` could select and report the middle item during a
    // continuous live scroll. Without an alignment the selection is centred.
    _private->offset = _selectedIndex >= 0 ? _restingOffset(_selectedIndex,
                           _itemAlignment == UxScrubberAlignment::None ? UxScrubberAlignment::Center : _itemAlignment)
                                           : _clampedOffset(_private->offset);
    setNeedsLayout();
    setNeedsDisplay();
    _private->overlay->setNeedsDisplay();
}

// Motion

void UxScrubber::_beginLiveScroll()
{
    if (std::exchange(_private->isLive, true))
        return;
    UxNotificationCenter::defaultCenter().post(UxScrollViewWillStartLiveScrollNotification, this);
}

void UxScrubber::_endLiveScrollUnlessPressed()
{
    // The press is tested first, so that the flag survives it and the release can still send the
    // closing notification.
    if (_private->pressStart || !std::exchange(_private->isLive, false))
        return;
    UxNotificationCenter::defaultCenter().post(UxScrollViewDidEndLiveScrollNotification, this);
}

void UxScrubber::_settle()
{
    _private->wheelPauseTimer = {};
    if (_itemAlignment == UxScrubberAlignment::None || _count == 0) {
        _stopMotion();
        return _endLiveScrollUnlessPressed();
    }
    const auto middle = _middleIndex();
    // Outside free mode, and without continuous selection, the selection stays and the middle item
    // is merely brought to rest.
    if (_isContinuous || _mode == UxScrubberMode::Free)
        _select(middle, middle != _selectedIndex);
    _glideTo(_restingOffset(middle, _itemAlignment));
}

void UxScrubber::_glideTo(double offset)
{
    auto& data = *_private;
    data.glideFrom = data.offset;
    data.glideTo = _clampedOffset(offset);
    data.glideStart = UxClock::uptime();
    if (data.glideFrom == data.glideTo) {
        _stopMotion();
        return _endLiveScrollUnlessPressed();
    }
    _startMotion(static_cast<int>(Private::Motion::Glide));
}

void UxScrubber::_startMotion(int motion)
{
    auto& data = *_private;
    data.motion = static_cast<Private::Motion>(motion);
    // Reset so that the first tick of a coast does not count time from before it began. A coast
    // that turns into a glide keeps its timer.
    data.lastTick = UxClock::uptime();
    if (!data.timer)
        data.timer = UxTimer::every(frameInterval, weakly(this, &UxScrubber::_tick));
}

void UxScrubber::_stopMotion()
{
    _private->motion = Private::Motion::None;
    _private->timer = {};
    _private->wheelPauseTimer = {};
}

void UxScrubber::_tick()
{
    auto& data = *_private;
    // The delegate may be called from here, and stopping drops the timer whose callback this is;
    // the reference keeps the scrubber through both.
    const auto self = refTo(this);
    const auto now = UxClock::uptime();
    const double elapsed = std::max(0.0, now - std::exchange(data.lastTick, now));
    if (data.motion == Private::Motion::Glide) {
        // Taken from the start time, not from summed ticks, so late ticks do not lengthen the
        // glide. Halfway, at 0.125 seconds, `eased` is already 1 - 0.125 = 0.875: fast at first,
        // then slowing.
        const double progress = std::min(1.0, (now - data.glideStart) / glideDuration);
        const double eased = 1 - std::pow(1 - progress, 3);
        _setOffset(data.glideFrom + (data.glideTo - data.glideFrom) * eased);
        if (progress >= 1) {
            _stopMotion();
            _endLiveScrollUnlessPressed();
        }
        return;
    }
    if (data.motion == Private::Motion::Coast) {
        const auto before = data.offset;
        _setOffset(data.offset + data.velocity * elapsed);
        // Raising to the elapsed time makes the slowing independent of the tick rate: 600 points a
        // second falls to 30 after one second, however many ticks that took.
        data.velocity *= std::pow(coastRetention, elapsed);
        // An offset held at an end no longer changes, and the coast stops there rather than run on
        // unseen.
        if (std::abs(data.velocity) < slowestCoast || data.offset == before)
            _settle();
        return;
    }
    _stopMotion();
}

void UxScrubber::_drawOverlay(UxGraphicsContext& context)
{
    if (_overlayStyle && _selectedIndex >= 0)
        _overlayStyle->draw(context, _rectOfItem(_selectedIndex), _selectedIndex == _highlightedIndex);
    if (!_showsAdditionalContentIndicators || _count == 0)
        return;
    const auto track = _track();
    // A fade from a clear colour would not show, so the window's background stands in for it.
    const auto ground = _backgroundColor != UxColor::clearColor() ? _backgroundColor : UxColor::windowBackgroundColor();
    const bool hasBefore = _private->offset > 0.5;
    const bool hasAfter = _private->offset + track.width < static_cast<double>(_count) * _itemWidth() - 0.5;
    const bool isRightToLeft = UxApplication::isRightToLeft();
    const auto fade = [&](double x, double towards) {
        const UxRect rect{towards > 0 ? x : x - fadeWidth, 0, fadeWidth, bounds().height};
        context.fillGradient(rect, {x, 0}, ground, {x + towards * fadeWidth, 0}, ground.colorWithAlphaComponent(0));
    };
    // Right to left, the later items lie beyond the left edge, so the two tests trade sides.
    if (isRightToLeft ? hasAfter : hasBefore)
        fade(track.x, 1);
    if (isRightToLeft ? hasBefore : hasAfter)
        fade(track.maxX(), -1);
}

}
