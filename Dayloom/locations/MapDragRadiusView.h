#pragma once

#include "maps/TpMapView.h"

namespace dayloom {

class MapDragRadiusView;
class UxTextField;

/// Told of the radius a drag has ended at, in metres.
class MapDragRadiusDelegate {
public:
    virtual ~MapDragRadiusDelegate() = default;
    virtual void radiusDidChange(double radius) = 0;
    /// Asked throughout a drag. False leaves the handle, the circle and the radius as they are, as on a map that
    /// only shows the place.
    virtual bool radiusCanChange() { return true; }
};

/// The handle on the circle's edge: a blue disc that the user drags.
class MapDragHandleView : public UxView {
public:
    void init(UxRect frame);

    Ref<MapDragRadiusView> radView() const { return _radView.lock(); }
    void setRadView(Weak<MapDragRadiusView> view) { _radView = std::move(view); }
    /// The disc's colour; clear while it is dragged.
    void setFillColor(std::optional<UxColor> color);
    /// Where the pointer was at the last press or drag on the handle, in the window.
    std::optional<UxPoint> lastPointerLocation() const { return _lastPointerLocation; }

    void drawRect(UxGraphicsContext& context, UxRect dirtyRect) override;
    void mouseDown(const UxEvent& event) override;
    void mouseDragged(const UxEvent& event) override;
    void mouseUp(const UxEvent& event) override;

    /// A slider named Radius whose value is the radius as its label shows it; a screen reader widens and narrows
    /// the circle a step at a time, as far as a drag may.
    bool accessibilityIsIgnored() const override { return false; }
    UxAccessibilityValue accessibilityAttributeValue(UxAccessibilityAttribute attribute) override;
    std::vector<UxAccessibilityAction> accessibilityActionNames() const override;
    bool accessibilityPerformAction(UxAccessibilityAction action) override;

private:
    Weak<MapDragRadiusView> _radView;
    std::optional<UxColor> _fillColor = UxColor::systemBlueColor();
    std::optional<UxPoint> _lastPointerLocation;
};

/// A transparent view over a map that keeps the circle of a pin's radius and a dashed radius line on the map, puts a
/// handle on the circle's right edge with a label of the radius in metres or feet, and lets the handle be dragged
/// to change the radius, which it reports when the drag ends. The handle slides out from the pin and pops when it is
/// shown for a new pin.
class MapDragRadiusView : public UxView {
public:
    void init(UxRect frame = {});

    Ref<TpMapView> mapView() const { return _mapView.lock(); }
    /// Held weakly: the map owns this view.
    void setMapView(Weak<TpMapView> mapView) { _mapView = std::move(mapView); }
    std::shared_ptr<MapDragRadiusDelegate> delegate() const { return _delegate.lock(); }
    void setDelegate(std::weak_ptr<MapDragRadiusDelegate> delegate) { _delegate = std::move(delegate); }
    const std::shared_ptr<TpAnnotation>& annotation() const { return _annotation; }
    double radius() const { return _radius; }
    void setRadius(double radius) { _radius = radius; }
    std::int64_t proximity() const { return _proximity; }
    void setProximity(std::int64_t proximity) { _proximity = proximity; }
    UxPoint center() const { return _center; }
    bool isAnimating() const { return _animating; }
    const Ref<TpOverlay>& circleOverlay() const { return _circleOverlay; }
    const Ref<TpOverlay>& dashOverlay() const { return _dashOverlay; }
    const Ref<MapDragHandleView>& handleImageView() const { return _handleImageView; }
    const Ref<UxTextField>& text() const { return _text; }

    /// Shows circle, line, handle and label for the pin; the handle slides out for a new one.
    void addHandleForAnnotation(const std::shared_ptr<TpAnnotation>& annotation);
    /// Hides the label, takes the handle off and, when asked, the circle and the line.
    void removeHandle(bool removeOverlays);
    void updateOverlays();
    void recalcMetersPerPixel();
    /// Metres per point of this view; 1 while the view has no width.
    double metersPerPixel();
    UxPoint calculatedCenter() const;
    void animateHandleIn(bool animated);
    void popAnimateHandle();
    void updateTextWithRadius(double radius);
    static bool usesMetric();
    /// The smallest radius in the locale's unit, in metres.
    static double minimumInMeters();
    static double feetToMeters(double feet);
    /// Follows the pointer; ends the drag when asked. Where the delegate lets no radius change, the circle stays and
    /// the handle goes back to its edge at the end.
    void resizeCircleDragEnded(bool ended);
    void resizeCircleAfterDelay();
    /// Sets the radius a step of the locale's unit wider (or narrower, for a negative count), within the bounds of
    /// a drag, as a drag that ended there would; false where the delegate lets no radius change or it stays.
    bool stepRadius(int steps);

    /// Hits only the handle, so that the map gets everything else.
    Ref<UxView> hitTest(UxPoint point) override;

    static constexpr double minimumRadius = 100.0;
    static constexpr double maximumRadius = 2414016.0;
    static constexpr double metersPerFoot = double(0.3048f);

private:
    void _removeOverlays();
    UxPoint _edgePoint(double radius);
    UxPoint _mousePoint() const;

    Weak<TpMapView> _mapView;
    std::weak_ptr<MapDragRadiusDelegate> _delegate;
    std::shared_ptr<TpAnnotation> _annotation;
    double _radius = 0;
    std::int64_t _proximity = 0;
    UxPoint _center;
    double _metersPerPixel = 0;
    Ref<TpOverlay> _circleOverlay;
    Ref<TpOverlay> _dashOverlay;
    Ref<MapDragHandleView> _handleImageView;
    Ref<UxTextField> _text;
    bool _animating = false;
    UxHandle _animation;
    UxHandle _reshow;
};

}
