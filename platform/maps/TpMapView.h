#pragma once

#include "maps/TpAnnotation.h"
#include "maps/TpOverlay.h"

#include <map>

namespace dayloom {

class TpMapView;
struct TpMapViewTiles;

/// Told of what a map view does, on the main thread. Every operation has a default.
class TpMapViewDelegate {
public:
    virtual ~TpMapViewDelegate() = default;
    /// Before and after each change of region; at once, in the same call, for one set without animation.
    virtual void mapViewRegionWillChangeAnimated(TpMapView&, bool /*animated*/) {}
    virtual void mapViewRegionDidChangeAnimated(TpMapView&, bool /*animated*/) {}
    virtual void mapViewDidSelectAnnotationView(TpMapView&, TpAnnotationView&) {}
    virtual void mapViewDidDeselectAnnotationView(TpMapView&, TpAnnotationView&) {}
    /// Null draws nothing for the overlay.
    virtual Ref<TpOverlayRenderer> mapViewRendererForOverlay(TpMapView&, const Ref<TpOverlay>&) { return nullptr; }
    virtual void mapViewWillStartRenderingMap(TpMapView&) {}
    virtual void mapViewDidFinishRenderingMap(TpMapView&, bool /*fullyRendered*/) {}
};

/// A map of the world in the Web Mercator projection, drawn from the base map off line, with the names of cities, or
/// from the tile server that the user names. It shows a region, marks annotations with pins, lays overlays over the
/// ground, and converts between its points and the globe's coordinates. The pointer pans it and the wheel scrolls it
/// while scrolling is on; its controls zoom it while zooming is on. Tiles are drawn or fetched in the background and
/// kept; a pan moves what was painted and draws only what it uncovers.
class TpMapView : public UxView {
public:
    TpMapView();
    ~TpMapView() override;
    void init(UxRect frame = {});

    /// Held weakly.
    void setDelegate(std::weak_ptr<TpMapViewDelegate> delegate) { _delegate = std::move(delegate); }
    std::shared_ptr<TpMapViewDelegate> delegate() const { return _delegate.lock(); }

    /// What the view shows now.
    TpCoordinateRegion region() const;
    void setRegion(const TpCoordinateRegion& region, bool animated = false);
    /// The region that the view would show for the one asked: the same centre, spans widened to the view's shape.
    TpCoordinateRegion regionThatFits(const TpCoordinateRegion& region) const;
    TpMapRect visibleMapRect() const;
    void setVisibleMapRect(const TpMapRect& rect, bool animated = false);
    GvLocationCoordinate2D centerCoordinate() const { return TpCoordinateForMapPoint(_center); }
    /// Each step doubles the scale; 0 shows the world on one tile.
    double zoomLevel() const { return _zoom; }

    UxPoint convertCoordinateToPointToView(GvLocationCoordinate2D coordinate, Borrowed<const UxView> view) const;
    GvLocationCoordinate2D convertPointToCoordinateFromView(UxPoint point, Borrowed<const UxView> view) const;

    bool isZoomEnabled() const { return _isZoomEnabled; }
    void setZoomEnabled(bool enabled);
    bool isScrollEnabled() const { return _isScrollEnabled; }
    void setScrollEnabled(bool enabled) { _isScrollEnabled = enabled; }
    bool isPitchEnabled() const { return _isPitchEnabled; }
    void setPitchEnabled(bool enabled) { _isPitchEnabled = enabled; }
    bool isRotateEnabled() const { return _isRotateEnabled; }
    void setRotateEnabled(bool enabled) { _isRotateEnabled = enabled; }
    bool showsZoomControls() const { return _showsZoomControls; }
    void setShowsZoomControls(bool shows);
    /// Stored for the host; the map draws its credits in its "About" menu item only.
    bool showsAttribution() const { return _showsAttribution; }
    void setShowsAttribution(bool shows) { _showsAttribution = shows; }
    bool showsAboutMapInContextualMenu() const { return _showsAboutMapInContextualMenu; }
    void setShowsAboutMapInContextualMenu(bool shows) { _showsAboutMapInContextualMenu = shows; }
    bool markersEnabled() const { return _markersEnabled; }
    void setMarkersEnabled(bool enabled) { _markersEnabled = enabled; }
    /// The lines that the "About" item shows: the credit of the tile server the user names, if any, then where the
    /// base map and the names come from.
    static std::vector<std::string> attribution();

    const std::vector<std::shared_ptr<TpAnnotation>>& annotations() const { return _annotations; }
    void addAnnotation(std::shared_ptr<TpAnnotation> annotation);
    void removeAnnotations(const std::vector<std::shared_ptr<TpAnnotation>>& annotations);
    void removeAllAnnotations() { removeAnnotations(_annotations); }
    void selectAnnotation(const std::shared_ptr<TpAnnotation>& annotation, bool animated = false);
    void deselectAnnotation(const std::shared_ptr<TpAnnotation>& annotation, bool animated = false);
    const std::vector<std::shared_ptr<TpAnnotation>>& selectedAnnotations() const { return _selectedAnnotations; }
    Ref<TpAnnotationView> viewForAnnotation(const std::shared_ptr<TpAnnotation>& annotation) const;

    const std::vector<Ref<TpOverlay>>& overlays() const { return _overlays; }
    void addOverlay(Ref<TpOverlay> overlay);
    void removeOverlay(const Ref<TpOverlay>& overlay);
    void removeOverlays(const std::vector<Ref<TpOverlay>>& overlays);
    Ref<TpOverlayRenderer> rendererForOverlay(const Ref<TpOverlay>& overlay) const;

    /// Zooms in or out by one step about the centre, as the controls do.
    void zoomIn();
    void zoomOut();

    void drawRect(UxGraphicsContext& context, UxRect dirtyRect) override;
    void layout() override;
    /// The ground covers the whole view.
    bool isOpaque() const override { return true; }
    void mouseDown(const UxEvent& event) override;
    void mouseDragged(const UxEvent& event) override;
    void mouseUp(const UxEvent& event) override;
    void scrollWheel(const UxEvent& event) override;
    Ref<UxMenu> menuForEvent(const UxEvent& event) override;

    /// Tiles are square, this many points on a side.
    static constexpr double tileSize = 256;

private:
    UxPoint _pointForMapPoint(TpMapPoint point) const;
    TpMapPoint _mapPointForPoint(UxPoint point) const;
    double _pointsPerWorld() const;
    void _moveTo(TpMapPoint center, double zoom, bool animated);
    void _placeAnnotationViews();
    void _drawTiles(UxGraphicsContext& context, UxRect dirtyRect);
    /// Moves the painted ground with the centre, by whole points, so that only what the move uncovers is drawn.
    void _panGround();
    /// Where the painted ground lies against the centre, in points.
    UxPoint _groundOffset() const;
    void _updateZoomControls();

    std::weak_ptr<TpMapViewDelegate> _delegate;
    TpMapPoint _center{0.5, 0.5};
    double _zoom = 0;
    bool _isZoomEnabled = true;
    bool _isScrollEnabled = true;
    bool _isPitchEnabled = true;
    bool _isRotateEnabled = true;
    bool _showsZoomControls = false;
    bool _showsAttribution = true;
    bool _showsAboutMapInContextualMenu = false;
    bool _markersEnabled = false;
    std::vector<std::shared_ptr<TpAnnotation>> _annotations;
    std::map<const TpAnnotation*, Ref<TpAnnotationView>> _annotationViews;
    std::vector<std::shared_ptr<TpAnnotation>> _selectedAnnotations;
    std::vector<Ref<TpOverlay>> _overlays;
    mutable std::map<const TpOverlay*, Ref<TpOverlayRenderer>> _renderers;
    std::optional<UxPoint> _dragStart;
    TpMapPoint _dragCenter;
    bool _dragMoved = false;
    Ref<UxView> _zoomControl;
    /// The animated move under way; any other move ends it where it stands.
    UxHandle _move;
    std::shared_ptr<TpMapViewTiles> _tiles;
};

}
