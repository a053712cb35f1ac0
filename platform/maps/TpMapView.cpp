/*
 * Keeps the map's state as a centre in map points, where the world is one unit wide and high, and
 * a zoom; conversions, pin frames and overlay projections are worked out from these two. Region
 * changes and zoom steps go through _moveTo, which bounds the values and tells the delegate before
 * and after, while drags and the wheel change the centre directly and shift the painted ground.
 * Pins are subviews, so a change of centre or zoom has to be followed by placing them again.
 * Overlays are painted over the tiles in drawRect.
 */
#include "maps/TpMapView.h"

#include "basework/UxFormat.h"
#include "basework/UxQueue.h"
#include "maps/TpMapViewPrivate.h"
#include "paneforge/controls/UxMenu.h"
#include "paneforge/drawing/DrawingPrivate.h"
#include "paneforge/drawing/UxAppearance.h"
#include "paneforge/drawing/UxGraphicsContext.h"
#include "paneforge/views/UxAnimationGroup.h"

#include <algorithm>
#include <cmath>
#include <list>
#include <set>

namespace dayloom {
namespace {

// The lower bound is 0. At 19 the world is 256 * 2^19 = 134,217,728 points wide.
constexpr double maximumZoom = 19;
constexpr double zoomAnimationDuration = 0.25;

/// Two buttons in one, zooming in at the top and out at the bottom.
class ZoomControl : public UxView {
public:
    void init(Weak<TpMapView> map)
    {
        UxView::init(UxRect{0, 0, 26, 48});
        _map = std::move(map);
        setAccessibilityLabel(localizedString("Zoom"));
    }

    void drawRect(UxGraphicsContext& context, UxRect) override
    {
        const auto bounds = this->bounds();
        const auto path = UxBezierPath::withRoundedRect(bounds, 4);
        context.fill(path, UxColor::controlBackgroundColor().colorWithAlphaComponent(0.92));
        context.stroke(path, UxColor::quaternaryLabelColor());
        context.fillRect({4, bounds.height / 2, bounds.width - 8, 1}, UxColor::quaternaryLabelColor());
        const auto glyph = UxColor::labelColor().colorWithAlphaComponent(0.75);
        const double middle = bounds.width / 2;
        // Counted from the bottom edge, as in mouseDown: at 48 points high the plus is centred at
        // 36 and the minus at 12.
        const double upper = bounds.height * 0.75;
        const double lower = bounds.height * 0.25;
        context.fillRect({middle - 5, upper - 0.75, 10, 1.5}, glyph);
        context.fillRect({middle - 0.75, upper - 5, 1.5, 10}, glyph);
        context.fillRect({middle - 5, lower - 0.75, 10, 1.5}, glyph);
    }

    void mouseDown(const UxEvent& event) override
    {
        // Held for the whole call, since zooming runs delegate code that may let go of the map.
        const auto map = _map.lock();
        if (!map)
            return;
        if (locationOf(event).y >= bounds().height / 2)
            map->zoomIn();
        else
            map->zoomOut();
    }

private:
    // Weak, because the map holds this control; a strong reference back would keep both alive.
    Weak<TpMapView> _map;
};

}

TpMapView::TpMapView() = default;

TpMapView::~TpMapView() = default;

void TpMapView::init(UxRect frame)
{
    UxView::init(frame);
    // Drawing and panning use this record without a check, so it has to exist before either. It is
    // shared because tile callbacks hold it weakly and do nothing once it is gone.
    _tiles = std::make_shared<TpMapViewTiles>();
}

double TpMapView::_pointsPerWorld() const
{
    // 256 points at zoom 0 and 256 * 8 = 2048 at zoom 3. Fractions occur too, as in the middle of
    // an animation.
    return tileSize * std::exp2(_zoom);
}

// Map y grows southward, so it is added in a flipped view and subtracted in any other. At zoom 1
// the world is 512 points wide, so with the centre at x 0.5, x 0.75 lies 128 points right of the
// middle.
UxPoint TpMapView::_pointForMapPoint(TpMapPoint point) const
{
    const auto bounds = this->bounds();
    const double scale = _pointsPerWorld();
    const double x = bounds.midX() + (point.x - _center.x) * scale;
    const double down = (point.y - _center.y) * scale;
    return {x, isFlipped() ? bounds.midY() + down : bounds.midY() - down};
}

// The inverse of _pointForMapPoint. It neither wraps x nor bounds y: a point beyond the world's
// edge gives a value outside 0 to 1, which the caller has to handle.
TpMapPoint TpMapView::_mapPointForPoint(UxPoint point) const
{
    const auto bounds = this->bounds();
    const double scale = _pointsPerWorld();
    const double down = isFlipped() ? point.y - bounds.midY() : bounds.midY() - point.y;
    return {_center.x + (point.x - bounds.midX()) / scale, _center.y + down / scale};
}

// The origin is the north-west corner. The rectangle is not cut to the world: at zoom 0, a view
// 512 points wide has a map width of 2.
TpMapRect TpMapView::visibleMapRect() const
{
    const auto bounds = this->bounds();
    const double scale = _pointsPerWorld();
    return {{_center.x - bounds.width / 2 / scale, _center.y - bounds.height / 2 / scale}, bounds.width / scale,
        bounds.height / scale};
}

TpCoordinateRegion TpMapView::region() const
{
    const auto rect = visibleMapRect();
    // The spans come from the corners because Mercator stretches latitude unevenly; the region's
    // centre is the middle on the map, not the mean of the two latitudes.
    const auto northWest = TpCoordinateForMapPoint(rect.origin);
    const auto southEast = TpCoordinateForMapPoint({rect.origin.x + rect.width, rect.origin.y + rect.height});
    return {centerCoordinate(), {northWest.latitude - southEast.latitude, southEast.longitude - northWest.longitude}};
}

TpCoordinateRegion TpMapView::regionThatFits(const TpCoordinateRegion& region) const
{
    const auto bounds = this->bounds();
    const auto rect = TpMapRectForCoordinateRegion(region);
    // The divisions and the logarithm need positive sizes; without them the region goes back as it
    // was asked.
    if (bounds.width <= 0 || bounds.height <= 0 || rect.width <= 0 || rect.height <= 0)
        return region;
    // The smaller ratio lets both sides fit. In a view of 800 by 400, a rectangle of 0.25 by 0.25
    // gives min(3200, 1600) = 1600, so the zoom is log2(1600 / 256), about 2.64.
    const double scale = std::min(bounds.width / rect.width, bounds.height / rect.height);
    const double zoom = std::clamp(std::log2(scale / tileSize), 0.0, maximumZoom);
    const double fitted = tileSize * std::exp2(zoom);
    const auto center = TpMapPointForCoordinate(region.center);
    const auto northWest =
        TpCoordinateForMapPoint({center.x - bounds.width / 2 / fitted, center.y - bounds.height / 2 / fitted});
    const auto southEast =
        TpCoordinateForMapPoint({center.x + bounds.width / 2 / fitted, center.y + bounds.height / 2 / fitted});
    return {region.center, {northWest.latitude - southEast.latitude, southEast.longitude - northWest.longitude}};
}

void TpMapView::setRegion(const TpCoordinateRegion& region, bool animated)
{
    const auto bounds = this->bounds();
    const auto rect = TpMapRectForCoordinateRegion(region);
    // Stays as it is when the view or the region has no size; then only the centre moves.
    double zoom = _zoom;
    if (bounds.width > 0 && bounds.height > 0 && rect.width > 0 && rect.height > 0)
        zoom = std::log2(std::min(bounds.width / rect.width, bounds.height / rect.height) / tileSize);
    _moveTo(TpMapPointForCoordinate(region.center), zoom, animated);
}

void TpMapView::setVisibleMapRect(const TpMapRect& rect, bool animated)
{
    const auto bounds = this->bounds();
    double zoom = _zoom;
    if (bounds.width > 0 && bounds.height > 0 && rect.width > 0 && rect.height > 0)
        zoom = std::log2(std::min(bounds.width / rect.width, bounds.height / rect.height) / tileSize);
    _moveTo({rect.origin.x + rect.width / 2, rect.origin.y + rect.height / 2}, zoom, animated);
}

void TpMapView::_moveTo(TpMapPoint center, double zoom, bool animated)
{
    // NaN would pass through clamp and spoil the conversions that follow, so a value that is not
    // finite is replaced first. Longitude wraps where latitude stops: x 1.25 becomes 0.25 and -0.1
    // becomes 0.9, but y 1.25 becomes 1.
    zoom = std::clamp(std::isfinite(zoom) ? zoom : 0.0, 0.0, maximumZoom);
    center.y = std::clamp(std::isfinite(center.y) ? center.y : 0.5, 0.0, 1.0);
    center.x = std::isfinite(center.x) ? center.x - std::floor(center.x) : 0.5;
    // Ends the old move first, so that its steps cannot write over the new centre and zoom.
    _move = {};
    const auto delegate = this->delegate();
    if (delegate)
        delegate->mapViewRegionWillChangeAnimated(*this, animated);
    if (!animated) {
        _center = center;
        _zoom = zoom;
        _placeAnnotationViews();
        setNeedsDisplay();
        // Read afresh, since the first call may have set another delegate.
        if (const auto again = this->delegate())
            again->mapViewRegionDidChangeAnimated(*this, false);
        return;
    }
    // From x 0.9 to 0.1, toX is 0.1 + round(0.8) = 1.1: the map goes 0.2 east, not 0.8 west, and
    // its centre may leave 0 to 1 on the way.
    const auto fromCenter = _center;
    const double fromZoom = _zoom;
    // The short way round the world.
    const double toX = center.x + std::round(fromCenter.x - center.x);
    UxAnimationGroup group(zoomAnimationDuration);
    group.animate([this, fromCenter, fromZoom, toX, center, zoom](double fraction) {
        _center = {fromCenter.x + (toX - fromCenter.x) * fraction, fromCenter.y + (center.y - fromCenter.y) * fraction};
        _zoom = fromZoom + (zoom - fromZoom) * fraction;
        _placeAnnotationViews();
        setNeedsDisplay();
    });
    // Ends on the wrapped centre, which is the same place as toX: 0.1 for 1.1. The handle is kept
    // so that a later move can end this one.
    _move = group.start(weakly(this, [this, center, zoom] {
        _center = center;
        _zoom = zoom;
        _placeAnnotationViews();
        setNeedsDisplay();
        if (const auto delegate = this->delegate())
            delegate->mapViewRegionDidChangeAnimated(*this, true);
    }));
}

UxPoint TpMapView::convertCoordinateToPointToView(GvLocationCoordinate2D coordinate, Borrowed<const UxView> view) const
{
    // With the centre at x 0.95, a coordinate at 0.05 is moved to 1.05, just right of the centre
    // instead of far to its left.
    auto point = TpMapPointForCoordinate(coordinate);
    // The copy of the world nearest the centre.
    point.x += std::round(_center.x - point.x);
    return convertPointToView(_pointForMapPoint(point), view);
}

GvLocationCoordinate2D TpMapView::convertPointToCoordinateFromView(UxPoint point, Borrowed<const UxView> view) const
{
    auto mapPoint = _mapPointForPoint(convertPointFromView(point, view));
    // A point above or below the world takes the latitude of its edge. Longitude is brought into
    // -180 to 180 below, so 190 becomes -170.
    mapPoint.y = std::clamp(mapPoint.y, 0.0, 1.0);
    auto coordinate = TpCoordinateForMapPoint(mapPoint);
    coordinate.longitude = std::remainder(coordinate.longitude, 360);
    return coordinate;
}

void TpMapView::setZoomEnabled(bool enabled)
{
    _isZoomEnabled = enabled;
    _updateZoomControls();
}

void TpMapView::setShowsZoomControls(bool shows)
{
    _showsZoomControls = shows;
    _updateZoomControls();
}

void TpMapView::_updateZoomControls()
{
    const bool shows = _showsZoomControls && _isZoomEnabled;
    // Made when first needed and kept from then on; later changes only hide or show it.
    if (shows && !_zoomControl) {
        _zoomControl = make<ZoomControl>(Weak<TpMapView>(std::static_pointer_cast<TpMapView>(refTo(this))));
        addSubview(_zoomControl);
    }
    if (_zoomControl)
        _zoomControl->setHidden(!shows);
    // A new control still lies at the origin; layout() moves it to its corner.
    setNeedsLayout();
}

// Goes to the next whole zoom: 3.4 and 3 both lead to 4. The small addition takes 2.9999999 for 3,
// which would otherwise step to 3 and seem to do nothing. During an animation the step counts from
// the zoom reached so far.
void TpMapView::zoomIn()
{
    if (_isZoomEnabled)
        _moveTo(_center, std::floor(_zoom + 1e-6) + 1, true);
}

// Mirrors zoomIn: 3.4 leads to 3, and 3 to 2. At 0 the result is -1, which _moveTo raises to 0,
// though the delegate is still told of a change.
void TpMapView::zoomOut()
{
    if (_isZoomEnabled)
        _moveTo(_center, std::ceil(_zoom - 1e-6) - 1, true);
}

std::vector<std::string> TpMapView::attribution()
{
    std::vector<std::string> lines;
    if (TpTileServer::urlTemplate()) {
        const auto theirs = TpTileServer::attribution();
        lines.push_back(theirs.empty() ? localizedString("Tiles from the tile server you set") : theirs);
    }
    lines.push_back(
        localizedString("Ground from the World Data Bank II (public domain); place names from GeoNames (CC BY 4.0)"));
    return lines;
}

void TpMapView::addAnnotation(std::shared_ptr<TpAnnotation> annotation)
{
    if (!annotation)
        return;
    const auto view = make<TpAnnotationView>(annotation);
    // Keyed by address, which stays valid because _annotations keeps the object alive. This has to
    // come before the move below, which empties the pointer.
    _annotationViews[annotation.get()] = view;
    _annotations.push_back(std::move(annotation));
    addSubview(view);
    _placeAnnotationViews();
}

void TpMapView::removeAnnotations(const std::vector<std::shared_ptr<TpAnnotation>>& annotations)
{
    // Copied because removeAllAnnotations passes _annotations itself, which the loop shortens.
    const auto removed = annotations;
    for (const auto& annotation : removed) {
        if (const auto found = _annotationViews.find(annotation.get()); found != _annotationViews.end()) {
            found->second->removeFromSuperview();
            _annotationViews.erase(found);
        }
        std::erase(_annotations, annotation);
        // The selection goes without a call to the delegate, unlike in deselectAnnotation.
        std::erase(_selectedAnnotations, annotation);
    }
}

Ref<TpAnnotationView> TpMapView::viewForAnnotation(const std::shared_ptr<TpAnnotation>& annotation) const
{
    const auto found = _annotationViews.find(annotation.get());
    return found == _annotationViews.end() ? nullptr : found->second;
}

void TpMapView::selectAnnotation(const std::shared_ptr<TpAnnotation>& annotation, bool)
{
    // Only an annotation that has been added has a view, so no other can be selected.
    const auto view = viewForAnnotation(annotation);
    if (!view)
        return;
    // One selection at a time: the delegate hears of the old one's end before the new one's start.
    // The copy is needed because deselecting erases from the list.
    for (const auto& selected : std::vector(_selectedAnnotations)) {
        if (selected != annotation)
            deselectAnnotation(selected);
    }
    if (std::ranges::count(_selectedAnnotations, annotation))
        return;
    _selectedAnnotations.push_back(annotation);
    view->setSelected(true);
    if (const auto delegate = this->delegate())
        delegate->mapViewDidSelectAnnotationView(*this, *view);
}

void TpMapView::deselectAnnotation(const std::shared_ptr<TpAnnotation>& annotation, bool)
{
    if (!std::ranges::count(_selectedAnnotations, annotation))
        return;
    // Erased before the delegate is told, so a repeated call from there returns at the check
    // above.
    std::erase(_selectedAnnotations, annotation);
    if (const auto view = viewForAnnotation(annotation)) {
        view->setSelected(false);
        if (const auto delegate = this->delegate())
            delegate->mapViewDidDeselectAnnotationView(*this, *view);
    }
}

void TpMapView::_placeAnnotationViews()
{
    for (const auto& annotation : _annotations) {
        const auto& view = _annotationViews[annotation.get()];
        const auto point = convertCoordinateToPointToView(annotation->coordinate(), refTo(this));
        const auto size = TpAnnotationView::pinSize;
        // Puts the middle of the frame's bottom edge on the coordinate, whichever way y runs.
        view->setFrame(
            {point.x - size.width / 2, isFlipped() ? point.y - size.height : point.y, size.width, size.height});
    }
}

void TpMapView::addOverlay(Ref<TpOverlay> overlay)
{
    if (!overlay)
        return;
    _overlays.push_back(std::move(overlay));
    setNeedsDisplay();
}

void TpMapView::removeOverlay(const Ref<TpOverlay>& overlay)
{
    const auto before = _overlays.size();
    // The renderer has to go with its overlay: it is keyed by address, and a later overlay at the
    // same address would get the old one.
    std::erase(_overlays, overlay);
    if (std::ranges::count(_overlays, overlay) == 0)
        _renderers.erase(overlay.get());
    if (_overlays.size() != before)
        setNeedsDisplay();
}

void TpMapView::removeOverlays(const std::vector<Ref<TpOverlay>>& overlays)
{
    // Copied because the caller may pass overlays(), which each removal shortens.
    for (const auto& overlay : std::vector(overlays))
        removeOverlay(overlay);
}

Ref<TpOverlayRenderer> TpMapView::rendererForOverlay(const Ref<TpOverlay>& overlay) const
{
    // The delegate's answer is kept, so it is asked once for each overlay it draws. A null answer
    // is not remembered as final: the question comes again at the next drawing.
    auto& renderer = _renderers[overlay.get()];
    if (!renderer) {
        if (const auto delegate = this->delegate())
            renderer = delegate->mapViewRendererForOverlay(const_cast<TpMapView&>(*this), overlay);
    }
    return renderer;
}

void TpMapView::layout()
{
    UxView::layout();
    if (_zoomControl) {
        const auto bounds = this->bounds();
        const auto size = _zoomControl->frame().size();
        _zoomControl->setFrame({bounds.width - size.width - 6, 6, size.width, size.height});
    }
    // Pins are placed from the middle of the bounds, so a resize moves them too.
    _placeAnnotationViews();
}

void TpMapView::drawRect(UxGraphicsContext& context, UxRect dirtyRect)
{
    // Has to come first, not only to lie beneath: it may reset the ground's centre, on which the
    // offset below depends.
    _drawTiles(context, dirtyRect);
    // Overlays lie on the ground as it is painted, which may lag the centre by a fraction of a point.
    const auto offset = _groundOffset();
    const auto visible = visibleMapRect();
    // Copied because asking for a renderer runs delegate code, which may change the list.
    for (const auto& overlay : std::vector(_overlays)) {
        auto bounds = overlay->boundingMapRect();
        // The copy of the world in which the overlay lies nearest the centre; one that spans it is drawn as it is.
        const double shift = bounds.width >= 1 ? 0 : std::round(_center.x - (bounds.origin.x + bounds.width / 2));
        // With the centre at x 0.98, an overlay whose middle is at 0.03 gets a shift of 1 and is
        // tested and drawn around 1.03.
        bounds.origin.x += shift;
        if (!bounds.intersects(visible) && bounds.width < 1)
            continue;
        const TpOverlayRenderer::Projection projection = [this, shift, offset](TpMapPoint point) {
            return _pointForMapPoint({point.x + shift, point.y}) + offset;
        };
        if (const auto renderer = rendererForOverlay(overlay))
            renderer->draw(context, projection);
    }
}

void TpMapView::mouseDown(const UxEvent& event)
{
    // Only notes the press. Until a drag event arrives it may still turn out to be a click.
    _dragStart = locationOf(event);
    _dragCenter = _center;
    _dragMoved = false;
}

void TpMapView::mouseDragged(const UxEvent& event)
{
    if (!_dragStart || !_isScrollEnabled)
        return;
    const auto point = locationOf(event);
    const double scale = _pointsPerWorld();
    // Measured from the press and not from the last event, so rounding does not add up. At zoom 1,
    // a drag of 128 points is 128 / 512 = 0.25 of the world.
    const double dx = (point.x - _dragStart->x) / scale;
    const double dy = (point.y - _dragStart->y) / scale;
    if (!_dragMoved) {
        _dragMoved = true;
        // A move that ran on after the press may have taken the map on: the pan starts from where it stands now.
        _move = {};
        _dragCenter = _center;
        if (const auto delegate = this->delegate())
            delegate->mapViewRegionWillChangeAnimated(*this, false);
    }
    // The centre moves against the pointer, so the ground follows it. Here x may leave 0 to 1;
    // mouseUp wraps it.
    _center = {_dragCenter.x - dx, std::clamp(_dragCenter.y + (isFlipped() ? -dy : dy), 0.0, 1.0)};
    _placeAnnotationViews();
    _panGround();
}

void TpMapView::mouseUp(const UxEvent& event)
{
    const auto start = std::exchange(_dragStart, std::nullopt);
    if (_dragMoved) {
        // A whole world's shift shows the same place, and the ground's offset is taken modulo 1,
        // so nothing needs painting again.
        _center.x -= std::floor(_center.x);
        if (const auto delegate = this->delegate())
            delegate->mapViewRegionDidChangeAnimated(*this, false);
        return;
    }
    if (!start)
        return;
    // A click on a pin selects it, and one beside every pin takes the selection away.
    const auto point = locationOf(event);
    // Where pins overlap, the one added first takes the click. The loop has to end after
    // selecting, since the delegate may change the list.
    for (const auto& annotation : _annotations) {
        const auto view = viewForAnnotation(annotation);
        if (view && view->frame().contains(point)) {
            selectAnnotation(annotation);
            return;
        }
    }
    for (const auto& selected : std::vector(_selectedAnnotations))
        deselectAnnotation(selected);
}

void TpMapView::scrollWheel(const UxEvent& event)
{
    if (!_isScrollEnabled) {
        UxView::scrollWheel(event);
        return;
    }
    // Stopped before the scale is read, as a running move may still be changing the zoom.
    _move = {};
    const double scale = _pointsPerWorld();
    // Each wheel event counts as a whole change of region, with both calls to the delegate.
    if (const auto delegate = this->delegate())
        delegate->mapViewRegionWillChangeAnimated(*this, false);
    _center.x -= event.scrollingDelta.x / scale;
    _center.x -= std::floor(_center.x);
    _center.y = std::clamp(_center.y - event.scrollingDelta.y / scale * (isFlipped() ? -1 : 1), 0.0, 1.0);
    _placeAnnotationViews();
    _panGround();
    if (const auto delegate = this->delegate())
        delegate->mapViewRegionDidChangeAnimated(*this, false);
}

Ref<UxMenu> TpMapView::menuForEvent(const UxEvent& event)
{
    if (!_showsAboutMapInContextualMenu)
        return UxView::menuForEvent(event);
    // Takes the place of the inherited menu. Its items are all disabled, as they only show text.
    const auto menu = make<UxMenu>();
    const auto about = menu->addItemWithTitle(localizedString("About This Map"));
    for (const auto& line : attribution())
        menu->addItemWithTitle(line)->setEnabled(false);
    about->setEnabled(false);
    return menu;
}

}
