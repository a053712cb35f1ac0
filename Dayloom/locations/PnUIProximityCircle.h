#pragma once

#include "maps/TpOverlay.h"

namespace dayloom {

/// The circle of a location alarm. For one that fires on leaving, it claims the whole world, whose area outside the
/// circle its renderer shades.
class PnUIProximityCircle : public TpCircle {
public:
    static Ref<PnUIProximityCircle> circleWithCenterCoordinate(GvLocationCoordinate2D center, double radius);

    /// The store's alarm proximity; 2 is leaving.
    std::int64_t proximity() const { return _proximity; }
    void setProximity(std::int64_t proximity) { _proximity = proximity; }
    TpMapRect boundingMapRect() const override;

private:
    std::int64_t _proximity = 0;
};

/// Fills all of the world but the circle.
class PnUIReverseCircleRenderer : public TpCircleRenderer {
public:
    void fillPath(const UxBezierPath& path, UxGraphicsContext& context) override;
};

}
