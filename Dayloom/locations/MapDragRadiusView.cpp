/*
 * Draws a circle of adjustable radius round a map annotation, with a handle on its right edge and
 * a label giving the radius. The handle records the pointer and calls the radius view, which turns
 * the pointer's horizontal distance from the centre into metres and redraws the overlays. On
 * release the radius is stored, the delegate is told, and a short timer puts the handle back.
 * Accessibility actions change the radius in whole steps instead. updateOverlays refreshes the
 * scale and the centre that placing the handle relies on, so it runs before animateHandleIn.
 */
#include "Dayloom/locations/MapDragRadiusView.h"

#include "Dayloom/UxViewAdditions.h"
#include "Dayloom/locations/PnUIProximityCircle.h"
#include "basework/UxFormat.h"
#include "basework/UxNumberFormatter.h"
#include "basework/UxTimer.h"
#include "basework/dates/UxLocale.h"
#include "paneforge/drawing/UxGraphicsContext.h"
#include "paneforge/text/UxTextField.h"
#include "paneforge/views/UxAnimationGroup.h"
#include "paneforge/windows/UxApplication.h"
#include "paneforge/windows/UxWindow.h"

#include <algorithm>
#include <cmath>

namespace dayloom {
namespace {

// The handle's full size, which animateHandleIn restores after an interrupted pop.
constexpr UxSize handleSize{20, 20};
// In points: the label's offset from the centre line, its gap from the circle's edge, and the
// least distance it keeps from the view's border.
constexpr double labelRise = 8.0;
constexpr double labelMargin = 10.0;
constexpr double labelInset = 4.0;
/// The circle's outline is drawn 4 points wide on its edge; a label beside it keeps this far from the edge.
constexpr double outlineClearance = 4.0;
constexpr UxTimeInterval slideDuration = 1.0;
constexpr UxTimeInterval popDuration = double(0.35f);
constexpr UxTimeInterval reshowDelay = double(0.01f);

/// How far a timing curve through (0, 0), the two control points and (1, 1) has come at the fraction of its time.
double timingCurve(UxPoint first, UxPoint second, double time)
{
    // A cubic Bézier in one coordinate; its end values are 0 and 1, so the first term drops out
    // and the last has no factor.
    const auto bezier = [](double one, double two, double t) {
        return 3 * one * t * (1 - t) * (1 - t) + 3 * two * t * t * (1 - t) + t * t * t;
    };
    // The curve's x grows with its parameter, so halving finds the parameter for the time.
    double low = 0, high = 1;
    // Forty halvings narrow the parameter to 2^-40, about 1e-12.
    for (int step = 0; step < 40; ++step) {
        const double middle = (low + high) / 2;
        (bezier(first.x, second.x, middle) < time ? low : high) = middle;
    }
    return bezier(first.y, second.y, (low + high) / 2);
}

double easeOut(double time)
{
    // Halving only comes close to the end, so the last value is returned exactly. Half the time
    // already gives about 0.685 of the way.
    return time >= 1 ? 1 : timingCurve({0, 0}, {0.58, 1}, time);
}

double easeInEaseOut(double time)
{
    return time >= 1 ? 1 : timingCurve({0.42, 0}, {0.58, 1}, time);
}

}

void MapDragHandleView::init(UxRect frame)
{
    UxView::init(frame);
}

void MapDragHandleView::setFillColor(std::optional<UxColor> color)
{
    // Without a colour nothing is drawn, but the view stays in place and goes on receiving the
    // drag that hid it.
    _fillColor = color;
    setNeedsDisplay();
}

void MapDragHandleView::drawRect(UxGraphicsContext& context, UxRect)
{
    if (_fillColor)
        context.fill(UxBezierPath::withOvalInRect(bounds()), *_fillColor);
}

void MapDragHandleView::mouseDown(const UxEvent& event)
{
    _lastPointerLocation = event.locationInWindow;
}

void MapDragHandleView::mouseDragged(const UxEvent& event)
{
    // Stored before the call, because the radius view reads the position back through
    // lastPointerLocation().
    _lastPointerLocation = event.locationInWindow;
    if (const auto view = radView())
        view->resizeCircleDragEnded(false);
}

void MapDragHandleView::mouseUp(const UxEvent& event)
{
    _lastPointerLocation = event.locationInWindow;
    if (const auto view = radView())
        view->resizeCircleDragEnded(true);
}

UxAccessibilityValue MapDragHandleView::accessibilityAttributeValue(UxAccessibilityAttribute attribute)
{
    const auto view = radView();
    switch (attribute) {
    case UxAccessibilityAttribute::Role: return UxAccessibilityRole::Slider;
    case UxAccessibilityAttribute::Description: return localizedString("Radius");
    // The label's own text, so the value read out matches the number and unit on screen.
    case UxAccessibilityAttribute::Value: return view ? view->text()->stringValue() : std::string();
    case UxAccessibilityAttribute::Children: return UxAccessibilityElements{};
    default: return UxView::accessibilityAttributeValue(attribute);
    }
}

std::vector<UxAccessibilityAction> MapDragHandleView::accessibilityActionNames() const
{
    return {UxAccessibilityAction::Increment, UxAccessibilityAction::Decrement};
}

bool MapDragHandleView::accessibilityPerformAction(UxAccessibilityAction action)
{
    const auto view = radView();
    if (!view || (action != UxAccessibilityAction::Increment && action != UxAccessibilityAction::Decrement))
        return UxView::accessibilityPerformAction(action);
    // False when the delegate forbids the change or the radius is already at its limit. The
    // notification follows only a real change, and comes after stepRadius has rewritten the label
    // that the value is read from.
    if (!view->stepRadius(action == UxAccessibilityAction::Increment ? 1 : -1))
        return false;
    UxAccessibilityPostNotification(refTo(this), UxAccessibilityNotification::ValueChanged);
    return true;
}

void MapDragRadiusView::init(UxRect frame)
{
    UxView::init(frame);
    _handleImageView = make<MapDragHandleView>(UxRect::withSize(handleSize));
    // refTo(this) needs an object that a shared pointer already owns, so the view has to be
    // created with make. The handle and the label join the view later, in animateHandleIn.
    _handleImageView->setRadView(std::static_pointer_cast<MapDragRadiusView>(refTo(this)));
    _text = UxTextField::labelWithString({}, UxFont::boldSystemFontOfSize(11), UxColor::systemBlueColor());
    _text->setAlignment(UxTextAlignment::Center);
    _text->setDrawsBackground(false);
    _text->setBezeled(false);
    _text->setSelectable(false);
    _text->setEditable(false);
}

Ref<UxView> MapDragRadiusView::hitTest(UxPoint point)
{
    const auto hit = UxView::hitTest(point);
    // Only the handle takes the mouse; a hit on the label or the empty area is turned down, so it
    // can go to what lies beneath.
    return hit == _handleImageView ? hit : nullptr;
}

void MapDragRadiusView::addHandleForAnnotation(const std::shared_ptr<TpAnnotation>& annotation)
{
    if (!annotation)
        return;
    // Compared by identity: a different annotation makes the handle slide out, while the same one,
    // as after a resize, gets it back in place at once.
    const bool isNew = annotation != _annotation;
    _annotation = annotation;
    updateOverlays();
    animateHandleIn(isNew);
}

void MapDragRadiusView::recalcMetersPerPixel()
{
    const auto map = mapView();
    const double width = bounds().width;
    // Zero stands for an unknown scale, and metersPerPixel() tries again on its next call.
    if (!map || width == 0) {
        _metersPerPixel = 0;
        return;
    }
    const auto west = map->convertPointToCoordinateFromView({0, 0}, refTo(this));
    const auto east = map->convertPointToCoordinateFromView({width, 0}, refTo(this));
    // The ground distance across the whole width, per point: 2000 metres over a view 400 points
    // wide give 5.
    _metersPerPixel = GvDistanceBetween(west, east) / width;
}

double MapDragRadiusView::metersPerPixel()
{
    if (_metersPerPixel == 0)
        recalcMetersPerPixel();
    return _metersPerPixel == 0 ? 1.0 : _metersPerPixel;
}

UxPoint MapDragRadiusView::calculatedCenter() const
{
    const auto map = mapView();
    return map && _annotation ? map->convertCoordinateToPointToView(_annotation->coordinate(), refTo(this)) : UxPoint{};
}

UxPoint MapDragRadiusView::_edgePoint(double radius)
{
    // Straight to the right of the centre: 500 metres at 5 metres per point lie 100 points away.
    return {_center.x + radius / metersPerPixel(), _center.y};
}

void MapDragRadiusView::_removeOverlays()
{
    if (const auto map = mapView()) {
        map->removeOverlay(_circleOverlay);
        map->removeOverlay(_dashOverlay);
    }
}

void MapDragRadiusView::updateOverlays()
{
    recalcMetersPerPixel();
    _center = calculatedCenter();
    _removeOverlays();
    const auto map = mapView();
    if (!map || !_annotation)
        return;
    const auto coordinate = _annotation->coordinate();
    _circleOverlay = PnUIProximityCircle::circleWithCenterCoordinate(coordinate, _radius);
    // The line's end is taken from the handle's point in the view, so that line and handle meet on
    // screen.
    const auto end = map->convertPointToCoordinateFromView(_edgePoint(_radius), refTo(this));
    _dashOverlay = TpPolyline::polylineWithCoordinates({coordinate, end});
    map->addOverlay(_dashOverlay);
    map->addOverlay(_circleOverlay);
    map->addOverlay(_dashOverlay);
}

void MapDragRadiusView::animateHandleIn(bool animated)
{
    // A slide or pop cut short leaves the handle whole, where it belongs.
    _animation = {};
    _animating = false;
    _handleImageView->setFrameSize(handleSize);
    setCenter(*_handleImageView, _center);
    // A drag clears the colour, so it has to be set again here.
    _handleImageView->setFillColor(UxColor::systemBlueColor());
    if (!_handleImageView->superview())
        addSubview(_handleImageView);
    if (!_text->superview())
        addSubview(_text);
    const auto edge = _edgePoint(_radius);
    if (!animated) {
        setCenter(*_handleImageView, edge);
        updateTextWithRadius(_radius);
        return;
    }
    _animating = true;
    _text->setHidden(true);
    setCenter(*_handleImageView, _center);
    UxAnimationGroup group(slideDuration);
    auto end = _handleImageView->frame();
    // A frame is placed by its corner, so half the size is taken off to centre it on the edge.
    end.x = edge.x - end.width / 2;
    end.y = edge.y - end.height / 2;
    group.animateFrame(_handleImageView, end);
    // Runs when the slide is over, and not at all if the view is gone by then. The label appears
    // only now, and _animating turns false while the pop is still starting.
    _animation = group.start(weakly(this, [this] {
        popAnimateHandle();
        updateTextWithRadius(_radius);
        _animating = false;
    }));
}

void MapDragRadiusView::popAnimateHandle()
{
    // Half size, then a little larger than itself, a little smaller, and itself: at the key times 0, 0.5, 0.9, 1.
    const auto frame = _handleImageView->frame();
    // Every step is laid out round this fixed point, so the handle grows and shrinks without
    // wandering.
    const UxPoint middle{frame.midX(), frame.midY()};
    UxAnimationGroup group(popDuration);
    group.animate([handle = Weak<MapDragHandleView>(_handleImageView), middle](double eased) {
        const auto strong = handle.lock();
        if (!strong)
            return;
        // The group eases its run as a whole; the key times are of the time itself, so its easing is undone first.
        const double fraction = 0.5 - std::sin(std::asin(std::clamp(1 - 2 * eased, -1.0, 1.0)) / 3);
        // The sine expression above inverts 3t² − 2t³, and its clamp keeps rounding from leaving
        // the arcsine's range. An eased value of 0 gives fraction 0 and scale 0.5, a handle of 10
        // points; 0.5 gives fraction 0.5 and scale 1.2, 24 points.
        const double scale = fraction < 0.5 ? std::lerp(0.5, 1.2, easeOut(fraction / 0.5))
            : fraction < 0.9                ? std::lerp(1.2, 0.9, easeInEaseOut((fraction - 0.5) / 0.4))
                                            : std::lerp(0.9, 1.0, easeInEaseOut((fraction - 0.9) / 0.1));
        const UxSize size{handleSize.width * scale, handleSize.height * scale};
        strong->setFrame({middle.x - size.width / 2, middle.y - size.height / 2, size.width, size.height});
    });
    _animation = group.start();
}

bool MapDragRadiusView::usesMetric()
{
    return UxLocale::currentLocale().usesMetricSystem();
}

double MapDragRadiusView::feetToMeters(double feet)
{
    return feet * metersPerFoot;
}

double MapDragRadiusView::minimumInMeters()
{
    // 328.084 feet are about 100 metres, so both units start at nearly the same length.
    return usesMetric() ? minimumRadius : feetToMeters(double(328.084f));
}

void MapDragRadiusView::updateTextWithRadius(double radius)
{
    _text->setHidden(false);
    const bool metric = usesMetric();
    // Fractions are cut off, not rounded: 152.9 metres show as 152. The lower bound of 0 matters
    // because converting a negative number to an unsigned type is undefined.
    const auto value = static_cast<unsigned long long>(std::max(0.0, metric ? radius : radius / metersPerFoot));
    const auto number =
        UxNumberFormatter::localizedStringFromNumberInText(double(value), UxNumberFormatterStyle::Decimal);
    const auto unit = metric ? localizedString("METERS", "") : localizedString("FEET", "");
    _text->setStringValue(stringWithFormat("%@ %@", number, unit));
    // Has to come before the width is read, as that depends on the new text.
    _text->sizeToFit();
    const double perPoint = metersPerPixel();
    const double reach = radius / perPoint;
    const double width = _text->frame().width;
    const auto bounds = this->bounds();
    // With a reach of 100 points a label 70 wide fits, since 80 ≤ 100, and is centred 50 points
    // from the pin.
    if (width + labelMargin <= reach) {
        // Half-way along the line, or nearer the pin where the circle reaches beyond the map.
        setCenter(
            *_text, {std::min(_center.x + reach / 2, bounds.maxX() - labelInset - width / 2), _center.y + labelRise});
        return;
    }
    // Too long for the radius, it stands beside the handle; where the map ends first, beside the circle's other
    // side, and failing that above or below the circle, clear of its outline, inside the map. Where none of these
    // has room the circle is nearly as tall as the map, and the label stands inside it under the pin.
    const double right = _center.x + reach + width / 2 + labelMargin;
    // With a reach of 40 and a width of 70 the centre lies 85 points from the pin on either side,
    // leaving 10 between label and circle, which is half the handle's width.
    const double left = _center.x - reach - width / 2 - labelMargin;
    const double height = _text->frame().height;
    const double above = _center.y + reach + outlineClearance + height / 2;
    const double below = _center.y - reach - outlineClearance - height / 2;
    // In a view too narrow for the label and both insets the outer max wins, so the label's start
    // stays visible.
    const double middle =
        std::max(bounds.x + labelInset + width / 2, std::min(_center.x, bounds.maxX() - labelInset - width / 2));
    if (right + width / 2 <= bounds.maxX() - labelInset)
        setCenter(*_text, {right, _center.y});
    else if (left - width / 2 >= bounds.x + labelInset)
        setCenter(*_text, {left, _center.y});
    else if (above + height / 2 <= bounds.maxY() - labelInset)
        setCenter(*_text, {middle, above});
    else if (below - height / 2 >= bounds.y + labelInset)
        setCenter(*_text, {middle, below});
    else
        setCenter(*_text, {middle, _center.y - labelRise});
}

UxPoint MapDragRadiusView::_mousePoint() const
{
    // The handle's last event is preferred to the live pointer. Its position is in window
    // coordinates, which is what converting from a null view means.
    if (const auto pointer = _handleImageView->lastPointerLocation())
        return convertPointFromView(*pointer, nullptr);
    const auto window = this->window();
    // The centre counts as a distance of 0, which the resize then raises to the minimum radius.
    if (!window)
        return _center;
    const auto onScreen = UxApplication::mouseLocation();
    const auto inWindow = window->convertRectFromScreen({onScreen.x, onScreen.y, 0, 0});
    return convertPointFromView({inWindow.x, inWindow.y}, nullptr);
}

void MapDragRadiusView::resizeCircleDragEnded(bool ended)
{
    // Without a delegate the radius may change. When it may not, dragging does nothing, and the
    // release rebuilds handle and overlays from the unchanged _radius.
    if (const auto delegate = this->delegate(); delegate && !delegate->radiusCanChange()) {
        if (ended)
            resizeCircleAfterDelay();
        return;
    }
    const auto center = _center;
    _removeOverlays();
    _handleImageView->setFillColor(std::nullopt);
    const auto mouse = _mousePoint();
    // Only the horizontal distance counts: 120 points to the right at 5 metres per point make 600
    // metres. A pointer left of the centre gives a negative value and so the minimum.
    const double radius = std::clamp((mouse.x - center.x) * metersPerPixel(), minimumRadius, maximumRadius);
    const auto map = mapView();
    if (map && _annotation) {
        const auto coordinate = _annotation->coordinate();
        // A plain circle serves during the drag; updateOverlays replaces it with a
        // PnUIProximityCircle once the handle returns.
        _circleOverlay = TpCircle::circleWithCenterCoordinate(coordinate, radius);
        map->addOverlay(_circleOverlay);
        const auto end =
            map->convertPointToCoordinateFromView({center.x + radius / metersPerPixel(), center.y}, refTo(this));
        _dashOverlay = TpPolyline::polylineWithCoordinates({coordinate, end});
        map->addOverlay(_dashOverlay);
    }
    setNeedsDisplay();
    // Until the release _radius keeps its old value and the delegate hears nothing; the steps
    // before this one are only a preview.
    if (ended) {
        removeHandle(false);
        _radius = radius;
        if (const auto delegate = this->delegate())
            delegate->radiusDidChange(radius);
        _reshow = UxTimer::after(reshowDelay, weakly(this, &MapDragRadiusView::resizeCircleAfterDelay));
    }
    // Comes after removeHandle, which hides the label; this shows it again with the new radius.
    updateTextWithRadius(radius);
}

bool MapDragRadiusView::stepRadius(int steps)
{
    if (const auto delegate = this->delegate(); delegate && !delegate->radiusCanChange())
        return false;
    // A step is the least radius of the locale's unit: 100 metres, or 328 feet.
    const double step = minimumInMeters();
    // Rounding first puts a dragged radius back on whole steps: with steps of 100, 260 metres
    // count as 3, so one step up gives 400 and one down 200.
    const double current = std::round(_radius / step);
    const double radius = std::clamp((current + steps) * step, minimumRadius, maximumRadius);
    // At either limit the clamp gives back the current radius; false then tells the caller that
    // nothing changed.
    if (radius == _radius)
        return false;
    _radius = radius;
    if (const auto delegate = this->delegate())
        delegate->radiusDidChange(radius);
    // The new circle and centre have to be in place before the handle is set on the edge.
    updateOverlays();
    animateHandleIn(false);
    setNeedsDisplay();
    return true;
}

void MapDragRadiusView::resizeCircleAfterDelay()
{
    removeHandle(false);
    // The annotation is the stored one, so the handle returns without sliding; if there is none,
    // it stays away.
    addHandleForAnnotation(_annotation);
    setNeedsDisplay();
}

void MapDragRadiusView::removeHandle(bool removeOverlays)
{
    _text->setHidden(true);
    // A resize passes false to keep its circle and line on the map. The handle and label objects
    // are kept either way, ready for animateHandleIn to show again.
    if (removeOverlays) {
        _removeOverlays();
        _circleOverlay = nullptr;
        _dashOverlay = nullptr;
    }
    _handleImageView->removeFromSuperview();
}

}
