/*
 * Models a tractor from fixed measurements: engine cover, chassis and cab fill one
 * BodyworkBuilder, which is built once all three are in. The front of the cover and the height of
 * the roof are shared constants, and lamps, decals and mounts are placed from them. Many other
 * positions are plain numbers that match a neighbouring part, so moving one part means moving the
 * other. The driver sits on the centre line, and the lamps are appended in mirrored pairs once the
 * model exists.
 */
#include "content/cars/models/model_parts.h"

namespace driftline {
namespace {

constexpr AxleModel frontAxle{.z = 1.15f, .halfTrack = 0.74f, .wheelRadius = 0.46f, .wheelWidth = 0.3f};
constexpr AxleModel rearAxle{.z = -1.15f, .halfTrack = 0.8f, .wheelRadius = 0.72f, .wheelWidth = 0.46f};
constexpr float nose = 1.85f;
// The middle of the roof slab, not its top: the slab is 0.13 thick and ends at 2.485. The roof
// decal at + 0.07 is thus 0.005 above it.
constexpr float roofHeight = 2.42f;

void AddEngineCover(BodyworkBuilder& body) {
    // The centre is half the length behind the nose, so the cover runs from z = 0 to 1.85. Its
    // sides are at 0.43 and its top at 1.51, just under the side and hood decals.
    body.paint.Add(shapes::BevelledBox({0.86f, 0.62f, 1.85f}, 0.11f), Color::white, {0, 1.2f, nose - 0.925f});
    body.trim.Add(shapes::Box({0.6f, 0.36f, 0.04f}), darkTrim, {0, 1.18f, nose});
    for (const float z : {0.75f, 0.95f, 1.15f, 1.35f}) {
        // Centred on the cover's side, each vent sticks out by half its thickness, 0.01. The first
        // begins at z = 0.9, clear of the side decal that ends at 0.87.
        body.trim.AddPair(shapes::Box({0.02f, 0.1f, 0.1f}), darkTrim, {0.43f, 1.3f, z + 0.2f});
    }
    // The stack stands on the right only. It ends at 2.5, and the model's exhaust point is 0.02
    // above that.
    body.trim.Add(shapes::Rod({0.52f, 1.0f, 0.2f}, {0.52f, 2.5f, 0.2f}, 0.04f), darkTrim);
    body.trim.Add(shapes::Cylinder(0.075f, 0.6f, 10), palette::chrome, {0.52f, 1.65f, 0.2f});
}

void AddChassis(BodyworkBuilder& body) {
    body.trim.Add(shapes::BevelledBox({0.62f, 0.48f, 3.3f}, 0.06f), darkTrim, {0, 0.68f, 0.1f});
    body.trim.Add(shapes::BevelledBox({0.8f, 0.3f, 0.3f}, 0.05f), palette::steel, {0, 0.66f, nose});
    // The bar reaches back to -1.75 - 0.25 = -2.0, where the model puts its hitch.
    body.trim.Add(shapes::Box({0.16f, 0.07f, 0.5f}), palette::steel, {0, 0.46f, -1.75f});
    body.trim.AddPair(shapes::Box({0.3f, 0.04f, 0.36f}), palette::steel, {0.5f, 0.55f, -0.1f});
    for (const AxleModel& axle : {frontAxle, rearAxle}) {
        body.trim.Add(shapes::Rod(axle.WheelCenter(-1), axle.WheelCenter(1), 0.09f), darkTrim);
    }
}

void AddCab(BodyworkBuilder& body) {
    body.paint.Add(shapes::BevelledBox({1.12f, 0.36f, 1.6f}, 0.05f), Color::white, {0, 1.02f, -0.8f});
    // The points are relative to the wheel's centre. The first four trace the outer edge, and the
    // rest come back along the inner one to close a thin band. Its underside at 0.8 leaves 0.08
    // above the tyre's radius of 0.72, and its width of 0.54 overhangs the tyre by 0.04 on each
    // side.
    const Mesh fender = shapes::ExtrudeSideView({{-0.86f, 0.38f},
                                                 {-0.5f, 0.86f},
                                                 {0.42f, 0.86f},
                                                 {0.88f, 0.25f},
                                                 {0.82f, 0.22f},
                                                 {0.39f, 0.8f},
                                                 {-0.47f, 0.8f},
                                                 {-0.8f, 0.35f}},
                                                0.54f);
    body.paint.AddPair(fender, Color::white, rearAxle.WheelCenter(1));
    body.trim.Add(shapes::BevelledBox({1.32f, 0.13f, 1.62f}, 0.05f), palette::white, {0, roofHeight, -0.8f});
    // The posts start at 1.2, the top of the painted cab base (1.02 + 0.18), and end inside the
    // roof slab.
    body.trim.AddPair(shapes::Beam({0.54f, 1.2f, -0.02f}, {0.54f, roofHeight, -0.16f}, {0.06f, 0.06f}),
                      darkTrim);
    body.trim.AddPair(shapes::Beam({0.54f, 1.2f, -1.56f}, {0.54f, roofHeight, -1.46f}, {0.06f, 0.06f}),
                      darkTrim);
    // The glass fills the height from 1.2 to the roof, shifted down by 0.01 so that its lower edge
    // sinks into the base.
    body.glass.Add(shapes::TaperedBox({1.08f, 1.54f}, {1.08f, 1.3f}, roofHeight - 1.2f, {0, -0.02f}),
                   Color::white, {0, (roofHeight + 1.2f) / 2 - 0.01f, -0.79f});
}

CabinModel Cabin() {
    // The eye is 0.66 above the hip, the same distance as in the closed cars.
    CabinModel cabin{.driverEye = {0, 2.08f, -1.0f},
                     .driverHip = {0, 1.42f, -1.0f},
                     .steeringWheel = SteeringWheelAt({{0, 1.68f, -0.45f}, Quat::Euler(45, 0, 0)}, 0.19f)};
    MeshBuilder furniture;
    furniture.Add(SeatMesh(), Color::white, cabin.driverHip);
    furniture.Add(shapes::BevelledBox({0.34f, 0.5f, 0.22f}, 0.04f), upholstery, {0, 1.42f, -0.2f});
    // The dials have to be in the furniture before it is shared; the call also sets both needles.
    AddDials(cabin, furniture, {{0, 1.74f, -0.26f}, Quat::Euler(24, 0, 0)}, 0.052f);
    cabin.furniture = furniture.Share();
    return cabin;
}

void AddLamps(CarModel& model) {
    const auto lens = [](Vec2 size, Vec3 position) {
        return Transformed(shapes::BevelledBox({size.x, size.y, 0.07f}, 0.015f), position);
    };
    // With a depth of 0.07 and its centre 0.01 past the nose, the lens stands out by 0.045.
    AddLampPair(model, LampKind::LowBeam, lens({0.18f, 0.11f}, {0.19f, 1.28f, nose + 0.01f}), true);
    // The roof slab ends at -0.8 + 0.81 = 0.01 in front and at -1.61 behind, so the roof lamps sit
    // half sunk in its edges.
    AddLampPair(model, LampKind::HighBeam, lens({0.2f, 0.09f}, {0.32f, roofHeight, 0.01f}), true);
    AddLampPair(model, LampKind::RightIndicator, lens({0.09f, 0.09f}, {0.53f, roofHeight, 0.01f}), true);
    AddLampPair(model, LampKind::Reverse, lens({0.14f, 0.09f}, {0.36f, roofHeight, -1.61f}), false);
    // These three lamps stand in a row with gaps of 0.01: 0.58 to 0.72, 0.73 to 0.87 and 0.88 to
    // 1.0.
    AddLampPair(model, LampKind::Brake, lens({0.14f, 0.12f}, {0.65f, 1.3f, -1.88f}), false);
    AddLampPair(model, LampKind::Tail, lens({0.14f, 0.12f}, {0.8f, 1.3f, -1.88f}), false);
    AddLampPair(model, LampKind::RightIndicator, lens({0.12f, 0.12f}, {0.94f, 1.3f, -1.88f}), false);
}

}  // namespace

CarModel TractorModel() {
    BodyworkBuilder body;
    AddEngineCover(body);
    AddChassis(body);
    AddCab(body);
    // The hull stands on a base 0.45 above the ground and narrows upward. Its top is shifted back
    // to 0.05 - 0.85 = -0.8, over the middle of the cab.
    CarModel model{
        .body = body.Build(),
        .cabin = Cabin(),
        .decals = {FlatDecal("Hood", {0.62f, 0.8f}, {{0, 1.515f, 1.1f}, Quat::Euler(90, 180, 0)}),
                   FlatDecal("Roof", {1.0f, 1.0f}, {{0, roofHeight + 0.07f, -0.8f}, Quat::Euler(90, 0, 0)}),
                   FlatDecal("Left", {0.7f, 0.38f}, {{-0.435f, 1.2f, 0.52f}, Quat::Yaw(90)}),
                   FlatDecal("Right", {0.7f, 0.38f}, {{0.435f, 1.2f, 0.52f}, Quat::Yaw(-90)})},
        .frontAxle = frontAxle,
        .rearAxle = rearAxle,
        .wheelStyle = WheelStyle::Tractor,
        .hull = MeshBuilder()
                    .Add(shapes::TaperedBox({1.9f, 3.85f}, {1.3f, 1.6f}, 2.0f, {0, -0.85f}), Color::white,
                         {0, 1.45f, 0.05f})
                    .Share(),
        .exhausts = {{0.52f, 2.52f, 0.2f}},
        .hitch = {0, 0.46f, -2.0f},
        .spoilerMount = {0, roofHeight + 0.06f, -1.4f},
        .sirenMount = {0, roofHeight + 0.06f, -0.35f},
    };
    AddLamps(model);
    return model;
}

}  // namespace driftline
