/*
 * Turns presses, drags and wheel turns into scrolls that are reported to a delegate and can end in
 * a timed glide. A press records where it began, movement past the threshold opens the scroll, and
 * the release hands the measured speed to _coast(), which a pause of the wheel also reaches, with
 * no speed. The scrolling flag stays set until _endScroll(), while coasting is a phase within it
 * that a new press stops. These steps share their state in Motion, but read the current offset
 * from the clip view.
 */
#include "paneforge/views/UxKineticScrollView.h"

#include "basework/UxClock.h"
#include "basework/UxScopedValue.h"
#include "basework/UxTimer.h"
#include "paneforge/windows/UxApplication.h"
#include "paneforge/windows/WindowPrivate.h"

#include <cmath>
#include <deque>

namespace dayloom {
namespace {

/// How long a released document would take to lose two thirds of its speed.
constexpr UxTimeInterval decelerationTime = 0.325;
/// The movements that count towards the speed at the release.
constexpr UxTimeInterval velocityWindow = 0.1;
/// A finger that has rested this long before it lets go throws nothing.
constexpr UxTimeInterval restingTime = 0.05;
// The shortest glide, and the length of one without speed, such as when the delegate moves the
// target after a wheel turn.
constexpr UxTimeInterval settlingTime = 0.2;
// A throw whose target stays as computed takes 3 * 0.325 = 0.975 seconds whatever its speed, so
// this limit is for a farther target chosen by the delegate.
constexpr UxTimeInterval longestCoast = 1.6;
constexpr UxTimeInterval frameInterval = 1.0 / 60;

double length(UxPoint point)
{
    return std::hypot(point.x, point.y);
}

}

struct UxKineticScrollView::Motion {
    struct Sample {
        UxTimeInterval time;
        UxPoint offset;
    };

    bool isScrolling = false;
    bool isCoasting = false;
    /// The keys held at the last input, which the coasting goes on with.
    UxEventModifierFlags modifierFlags = UxEventModifierFlags::None;
    std::optional<UxPoint> pressStart;
    UxPoint offsetAtPress;
    std::deque<Sample> samples;
    UxHandle coastFrames;
    UxHandle coastEnd;
    UxHandle wheelRest;

    void addSample(UxPoint offset)
    {
        const auto now = UxClock::uptime();
        samples.push_back({now, offset});
        while (samples.size() > 2 && samples.front().time < now - velocityWindow)
            samples.pop_front();
    }

    // Measured on the document's offset and not on the finger, so a drag held against the edge
    // throws nothing. Going from offset 100 to 130 in 0.1 seconds gives 300 points a second.
    UxPoint releaseVelocity() const
    {
        const auto now = UxClock::uptime();
        if (samples.size() < 2 || samples.back().time < now - restingTime)
            return {};
        const auto& first = samples.front();
        const auto& last = samples.back();
        const double elapsed = last.time - first.time;
        if (elapsed <= 0)
            return {};
        return {(last.offset.x - first.offset.x) / elapsed, (last.offset.y - first.offset.y) / elapsed};
    }
};

UxKineticScrollView::UxKineticScrollView()
    : _motion(std::make_unique<Motion>())
{
}

// Defined here because unique_ptr can only destroy Motion where the type is complete.
UxKineticScrollView::~UxKineticScrollView() = default;

void UxKineticScrollView::init(UxRect frame)
{
    UxScrollView::init(frame);
}

bool UxKineticScrollView::isScrolling() const
{
    return _motion->isScrolling;
}

bool UxKineticScrollView::isCoasting() const
{
    return _motion->isCoasting;
}

// The touch is not passed on, so it never reaches the end of the responder chain, and the press
// sends no mouse events that would drag a second time.
void UxKineticScrollView::touchesBeganWithEvent(const UxEvent& event)
{
    _motion->modifierFlags = event.modifierFlags;
    _pressBegan(locationOf(event));
}

void UxKineticScrollView::touchesMovedWithEvent(const UxEvent& event)
{
    _motion->modifierFlags = event.modifierFlags;
    _pressMoved(locationOf(event));
}

void UxKineticScrollView::touchesEndedWithEvent(const UxEvent& event)
{
    _motion->modifierFlags = event.modifierFlags;
    UxScrollView::touchesEndedWithEvent(event);
    _pressEnded();
}

void UxKineticScrollView::touchesCancelledWithEvent(const UxEvent& event)
{
    UxScrollView::touchesCancelledWithEvent(event);
    _pressCancelled();
}

void UxKineticScrollView::mouseDown(const UxEvent& event)
{
    _motion->modifierFlags = event.modifierFlags;
    _pressBegan(locationOf(event));
}

void UxKineticScrollView::mouseDragged(const UxEvent& event)
{
    _motion->modifierFlags = event.modifierFlags;
    _pressMoved(locationOf(event));
}

void UxKineticScrollView::mouseUp(const UxEvent& event)
{
    _motion->modifierFlags = event.modifierFlags;
    // Whoever stands behind hears of the release while the scroll is still under way.
    UxScrollView::mouseUp(event);
    _pressEnded();
}

void UxKineticScrollView::scrollWheel(const UxEvent& event)
{
    const auto self = refTo(this);
    _motion->modifierFlags = event.modifierFlags;
    const auto before = _offset();
    auto delta = event.scrollingDelta;
    const auto document = documentView() ? documentView()->frame() : UxRect{};
    // A document that only runs sideways takes the turns of an ordinary wheel as sideways ones, towards its start.
    if (document.height <= contentView()->frame().height && std::abs(delta.y) > std::abs(delta.x))
        delta = {UxApplication::isRightToLeft() ? -delta.y : delta.y, 0};
    const UxPoint moved = before - UxPoint{delta.x, contentView()->isFlipped() ? delta.y : -delta.y};
    // Tried out first: where the document cannot move, the event goes to the base class and no
    // scroll is reported. Otherwise the offset is put back, so that the delegate hears of the
    // beginning at the old offset.
    if (!_motion->isScrolling) {
        contentView()->scrollToPoint(moved);
        if (_offset() == before) {
            UxScrollView::scrollWheel(event);
            return;
        }
        contentView()->scrollToPoint(before);
        _beginScroll();
    }
    _stopCoasting();
    _setOffset(moved);
    _motion->wheelRest = UxTimer::after(wheelPause, weakly(this, [this] { _coast({}); }));
}

void UxKineticScrollView::_pressBegan(UxPoint point)
{
    // Catches a glide but leaves isScrolling set, so the drag that follows needs no threshold and
    // reports no second beginning.
    _stopCoasting();
    _motion->wheelRest.cancel();
    _motion->pressStart = point;
    _motion->offsetAtPress = _offset();
    _motion->samples.clear();
    _motion->addSample(_motion->offsetAtPress);
}

void UxKineticScrollView::_pressMoved(UxPoint point)
{
    if (!_motion->pressStart)
        return;
    const auto moved = point - *_motion->pressStart;
    if (!_motion->isScrolling) {
        if (length(moved) < dragThreshold)
            return;
        _beginScroll();
    }
    // Counted from the press and not from the last move, so the document lines up with the finger
    // again after a pull past its edge. From an offset of 100, a move of 10 in y gives 110 if the
    // document is flipped and 90 if not.
    const auto& start = _motion->offsetAtPress;
    _setOffset({start.x - moved.x, contentView()->isFlipped() ? start.y + moved.y : start.y - moved.y});
    _motion->addSample(_offset());
}

void UxKineticScrollView::_pressEnded()
{
    if (!std::exchange(_motion->pressStart, std::nullopt))
        return;
    // A press that caught a glide without moving has one sample, hence no speed, and the scroll
    // settles here.
    if (_motion->isScrolling && !_motion->isCoasting)
        _coast(_motion->releaseVelocity());
}

void UxKineticScrollView::_pressCancelled()
{
    // A lost press throws nothing: the document settles where it is.
    if (std::exchange(_motion->pressStart, std::nullopt) && _motion->isScrolling && !_motion->isCoasting)
        _coast({});
}

void UxKineticScrollView::_beginScroll()
{
    const auto self = refTo(this);
    _motion->isScrolling = true;
    if (const auto delegate = this->delegate())
        delegate->didBeginScrollInScrollView(*this);
}

void UxKineticScrollView::_coast(UxPoint velocity)
{
    const auto self = refTo(this);
    _motion->wheelRest.cancel();
    if (!_motion->isScrolling)
        return;
    const auto start = _offset();
    auto target = _limited(start + UxPoint{velocity.x * decelerationTime, velocity.y * decelerationTime});
    if (const auto delegate = this->delegate())
        delegate->scrollViewBeganMomentum(*this, velocity, target);
    // The delegate may have ended the scroll, or released the document, meanwhile.
    if (!_motion->isScrolling)
        return;
    const auto distance = target - start;
    const double speed = length(velocity);
    if (length(distance) < 0.5) {
        _setOffset(target);
        _endScroll();
        return;
    }
    // The easing curve starts with a slope of 3, so this duration makes the first speed match the
    // release: 1000 points a second over 325 points takes 0.975 seconds. If the edge cuts the
    // distance to 50, the result of 0.15 is raised to 0.2.
    const double duration =
        speed > 1 ? std::clamp(3 * length(distance) / speed, settlingTime, longestCoast) : settlingTime;
    const auto begun = UxClock::uptime();
    const auto step = [this, start, distance, begun, duration] {
        const double fraction = std::min((UxClock::uptime() - begun) / duration, 1.0);
        // Ease out as a thrown object does, at the speed of the release.
        const double travelled = 1 - std::pow(1 - fraction, 3);
        _setCoastingOffset({start.x + distance.x * travelled, start.y + distance.y * travelled});
    };
    _motion->isCoasting = true;
    _motion->coastFrames = UxTimer::every(frameInterval, weakly(this, step));
    // The frames need not land exactly on the end of the duration, so the target is set once more
    // before the scroll ends.
    _motion->coastEnd = UxTimer::after(duration, weakly(this, [this, target] {
        _motion->coastFrames.cancel();
        _setCoastingOffset(target);
        _endScroll();
    }));
}

void UxKineticScrollView::_endScroll()
{
    const auto self = refTo(this);
    _stopCoasting();
    // Cleared before the delegate is called, so that one scroll reports one end, and a scroll
    // begun from within the report keeps its flag.
    if (!std::exchange(_motion->isScrolling, false))
        return;
    if (const auto delegate = this->delegate())
        delegate->didEndScrollInScrollView(*this);
}

void UxKineticScrollView::_stopCoasting()
{
    _motion->isCoasting = false;
    _motion->coastFrames.cancel();
    _motion->coastEnd.cancel();
}

void UxKineticScrollView::_setCoastingOffset(UxPoint offset)
{
    // Those who follow the scroll see the keys that were held when the finger let go, as in any event of the gesture.
    UxEvent momentum{.type = UxEventType::ScrollWheel, .window = window(), .modifierFlags = _motion->modifierFlags};
    auto& current = ApplicationState::shared().currentEvent;
    // An event already being handled stays current; otherwise the momentum event takes its place
    // until this returns.
    const UxScopedValue during(current, current ? *current : std::move(momentum));
    _setOffset(offset);
}

// The inner max keeps the upper limit from falling below 0, which std::clamp does not allow, when
// the document is smaller than the view.
UxPoint UxKineticScrollView::_limited(UxPoint offset) const
{
    const auto document = documentView() ? documentView()->frame().size() : UxSize{};
    const auto visible = contentView()->frame().size();
    return {std::clamp(offset.x, 0.0, std::max(document.width - visible.width, 0.0)),
        std::clamp(offset.y, 0.0, std::max(document.height - visible.height, 0.0))};
}

UxPoint UxKineticScrollView::_offset() const
{
    return contentView()->bounds().origin();
}

void UxKineticScrollView::_setOffset(UxPoint offset)
{
    contentView()->scrollToPoint(offset);
}

}
