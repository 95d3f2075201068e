#pragma once

#include <array>
#include <functional>

#include "content/cars/models/body_shape.h"

namespace driftline {

/// The skin of the right half of a closed car, as points on demand. The loft and everything that is stuck
/// onto it take their points from here, which is why they fit.
class BodySurface {
public:
    /// The strips between the points of a cross-section, from the sill up and over to the middle.
    enum Strip {
        Skirt,
        LowerSide,
        Side,
        UpperSide,
        Shoulder,
        Ledge,
        Window,
        Rail,
        OuterTop,
        InnerTop,
        StripCount
    };
    using Section = std::array<Vec3, StripCount + 1>;

    explicit BodySurface(BodyShape shape);

    const BodyShape& Shape() const { return shape; }
    /// Every z at which the loft needs a cross-section, from the rear.
    std::vector<float> Stations() const;
    /// A width below 1 draws the section toward the middle, to close an end.
    Section SectionAt(float z, float width = 1.0f) const;

    /// Heights are shares of the way from the sill to the belt; `across` is a share of the half width.
    float HeightAt(float z, float height) const { return Lerp(shape.sill, shape.belt.Evaluate(z), height); }
    Vec3 OnSide(float z, float y) const;
    Vec3 OnEnd(End end, float across, float height) const;
    Vec3 OnTop(float x, float z) const;

    static float ArchRadius(const AxleModel& axle) { return axle.wheelRadius + 0.06f; }

private:
    float HalfWidthAt(float z, float y) const;
    float LowerEdgeAt(float z) const;
    Vec3 TopPoint(float z, float deckShare, Vec2 onRoof) const;
    Vec3 RoundedOff(Vec3 point) const;

    BodyShape shape;
    Curve plan;       ///< The share of the half width along z.
    Curve flank;      ///< The share of the half width by height.
    Curve cabinRise;  ///< 0 on the deck, 1 at the highest point of the roof.
};

/// A grid of faces over `point(u, v)`, both in 0..1, that carries one whole texture. It faces the viewer who
/// sees u run to the right and v upward.
Mesh Patch(int columns, int rows, const std::function<Vec3(float u, float v)>& point);

}  // namespace driftline
