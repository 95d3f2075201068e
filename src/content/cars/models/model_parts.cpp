/*
 * Supplies the shared steps that turn loose shapes into the parts of a vehicle: bodywork, lamps,
 * decals, dials, steering wheel and seat. Bodywork is gathered in three builders, for paint, trim
 * and glass, and an empty one becomes a null mesh that the functions reading a Bodywork here skip.
 * Parts that are placed or turned on their own, such as lenses and needles, are modelled about
 * their own origin, with the position kept beside the mesh.
 */
#include "content/cars/models/model_parts.h"

namespace driftline {
namespace {

/// The roll of a needle at zero; it points to the lower left.
constexpr float dialZeroRoll = 135.0f;

struct LampColors {
    Color unlit;
    Color glow;
};

LampColors ColorsOf(LampKind kind) {
    // Without a default label, a compiler can warn about a kind that is not handled. Both
    // indicators leave the switch for the amber pair at the end.
    switch (kind) {
        case LampKind::LowBeam:
        case LampKind::HighBeam: return {Color::Hex(0xE4EEF7), Color::Hex(0xFFF4DE)};
        case LampKind::Brake:
        case LampKind::Tail: return {Color::Hex(0xB3141F), Color::Hex(0xFF1A12)};
        case LampKind::Reverse: return {Color::Hex(0xC9CED6), Color::white};
        case LampKind::LeftIndicator:
        case LampKind::RightIndicator: break;
    }
    return {Color::Hex(0xD9822B), Color::Hex(0xFF9A14)};
}

MeshPtr SharedUnlessEmpty(const MeshBuilder& builder, Vec3 origin) {
    return builder.IsEmpty() ? nullptr : MeshBuilder().Add(builder.Build(), Color::white, -origin).Share();
}

Mesh DialFace(float radius) {
    MeshBuilder face;
    face.Add(shapes::Disc(radius), palette::ink, {}, facingRear);
    face.Add(shapes::Disc(radius * 1.1f, 16, radius), palette::chrome, {}, facingRear);
    constexpr int lastTick = 9;
    for (int tick = 0; tick <= lastTick; ++tick) {
        // Ten ticks split 270 degrees into steps of 30: tick 0 is at 135, tick 9 at -135. A rising
        // value therefore means a falling roll.
        const Quat roll = Quat::Euler(0, 0, dialZeroRoll - 270.0f * static_cast<float>(tick) / lastTick);
        // The last two ticks, 8 and 9, are red. The same roll moves a tick round the dial and
        // turns it to point at the centre; -0.002 lifts it off the disc toward the driver.
        face.Add(shapes::Card({radius * 0.07f, radius * 0.22f}),
                 tick < lastTick - 1 ? palette::white : palette::red, roll * Vec3{0, radius * 0.8f, -0.002f},
                 roll);
    }
    return face.Build();
}

}  // namespace

void BodyworkBuilder::Add(const BodyworkBuilder& other, Vec3 scale) {
    paint.Add(other.paint.Build(), Color::white, {}, {}, scale);
    trim.Add(other.trim.Build(), Color::white, {}, {}, scale);
    glass.Add(other.glass.Build(), Color::white, {}, {}, scale);
}

void BodyworkBuilder::Add(const Bodywork& other, Vec3 position) {
    // Each builder is paired with the mesh of its own kind. The pair holds the builder's address,
    // so the loop fills the member itself and not a copy.
    for (const auto& [builder, mesh] :
         {std::pair{&paint, other.paint}, std::pair{&trim, other.trim}, std::pair{&glass, other.glass}}) {
        if (mesh) {
            builder->Add(*mesh, Color::white, position);
        }
    }
}

Bodywork BodyworkBuilder::Build(Vec3 origin) const {
    return {SharedUnlessEmpty(paint, origin), SharedUnlessEmpty(trim, origin),
            SharedUnlessEmpty(glass, origin)};
}

Bounds BoundsOf(const Bodywork& pieces) {
    std::vector<Vec3> corners;
    for (const MeshPtr& mesh : {pieces.paint, pieces.trim, pieces.glass}) {
        if (mesh) {
            // Two opposite corners of each box are enough to span them all. If all three meshes
            // are null, Around gets an empty list.
            corners.insert(corners.end(), {mesh->bounds.Low(), mesh->bounds.High()});
        }
    }
    return Bounds::Around(corners);
}

LampModel MakeLamp(LampKind kind, const Mesh& lens, bool facesForward) {
    const LampColors colors = ColorsOf(kind);
    return {.kind = kind,
            .position = lens.bounds.center,
            .facesForward = facesForward,
            .lens = MeshBuilder().Add(lens, colors.unlit, -lens.bounds.center).Share(),
            .glow = colors.glow};
}

void AddLampPair(CarModel& model, LampKind kind, const Mesh& rightLens, bool facesForward) {
    // Callers pass the right indicator, since only that kind is swapped; a left one would yield
    // two left lamps.
    const LampKind leftKind = kind == LampKind::RightIndicator ? LampKind::LeftIndicator : kind;
    model.lamps.push_back(MakeLamp(leftKind, Transformed(rightLens, {}, {}, mirrored), facesForward));
    model.lamps.push_back(MakeLamp(kind, rightLens, facesForward));
}

DecalPatch FlatDecal(std::string name, Vec2 size, const Pose& pose) {
    return {std::move(name),
            MeshBuilder().Add(shapes::Card(size), Color::white, pose.position, pose.rotation).Share(),
            {}};
}

void AddDials(CabinModel& cabin, MeshBuilder& furniture, const Pose& between, float radius) {
    const MeshPtr needle =
        MeshBuilder()
            .Add(shapes::Card({radius * 0.1f, radius}), palette::accent, {0, radius * 0.35f, 0})
            .Share();
    const auto addDial = [&](float side) {
        const Vec3 center = between.ToWorld({side * radius * 1.2f, 0, 0});
        furniture.Add(DialFace(radius), Color::white, center, between.rotation);
        // At 0.005 in front of the face, the needle clears the ticks at 0.002.
        const Vec3 hub = center + between.rotation * Vec3{0, 0, -0.005f};
        return TurningPart{{hub, between.rotation * Quat::Euler(0, 0, dialZeroRoll)}, needle};
    };
    // The housing's front is at 0.074 - 0.07 = 0.004, just behind the faces. Its half width of 2.6
    // radii covers the dials, which end at 1.2 + 1.1 = 2.3.
    furniture.Add(shapes::BevelledBox({radius * 5.2f, radius * 2.7f, 0.14f}, 0.025f), darkTrim,
                  between.ToWorld({0, 0, 0.074f}), between.rotation);
    cabin.rpmNeedle = addDial(-1.0f);
    cabin.speedNeedle = addDial(1.0f);
}

TurningPart SteeringWheelAt(const Pose& pose, float radius) {
    MeshBuilder wheel;
    wheel.Add(shapes::Torus(radius, 0.016f, 20), darkTrim, {}, facingRear);
    wheel.Add(shapes::Cylinder(0.045f, 0.04f), darkTrim, {}, facingRear);
    wheel.Add(shapes::Box({radius * 2, 0.03f, 0.015f}), palette::steel);
    wheel.Add(shapes::Box({0.03f, radius, 0.015f}), palette::steel, {0, -radius / 2, 0});
    // Marks the top of the rim, so that the wheel's turn can be seen.
    wheel.Add(shapes::Box({0.025f, 0.036f, 0.036f}), palette::accent, {0, radius, 0});
    return {pose, wheel.Share()};
}

Mesh SeatMesh() {
    const Quat recline = Quat::Euler(-14, 0, 0);
    MeshBuilder seat;
    // The cushion's top is at -0.12 + 0.07 = -0.05, a little below the hip at the origin.
    seat.Add(shapes::BevelledBox({0.48f, 0.14f, 0.5f}, 0.04f), upholstery, {0, -0.12f, 0.12f});
    seat.Add(shapes::BevelledBox({0.48f, 0.58f, 0.12f}, 0.04f), upholstery, {0, 0.2f, -0.2f}, recline);
    seat.Add(shapes::BevelledBox({0.24f, 0.17f, 0.09f}, 0.03f), upholstery, {0, 0.58f, -0.28f}, recline);
    return seat.Build();
}

}  // namespace driftline
