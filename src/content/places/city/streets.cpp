/*
 * Lays the ground of the city: asphalt with painted lines, a promenade and coast around it, and
 * raised pavements for the blocks. AddStreets grows the area of the roads by the width of the
 * promenade, then visits the junctions and marks half a road towards each neighbour, so two calls
 * complete a road. AddPavement is separate and raises one area at a time. Outlines and sides are
 * computed first and then joined into quads, so the order of their points decides which way a
 * surface faces.
 */
#include "content/places/city/streets.h"

#include "content/kit/materials.h"
#include "content/kit/palette.h"
#include "content/places/coast.h"
#include "content/places/props.h"
#include "engine/physics/collider.h"
#include "engine/scene/assets.h"

namespace driftline {

namespace {

constexpr float promenadeWidth = 9.0f;
constexpr float palmSpacing = 18.0f;
constexpr float palmLine = 4.0f;
constexpr float cornerRadius = 3.5f;
constexpr float kerbWidth = 0.3f;
constexpr float flagstoneMetres = 1.25f;
constexpr float lineWidth = 0.16f;
constexpr Color roadWhite = Color::Hex(0xE9E9E4);
constexpr Color roadYellow = Color::Hex(0xF5C945);
constexpr Color kerbColor = Color::Hex(0xE8E5DE);

MaterialPtr FlagstoneMaterial() {
    return Assets::Shared<Material>("Flagstones", [] {
        constexpr int stones = 4;
        Texture texture = Texture::Painted(128, 128, [](Vec2 uv) {
            const Vec2 point = uv * stones;
            const bool isJoint = Repeat(point.x, 1.0f) < 0.03f || Repeat(point.y, 1.0f) < 0.03f;
            // Seeded by column and row, so that the pixels of one stone agree on a shade: the
            // stone in column 1 of row 2 has seed 9.
            RandomSource stone(FloorToInt(point.x) + FloorToInt(point.y) * stones);
            return Color::white * (isJoint ? 0.84f : stone.Range(0.94f, 0.99f));
        });
        texture.repeats = true;
        // Four stones of 1.25 m make the picture 5 m wide, hence a scale of 0.2.
        return Material{.texture = std::make_shared<Texture>(std::move(texture)),
                        .mapsFromAbove = true,
                        .uvScale = Vec2::one / (flagstoneMetres * stones)};
    });
}

/// Anticlockwise as seen from above, with the same number of points whatever the radius.
std::vector<Vec3> RoundedOutline(const Rect& area, float radius, float height) {
    std::vector<Vec3> outline;
    for (const Side& side : SidesOf(Inset(area, radius), height)) {
        // The arc starts at the outward direction of the side before and ends at that of this
        // side, in steps of 30 degrees. With a radius of 0 the four points fall together on the
        // corner, which keeps the count that AddBand relies on.
        for (const float turn : {90.0f, 60.0f, 30.0f, 0.0f}) {
            outline.push_back(side.start + Quat::Yaw(turn) * side.outward * radius);
        }
    }
    return outline;
}

void AddBand(MeshBuilder& builder, const std::vector<Vec3>& outer, const std::vector<Vec3>& inner,
             Color color) {
    for (std::size_t i = 0; i < outer.size(); ++i) {
        const std::size_t next = (i + 1) % outer.size();
        // Points are paired by index, so both outlines need the same count and starting corner.
        // Reversing their direction would turn the quads over.
        builder.Quad(outer[i], inner[i], inner[next], outer[next], color);
    }
}

/// One half of a road, from a junction to midway: `frame` faces away from the junction.
void MarkHalfRoad(Scenery& scenery, const CityPlan& plan, const Pose& frame, float length, bool hasCrossing) {
    MeshBuilder paint;
    const auto line = [&](Vec2 from, Vec2 to, float width, Color color, float dash = infinity,
                          float gap = 0.0f) {
        AddLine(paint, frame.ToWorld(OnGround(from)), frame.ToWorld(OnGround(to)), width, color, dash, gap);
    };
    const float start = hasCrossing ? plan.StopLine() : plan.HalfWidth();
    const float laneEdge = 2.0f * plan.laneOffset;
    for (const float side : {-1.0f, 1.0f}) {
        line({side * lineWidth, start}, {side * lineWidth, length}, lineWidth, roadYellow);
        // Drawn from the middle of the road backwards, so the dashes are counted from there.
        // Stopping 1.5 m short on both halves leaves 3 m between their first dashes, the same as
        // the other gaps.
        line({side * laneEdge, length - 1.5f}, {side * laneEdge, start}, lineWidth, roadWhite, 3.0f, 3.0f);
    }
    if (hasCrossing) {
        const float middle = (plan.CrossingStart() + plan.CrossingEnd()) * 0.5f;
        const float edge = plan.HalfWidth() - 0.6f;
        // One thick dashed line across the road makes the crossing: its width is the depth of the
        // crossing and its dashes are the stripes.
        line({-edge, middle}, {edge, middle}, plan.CrossingEnd() - plan.CrossingStart(), roadWhite, 0.7f,
             0.71f);
        // Only on the left of a frame that looks away from the junction, which is where cars
        // arrive. It ends at 0.32 m, clear of the yellow line, whose outer edge is at 0.24 m.
        line({-edge, start}, {-2.0f * lineWidth, start}, 0.45f, roadWhite);
    }
    scenery.AddMarkings(paint);
}

void AddPromenade(Scenery& scenery, const Side& side) {
    MeshBuilder paving;
    const auto at = [&side](float share, float out, float height) {
        // Moves the ends along the side by as much as the point lies outwards, so that
        // neighbouring sides meet in a mitre: 9 m out, a strip is 9 m longer at both ends, while
        // its middle stays put.
        return side.At(share, out).WithY(height) + side.along * ((2.0f * share - 1.0f) * out);
    };
    const auto strip = [&](Vec2 near, Vec2 far, Color color) {
        paving.Quad(at(1, near.x, near.y), at(1, far.x, far.y), at(0, far.x, far.y), at(0, near.x, near.y),
                    color);
    };
    strip({0.0f, 0.0f}, {0.0f, kerbHeight}, kerbColor);
    strip({0.0f, kerbHeight}, {kerbWidth, kerbHeight}, kerbColor);
    strip({kerbWidth, kerbHeight}, {promenadeWidth, kerbHeight},
          Lerp(palette::pavement, palette::sand, 0.5f));
    scenery.AddGround(paving, FlagstoneMaterial());
    scenery.AddSolid(side.At(0.5f, promenadeWidth * 0.5f),
                     {side.length + 2.0f * promenadeWidth, kerbHeight, promenadeWidth}, side.yaw);

    // Rounded so that palms stand at both ends with even gaps: 100 m gives 6 gaps of about 16.7 m
    // and 7 palms. A side must be longer than 9 m, or there would be no gap to divide by.
    const int stops = RoundToInt(side.length / palmSpacing);
    for (int i = 0; i <= stops; ++i) {
        const float share = static_cast<float>(i) / static_cast<float>(stops);
        scenery.Add(props::Palm(), side.At(share, palmLine).WithY(kerbHeight),
                    scenery.chance.Range(0.0f, 360.0f), scenery.chance.Range(0.9f, 1.25f));
        if (i % 2 == 1) {
            props::AddStreetLamp(scenery, side.At(share, 0.8f).WithY(kerbHeight), side.yaw + 180.0f);
            // Between two palms, as a bench nearer the sea wall would leave a gap that wedges a car.
            const float betweenPalms = share - 0.5f / static_cast<float>(stops);
            scenery.Add(props::Bench(), side.At(betweenPalms, palmLine).WithY(kerbHeight), side.yaw);
        }
    }
}

}  // namespace

void AddStreets(Scenery& scenery, const CityPlan& plan) {
    const Rect land = Inset(plan.roads, -promenadeWidth);
    scenery.AddAsphalt(land);
    AddCoast(scenery, land, 25.0f);
    for (const Side& side : SidesOf(plan.roads)) {
        AddPromenade(scenery, side);
    }
    for (const Junction& junction : plan.junctions) {
        for (const int neighbour : junction.neighbours) {
            const float halfLength = Distance(junction.center, plan.junctions[neighbour].center) * 0.5f;
            MarkHalfRoad(scenery, plan, plan.Leaving(junction, neighbour), halfLength,
                         junction.control != JunctionControl::None);
        }
    }
}

void AddPavement(Scenery& scenery, const Rect& area, Ground ground) {
    const std::vector<Vec3> foot = RoundedOutline(area, cornerRadius, 0.0f);
    const std::vector<Vec3> edge = RoundedOutline(area, cornerRadius, kerbHeight);
    // Inset and radius shrink by the same 0.3 m, so the arcs keep their centres and the kerb is
    // equally wide around the corners.
    const std::vector<Vec3> behindKerb =
        RoundedOutline(Inset(area, kerbWidth), cornerRadius - kerbWidth, kerbHeight);
    MeshBuilder paving;
    AddBand(paving, foot, edge, kerbColor);
    AddBand(paving, edge, behindKerb, kerbColor);
    AddBand(paving, behindKerb, RoundedOutline(Inset(area, pavementWidth), 0.0f, kerbHeight),
            palette::pavement);
    scenery.AddGround(paving, FlagstoneMaterial());

    MeshBuilder middle;
    AddLevel(middle, Inset(area, pavementWidth), kerbHeight,
             ground == Ground::Grass ? palette::grass : palette::concrete);
    scenery.AddGround(middle, GroundMaterial());

    // The ring of pavement collides as a mesh, for its rounded kerb, and the inside as a plain
    // box. The box has its own collider so that it can take the surface of the ground.
    AddMeshCollider(scenery.Root().AddChild("Pavement"), paving.Share());
    // The area must measure more than 10 m both ways, or nothing is left between the two strips of
    // pavement.
    const Rect inside = Inset(area, pavementWidth);
    SceneObject& floor = scenery.AddSolid(OnGround(inside.Center()), OnGround(inside.size, kerbHeight));
    floor.Get<Collider>()->material = SurfaceOf(ground);
}

}  // namespace driftline
