/*
 * Generates solids and flat pieces as meshes. Round shapes prepare a profile of radius and height
 * that Lathe turns about the y axis, tapered ones a stack of rings that Loft joins and closes, and
 * Extrude fills an outline and walls it in. Faces are laid down loose, and Smoothed joins and
 * rounds them where a crease angle above zero is given. The builder drops faces without area,
 * which lets cones and wedges use the same loops as fuller shapes.
 */
#include "content/kit/shapes.h"

#include <array>

namespace driftline::shapes {
namespace {

using Ring = std::vector<Vec3>;

// The modulo brings the last step back to exactly the first: of 8 steps, step 8 gives angle 0 and
// not 2 pi, whose sine is not quite zero in floats, so rings close without a gap.
Vec2 OnUnitCircle(int step, int steps) {
    const float angle = 2.0f * pi * static_cast<float>(step % steps) / static_cast<float>(steps);
    return {std::cos(angle), std::sin(angle)};
}

/// An arc of a lathe profile; 0 degrees points outward and 90 up.
void AppendArc(std::vector<Vec2>& profile, Vec2 center, float radius, float from, float to, int steps) {
    for (int step = 0; step <= steps; ++step) {
        const float angle =
            Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)) * degreesToRadians;
        profile.push_back(center + Vec2{std::cos(angle), std::sin(angle)} * radius);
    }
}

Ring Rectangle(Vec2 size, Vec3 center) {
    const Vec2 half = size * 0.5f;
    return {center + Vec3{-half.x, 0, -half.y}, center + Vec3{-half.x, 0, half.y},
            center + Vec3{half.x, 0, half.y}, center + Vec3{half.x, 0, -half.y}};
}

// Where `half` equals `inner`, neighbouring points coincide in pairs: a plain rectangle that still
// has eight points, as Loft needs to match it with a cut one.
Ring RectangleWithCutCorners(Vec2 half, Vec2 inner, float y) {
    return {{-half.x, y, -inner.y}, {-half.x, y, inner.y}, {-inner.x, y, half.y}, {inner.x, y, half.y},
            {half.x, y, inner.y},   {half.x, y, -inner.y}, {inner.x, y, -half.y}, {-inner.x, y, -half.y}};
}

/// Loose flat faces without texture coordinates, which would keep their corners from joining.
void AddFace(MeshBuilder& builder, Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    builder.ConvexPolygon(std::array{a, b, c, d});
}

Mesh FacingOutward(Mesh solid) {
    float volume = 0.0f;
    for (std::size_t i = 0; i + 2 < solid.indices.size(); i += 3) {
        const auto corner = [&](std::size_t k) {
            return solid.vertices[solid.indices[i + k]] - solid.bounds.center;
        };
        // Six times the signed volume of the tetrahedron from the centre to this triangle. Over a
        // closed solid the sum is positive when the faces look outward. The centre comes from the
        // bounds, so the mesh must have been through Build.
        volume += Dot(corner(0), Cross(corner(1), corner(2)));
    }
    return volume < 0.0f ? InsideOut(std::move(solid)) : solid;
}

/// Positive when the way from a over b to c turns left.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

void MakeClockwise(std::vector<Vec2>& outline) {
    float area = 0.0f;
    for (std::size_t i = 1; i + 1 < outline.size(); ++i) {
        area += Turn(outline[0], outline[i], outline[i + 1]);
    }
    if (area > 0.0f) {
        std::ranges::reverse(outline);
    }
}

std::array<Vec2, 3> CornerAt(const std::vector<Vec2>& outline, std::size_t i) {
    return {outline[(i + outline.size() - 1) % outline.size()], outline[i],
            outline[(i + 1) % outline.size()]};
}

// In a clockwise outline a corner that sticks out turns right, so its turn is negative; a straight
// corner gives 0 and is no ear. Points equal to the ear's own corners do not block it, but others
// on its edges do.
bool IsEar(const std::vector<Vec2>& outline, std::size_t i) {
    const std::array<Vec2, 3> ear = CornerAt(outline, i);
    const auto liesWithin = [&ear](Vec2 point) {
        return std::ranges::find(ear, point) == ear.end() && Turn(ear[0], ear[1], point) <= 0.0f &&
               Turn(ear[1], ear[2], point) <= 0.0f && Turn(ear[2], ear[0], point) <= 0.0f;
    };
    return Turn(ear[0], ear[1], ear[2]) < 0.0f && std::ranges::none_of(outline, liesWithin);
}

/// Fills a clockwise outline by clipping its ears; the result faces -z.
Mesh Filled(std::vector<Vec2> outline) {
    MeshBuilder face;
    while (outline.size() >= 3) {
        std::size_t ear = 0;
        // Stops at the last point when there is no ear, so each pass removes one point and the
        // loop ends even when the points left lie in one line. Triangle then adds nothing.
        while (ear + 1 < outline.size() && !IsEar(outline, ear)) {
            ++ear;
        }
        const auto [a, b, c] = CornerAt(outline, ear);
        face.Triangle({a.x, a.y, 0}, {b.x, b.y, 0}, {c.x, c.y, 0});
        outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(ear));
    }
    return face.Build();
}

}  // namespace

Mesh Box(Vec3 size) {
    const Vec3 h = size * 0.5f;
    MeshBuilder box;
    box.Quad({-h.x, -h.y, -h.z}, {-h.x, h.y, -h.z}, {h.x, h.y, -h.z}, {h.x, -h.y, -h.z});
    box.Quad({h.x, -h.y, h.z}, {h.x, h.y, h.z}, {-h.x, h.y, h.z}, {-h.x, -h.y, h.z});
    box.Quad({h.x, -h.y, -h.z}, {h.x, h.y, -h.z}, {h.x, h.y, h.z}, {h.x, -h.y, h.z});
    box.Quad({-h.x, -h.y, h.z}, {-h.x, h.y, h.z}, {-h.x, h.y, -h.z}, {-h.x, -h.y, -h.z});
    box.Quad({-h.x, h.y, -h.z}, {-h.x, h.y, h.z}, {h.x, h.y, h.z}, {h.x, h.y, -h.z});
    box.Quad({-h.x, -h.y, h.z}, {-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, -h.y, h.z});
    return box.Build();
}

Mesh BevelledBox(Vec3 size, float bevel) {
    const Vec3 half = size * 0.5f;
    // At most half the smallest side. For {0.3, 0.1, 0.8} a bevel of 0.2 becomes 0.05; both middle
    // rings then lie at y = 0 and the upright sides between them vanish.
    const float cut = std::min({bevel, half.x, half.y, half.z});
    const Vec2 outer{half.x, half.z};
    const Vec2 inner = outer - Vec2::one * cut;
    return Loft(
        {RectangleWithCutCorners(inner, inner, -half.y), RectangleWithCutCorners(outer, inner, cut - half.y),
         RectangleWithCutCorners(outer, inner, half.y - cut), RectangleWithCutCorners(inner, inner, half.y)},
        0.0f);
}

Mesh TaperedBox(Vec2 bottom, Vec2 top, float height, Vec2 topShift) {
    return Loft(
        {Rectangle(bottom, {0, -height / 2, 0}), Rectangle(top, {topShift.x, height / 2, topShift.y})}, 0.0f);
}

Mesh Wedge(Vec3 size) {
    // The top is an edge without depth, moved over the bottom's rear edge: with a depth of 4 the
    // bottom spans z = -2..2 and the top lies at z = 2, so the back is upright.
    return TaperedBox({size.x, size.z}, {size.x, 0.0f}, size.y, {0.0f, size.z / 2});
}

Mesh Plane(Vec2 size, Vec2 repeats) {
    const Ring corners = Rectangle(size, Vec3::zero);
    Mesh plane = MeshBuilder().Quad(corners[0], corners[1], corners[2], corners[3]).Build();
    for (Vec2& uv : plane.uvs) {
        uv = Scaled(uv, repeats);
    }
    return plane;
}

Mesh Card(Vec2 size) {
    const Vec2 h = size * 0.5f;
    return MeshBuilder().Quad({-h.x, -h.y, 0}, {-h.x, h.y, 0}, {h.x, h.y, 0}, {h.x, -h.y, 0}).Build();
}

Mesh Disc(float radius, int sides, float innerRadius) {
    // Running from the rim inward makes the disc face up; the other way round it would face down.
    return Lathe({{radius, 0}, {innerRadius, 0}}, sides);
}

Mesh Cylinder(float radius, float height, int sides) {
    return Cone(radius, radius, height, sides);
}

Mesh Cone(float bottomRadius, float topRadius, float height, int sides) {
    const float half = height / 2;
    return Lathe({{0, -half}, {bottomRadius, -half}, {topRadius, half}, {0, half}}, sides);
}

Mesh Sphere(float radius, int sides, float creaseDegrees) {
    std::vector<Vec2> profile;
    // Half as many steps as sides gives equal angles both ways: 12 sides make 6 steps of 30
    // degrees. A single step would join pole to pole along the axis and leave no surface.
    AppendArc(profile, Vec2::zero, radius, -90, 90, std::max(2, sides / 2));
    return Lathe(profile, sides, creaseDegrees);
}

Mesh Capsule(float radius, float height, int sides) {
    // The height includes both caps: height 2 and radius 0.3 give 0.7 on either side of the
    // middle. Below twice the radius this stays 0, and the shape is a sphere.
    const float straight = std::max(0.0f, height / 2 - radius);
    const int steps = std::max(2, sides / 4);
    std::vector<Vec2> profile;
    AppendArc(profile, {0, -straight}, radius, -90, 0, steps);
    AppendArc(profile, {0, straight}, radius, 0, 90, steps);
    return Lathe(profile, sides, 70.0f);
}

Mesh Torus(float radius, float tubeRadius, int sides, int tubeSides) {
    std::vector<Vec2> profile;
    AppendArc(profile, {radius, 0}, tubeRadius, 0, 360, tubeSides);
    // Rounds even a tube of 5 sides, whose faces meet at 72 degrees; with 4 the 90 degree edges
    // stay sharp.
    return Lathe(profile, sides, 80.0f);
}

Mesh Rod(Vec3 from, Vec3 to, float radius, int sides) {
    return Transformed(Cylinder(radius, Distance(from, to), sides), (from + to) * 0.5f,
                       Quat::FromTo(Vec3::up, to - from));
}

Mesh Beam(Vec3 from, Vec3 to, Vec2 section) {
    return Transformed(Box({section.x, section.y, Distance(from, to)}), (from + to) * 0.5f,
                       Quat::Look(to - from));
}

// The profile must rise along the outside for the faces to look outward, as nothing here turns
// them the way Loft does. A point with x = 0 lies on the axis and closes the end.
Mesh Lathe(const std::vector<Vec2>& profile, int sides, float creaseDegrees) {
    const auto pointAt = [sides](Vec2 point, int step) {
        const Vec2 outward = OnUnitCircle(step, sides) * point.x;
        return Vec3{outward.x, point.y, outward.y};
    };
    MeshBuilder solid;
    for (std::size_t i = 0; i + 1 < profile.size(); ++i) {
        for (int step = 0; step < sides; ++step) {
            AddFace(solid, pointAt(profile[i], step), pointAt(profile[i + 1], step),
                    pointAt(profile[i + 1], step + 1), pointAt(profile[i], step + 1));
        }
    }
    return creaseDegrees > 0.0f ? Smoothed(solid.Build(), creaseDegrees) : solid.Build();
}

Mesh Extrude(std::vector<Vec2> outline, float depth) {
    // Comes first because both the ear clipping and the winding of the side faces count on it.
    MakeClockwise(outline);
    const float half = depth / 2;
    const Mesh face = Filled(outline);
    MeshBuilder solid;
    solid.Add(face, Color::white, {0, 0, -half}).Add(InsideOut(face), Color::white, {0, 0, half});
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 from = outline[i];
        const Vec2 to = outline[(i + 1) % outline.size()];
        AddFace(solid, {from.x, from.y, -half}, {from.x, from.y, half}, {to.x, to.y, half},
                {to.x, to.y, -half});
    }
    return solid.Build();
}

Mesh ExtrudeSideView(std::vector<Vec2> outline, float width) {
    return Transformed(Extrude(std::move(outline), width), Vec3::zero, Quat::Yaw(-90));
}

// Point i of one ring is joined to point i of the next, so the rings need equal numbers of points.
// There must be at least one ring, and the end rings must be convex, since each is filled as a
// fan.
Mesh Loft(const std::vector<Ring>& rings, float creaseDegrees) {
    MeshBuilder solid;
    for (std::size_t r = 0; r + 1 < rings.size(); ++r) {
        for (std::size_t i = 0; i < rings[r].size(); ++i) {
            const std::size_t next = (i + 1) % rings[r].size();
            AddFace(solid, rings[r][i], rings[r][next], rings[r + 1][next], rings[r + 1][i]);
        }
    }
    // The ends look opposite ways, so the first ring is reversed. That gives the whole solid one
    // winding, which FacingOutward can then judge and turn as a unit.
    solid.ConvexPolygon(Ring(rings.front().rbegin(), rings.front().rend())).ConvexPolygon(rings.back());
    const Mesh outward = FacingOutward(solid.Build());
    return creaseDegrees > 0.0f ? Smoothed(outward, creaseDegrees) : outward;
}

}  // namespace driftline::shapes
