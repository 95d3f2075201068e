/*
 * Answers where the skin of a closed car is, for any place along and around it. The constructor
 * turns the measurements into three curves: width along the car, width by height, and how far the
 * top is raised into a cabin. Points from the sides, the ends and the cross-sections are first
 * computed on a body with square ends and then pass through RoundedOff, so they agree with each
 * other. Patch is the separate helper that makes a mesh from such points.
 */
#include "content/cars/models/body_surface.h"

namespace driftline {
namespace {

// These seven rows fill the section's points from Skirt to Window, and Rail comes next. Their
// number is therefore tied to the Strip enum, and their heights are those of the flank's keys.
constexpr float sideHeights[] = {0.0f, 0.11f, 0.44f, 0.66f, 0.84f, 0.95f, 1.0f};
constexpr float deckCrown = 0.045f;
constexpr float endLength = 0.5f;  ///< The stretch at each end that is rounded off.
constexpr int archSegments = 10;

// Even steps of the angle crowd the stations toward the arch's feet, where its edge is steepest.
// The factor 0.999 keeps the outermost ones inside the arch, and the two extra ones 0.012 beyond
// it are back at the sill, so the side of the opening is nearly upright.
void AppendArchStations(std::vector<float>& stations, const AxleModel& axle) {
    const float radius = BodySurface::ArchRadius(axle);
    for (int step = 0; step <= archSegments; ++step) {
        stations.push_back(axle.z + 0.999f * radius * std::cos(pi * static_cast<float>(step) / archSegments));
    }
    stations.insert(stations.end(), {axle.z - radius - 0.012f, axle.z + radius + 0.012f});
}

}  // namespace

// The argument has been moved from by the time the body runs, so everything below reads the
// member. The axles must be more than 0.25 away from the ends for the keys of the plan to stay in
// order.
BodySurface::BodySurface(BodyShape bodyShape) : shape(std::move(bodyShape)) {
    const auto [tail, nose] = shape.length;
    plan = Curve::Linear({{tail, 0.84f},
                          {tail + 0.08f, 0.92f},
                          {tail + 0.25f, 0.97f},
                          {shape.rearAxle.z, 1.0f},
                          {0.0f, 0.975f},
                          {shape.frontAxle.z, 1.0f},
                          {nose - 0.25f, 0.96f},
                          {nose - 0.08f, 0.9f},
                          {nose, 0.8f}});
    flank = Curve::Linear({{0.0f, 0.975f},
                           {0.11f, 0.97f},
                           {0.44f, 0.99f},
                           {0.66f, 1.0f},
                           {0.84f, 0.99f},
                           {0.95f, 0.955f},
                           {1.0f, 0.905f}});
    // Half of each screen's length brings only about half of the rise, and the roof is highest a
    // little ahead of its own middle.
    cabinRise = Curve::Linear({{shape.cabin.from, 0.0f},
                               {Lerp(shape.cabin.from, shape.roof.from, 0.5f), 0.52f},
                               {shape.roof.from, 0.92f},
                               {shape.roof.At(0.25f), 0.985f},
                               {shape.roof.At(0.55f), 1.0f},
                               {shape.roof.At(0.85f), 0.97f},
                               {shape.roof.to, 0.91f},
                               {Lerp(shape.roof.to, shape.cabin.to, 0.5f), 0.5f},
                               {shape.cabin.to, 0.0f}});
}

std::vector<float> BodySurface::Stations() const {
    std::vector<float> stations{shape.door.from, shape.door.At(0.33f), shape.door.At(0.66f), shape.door.to};
    // The curves are linear, so they bend only at their keys. A cross-section at each key lets
    // flat faces follow them.
    for (const Curve* curve : {&plan, &cabinRise, &shape.belt}) {
        for (const CurveKey& key : curve->Keys()) {
            stations.push_back(key.time);
        }
    }
    for (const Stretch& window : shape.sideWindows) {
        stations.insert(stations.end(), {window.from, window.to});
    }
    AppendArchStations(stations, shape.frontAxle);
    AppendArchStations(stations, shape.rearAxle);
    std::ranges::sort(stations);
    const auto coincide = [](float a, float b) { return b - a < 0.005f; };
    // Drops stations closer than 0.005 to the last one kept, which avoids sliver faces and repeats
    // such as the coupe's door and window, both ending at 0.7. It only works on the sorted list.
    stations.erase(std::unique(stations.begin(), stations.end(), coincide), stations.end());
    return stations;
}

BodySurface::Section BodySurface::SectionAt(float z, float width) const {
    Section section;
    for (int row = 0; row < Count(sideHeights); ++row) {
        // Points that would lie inside a wheel arch are lifted onto its edge, which opens the arch
        // without removing faces. On the coupe at z = 1.3 the edge is at 0.72, so the five lowest
        // points meet there and the faces between them shrink to nothing.
        const float y = std::max(HeightAt(z, sideHeights[row]), LowerEdgeAt(z));
        section[row] = {HalfWidthAt(z, y), y, z};
    }
    const float roofEdge = shape.roofHalfWidth;
    // With a deck share of 1 the rail falls on the belt point wherever there is no cabin, so the
    // window strip has no height along the hood and the trunk.
    section[Rail] = TopPoint(z, 1.0f, {roofEdge, -0.09f});
    section[OuterTop] = TopPoint(z, 0.88f, {roofEdge - 0.075f, -0.03f});
    section[InnerTop] = TopPoint(z, 0.45f, {roofEdge * 0.45f, -0.006f});
    section[StripCount] = TopPoint(z, 0.0f, Vec2::zero);
    for (Vec3& point : section) {
        // The width is applied before the rounding, because the set-back depends on x.
        point = RoundedOff(point.WithX(point.x * width));
    }
    return section;
}

Vec3 BodySurface::OnSide(float z, float y) const {
    return RoundedOff({HalfWidthAt(z, y), y, z});
}

Vec3 BodySurface::OnEnd(End end, float across, float height) const {
    const float x = across * shape.halfWidth;
    const float y = HeightAt(shape.EndZ(end), height);
    // Beyond the flat of the end the point lies round the corner, where the body has grown that wide.
    float outside = shape.EndZ(end);
    // The body widens from the end inward, so halving finds the outermost z that is wide enough.
    // On the coupe's nose, across = 0.9 needs a plan of at least 0.9, which is first met 0.08
    // behind the end. Where the end itself is wide enough, the search closes in on it.
    float inside = outside - static_cast<float>(end) * endLength;
    for (int halving = 0; halving < 16; ++halving) {
        const float middle = (outside + inside) / 2;
        (HalfWidthAt(middle, y) >= std::abs(x) ? inside : outside) = middle;
    }
    return RoundedOff({x, y, outside});
}

// Interpolates between the section's own points rather than along a smooth curve, so that the
// result lies on the flat strips of the loft. It knows only the two top strips, so x should not go
// beyond the OuterTop point. The sign of x is put back at the end.
Vec3 BodySurface::OnTop(float x, float z) const {
    const Section section = SectionAt(z);
    const int strip = std::abs(x) > section[InnerTop].x ? OuterTop : InnerTop;
    const float share = InverseLerp(section[strip].x, section[strip + 1].x, std::abs(x));
    return Lerp(section[strip], section[strip + 1], share).WithX(x);
}

float BodySurface::HalfWidthAt(float z, float y) const {
    return shape.halfWidth * plan.Evaluate(z) *
           flank.Evaluate(InverseLerp(shape.sill, shape.belt.Evaluate(z), y));
}

// The sign of z picks the axle, so neither arch may reach across z = 0. Outside the arch the
// square is negative, and the test keeps it away from the root.
float BodySurface::LowerEdgeAt(float z) const {
    const AxleModel& axle = z > 0.0f ? shape.frontAxle : shape.rearAxle;
    const float riseSquared = Square(ArchRadius(axle)) - Square(z - axle.z);
    return riseSquared > 0.0f ? axle.wheelRadius + std::sqrt(riseSquared) : shape.sill;
}

/// The cabin is the deck pulled up: each point of the top lies between its place on the deck and on the roof.
Vec3 BodySurface::TopPoint(float z, float deckShare, Vec2 onRoof) const {
    const float belt = shape.belt.Evaluate(z);
    const Vec3 onDeck{HalfWidthAt(z, belt) * deckShare, belt + deckCrown * (1.0f - Square(deckShare)), z};
    return Lerp(onDeck, {onRoof.x, shape.roofHeight + onRoof.y, z}, cabinRise.Evaluate(z));
}

/// Sweeps the corners back and lets each end lean away above and below its bumper.
Vec3 BodySurface::RoundedOff(Vec3 point) const {
    const End end = point.z > 0.0f ? End::Front : End::Rear;
    const float endZ = shape.EndZ(end);
    const float nearness = 1.0f - Clamp01(std::abs(endZ - point.z) / endLength);
    const float height = InverseLerp(shape.sill, shape.belt.Evaluate(endZ), point.y);
    // A point in the middle at 0.4 of the height stays where it is. The coupe's widest corner goes
    // back by 0.2, and the belt line by another 0.22 * 0.36 = 0.079. The effect fades out over
    // endLength.
    const float setBack = shape.endBulge * Square(point.x / shape.halfWidth) + 0.22f * Square(height - 0.4f);
    return point.WithZ(point.z - static_cast<float>(end) * nearness * setBack);
}

// Both counts must be at least 1, as they are divided by. Vertices are stored row by row, so the
// one above lies a stride further on and may be indexed before it has been added. A patch of 4 by
// 2 has 15 vertices and 16 triangles.
Mesh Patch(int columns, int rows, const std::function<Vec3(float u, float v)>& point) {
    Mesh patch;
    const auto stride = static_cast<std::uint32_t>(columns + 1);
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            const Vec2 uv{static_cast<float>(column) / static_cast<float>(columns),
                          static_cast<float>(row) / static_cast<float>(rows)};
            const auto here = static_cast<std::uint32_t>(patch.vertices.size());
            patch.vertices.push_back(point(uv.x, uv.y));
            patch.uvs.push_back(uv);
            if (row < rows && column < columns) {
                const std::uint32_t above = here + stride;
                patch.indices.insert(patch.indices.end(),
                                     {here, above, above + 1, here, above + 1, here + 1});
            }
        }
    }
    patch.RecalculateNormals();
    patch.RecalculateBounds();
    return patch;
}

}  // namespace driftline
