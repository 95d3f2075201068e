/*
 * Models a motorbike from fixed measurements instead of a body surface. The bodywork is a set of
 * lofted pods, the machinery goes into the same builder's trim, and both have to be in place
 * before the body is built. The axles and the headstock are shared constants, so the fork legs and
 * the handlebar's steering axis follow them together. Lamps come last, because they are put into
 * the finished model. The model sets no panels, and its decals name none.
 */
#include "content/cars/models/model_parts.h"

namespace driftline {
namespace {

// A half track of zero puts the wheel on the centre line, so parts beside it have to set their own
// x.
constexpr AxleModel frontAxle{.z = 0.74f, .halfTrack = 0.0f, .wheelRadius = 0.33f, .wheelWidth = 0.13f};
constexpr AxleModel rearAxle{.z = -0.74f, .halfTrack = 0.0f, .wheelRadius = 0.33f, .wheelWidth = 0.19f};
constexpr Vec3 headstock{0, 0.99f, 0.42f};

/// A rounded cross-section of the bodywork.
struct Slice {
    float z;
    float bottom;
    float top;
    float halfWidth;
};

Mesh Pod(std::initializer_list<Slice> slices) {
    // x is a share of the half width and y a share of the way from bottom to top. For the slice
    // {0, 0.68, 1, 0.18}, the point {1, 0.35} lands at x = 0.18, y = 0.68 + 0.35 * 0.32 = 0.792.
    constexpr Vec2 outline[] = {{0.5f, 0},   {1, 0.35f},  {1, 0.72f},  {0.55f, 1},
                                {-0.55f, 1}, {-1, 0.72f}, {-1, 0.35f}, {-0.5f, 0}};
    std::vector<std::vector<Vec3>> rings;
    // The callers list slices from rear to front, and the rings reach Loft in that order.
    for (const Slice& slice : slices) {
        // The reference holds only until the next emplace_back, which may move the rings, so it is
        // taken anew for each slice.
        std::vector<Vec3>& ring = rings.emplace_back();
        for (const Vec2 point : outline) {
            ring.push_back({point.x * slice.halfWidth, Lerp(slice.bottom, slice.top, point.y), slice.z});
        }
    }
    return shapes::Loft(rings);
}

void AddFairings(BodyworkBuilder& body) {
    const Mesh tank = Pod({{-0.16f, 0.7f, 0.86f, 0.12f},
                           {0.0f, 0.68f, 1.0f, 0.18f},
                           {0.22f, 0.68f, 1.0f, 0.19f},
                           {0.37f, 0.7f, 0.93f, 0.14f}});
    const Mesh tail = Pod({{-1.02f, 0.92f, 1.0f, 0.07f},
                           {-0.66f, 0.8f, 0.98f, 0.14f},
                           {-0.52f, 0.74f, 0.85f, 0.15f},
                           {-0.16f, 0.66f, 0.8f, 0.13f}});
    const Mesh nose =
        Pod({{0.46f, 0.72f, 1.0f, 0.22f}, {0.68f, 0.74f, 1.0f, 0.19f}, {0.9f, 0.77f, 0.89f, 0.1f}});
    const Mesh belly =
        Pod({{-0.3f, 0.2f, 0.3f, 0.13f}, {0.1f, 0.19f, 0.42f, 0.2f}, {0.36f, 0.22f, 0.8f, 0.22f}});
    const Mesh mudguard =
        Pod({{0.52f, 0.6f, 0.63f, 0.08f}, {0.72f, 0.64f, 0.71f, 0.09f}, {0.95f, 0.62f, 0.66f, 0.06f}});
    body.paint.Add(tank).Add(tail).Add(nose).Add(belly).Add(mudguard);
    body.trim.Add(
        Pod({{-0.6f, 0.84f, 0.94f, 0.12f}, {-0.48f, 0.8f, 0.88f, 0.155f}, {-0.14f, 0.78f, 0.87f, 0.125f}}),
        darkTrim);
    // The screen's lower edge, 0.99 at z = 0.54, is just below the nose's top of 1.0, so no gap
    // shows between them.
    body.glass.Add(Pod({{0.54f, 0.99f, 1.15f, 0.14f}, {0.76f, 0.93f, 0.98f, 0.1f}}));
}

void AddMachinery(MeshBuilder& trim) {
    trim.Add(shapes::BevelledBox({0.32f, 0.38f, 0.52f}, 0.06f), darkTrim, {0, 0.5f, 0.02f});
    trim.Add(shapes::Cylinder(0.1f, 0.38f), palette::steel, {0, 0.46f, -0.1f}, ontoXAxis);
    trim.AddPair(shapes::Beam({0.15f, 0.76f, 0.36f}, {0.16f, 0.56f, -0.26f}, {0.05f, 0.1f}), palette::steel);
    // The arm runs beside the rear tyre: its inner face is at 0.13 - 0.02 = 0.11 and the tyre's
    // side at 0.095.
    trim.AddPair(shapes::Beam({0.13f, 0.46f, -0.22f}, rearAxle.WheelCenter(1).WithX(0.13f), {0.04f, 0.08f}),
                 palette::steel);
    trim.AddPair(shapes::Rod(headstock.WithX(0.09f), frontAxle.WheelCenter(1).WithX(0.09f), 0.026f),
                 palette::coin);
    // The pipe is on the right only, hence no pair. The model's exhaust point is just beyond its
    // rear end and has to move with it.
    trim.Add(shapes::Rod({0.2f, 0.36f, -0.36f}, {0.21f, 0.56f, -0.86f}, 0.06f), palette::chrome);
    trim.Add(shapes::Rod({-0.28f, 0.4f, -0.28f}, {0.28f, 0.4f, -0.28f}, 0.015f), darkTrim);
}

/// Its z axis runs down the forks.
TurningPart Handlebar() {
    // Looking from the headstock to the axle lets the bar steer by turning about its own z axis.
    // With forward as the hint for up, y points to the front, so -0.02 in y is rearward and -0.03
    // in z is up the forks.
    const Pose pose{headstock, Quat::Look(frontAxle.WheelCenter(1) - headstock, Vec3::forward)};
    MeshBuilder bar;
    bar.Add(shapes::Rod({-0.22f, -0.02f, -0.03f}, {0.22f, -0.02f, -0.03f}, 0.014f), palette::chrome);
    // The grips begin at 0.21, inside the bar that ends at 0.22, so the two overlap.
    bar.AddPair(shapes::Rod({0.21f, -0.02f, -0.03f}, {0.34f, -0.06f, -0.03f}, 0.021f), darkTrim);
    return {pose, bar.Share()};
}

CabinModel Cockpit() {
    CabinModel cabin{
        .driverEye = {0, 1.34f, 0.2f}, .driverHip = {0, 0.94f, -0.36f}, .steeringWheel = Handlebar()};
    MeshBuilder furniture;
    // Sets the cabin's needles and adds the dials to the furniture, so it has to come before
    // Share.
    AddDials(cabin, furniture, {{0, 1.06f, 0.5f}, Quat::Euler(35, 0, 0)}, 0.036f);
    cabin.furniture = furniture.Share();
    return cabin;
}

void AddLamps(CarModel& model) {
    const auto lens = [](Vec3 size, Vec3 position) {
        // The lens is moved to its place in the model first, since MakeLamp reads the lamp's
        // position from the lens's bounds.
        return Transformed(shapes::BevelledBox(size, 0.012f), position);
    };
    const Vec3 indicator{0.06f, 0.035f, 0.05f};
    // This assignment replaces the whole list, so the indicator pairs, which append, have to
    // follow it.
    model.lamps = {MakeLamp(LampKind::LowBeam, lens({0.17f, 0.05f, 0.05f}, {0, 0.81f, 0.9f}), true),
                   MakeLamp(LampKind::HighBeam, lens({0.12f, 0.035f, 0.05f}, {0, 0.86f, 0.895f}), true),
                   MakeLamp(LampKind::Brake, lens({0.12f, 0.04f, 0.04f}, {0, 0.975f, -1.02f}), false),
                   MakeLamp(LampKind::Tail, lens({0.1f, 0.035f, 0.04f}, {0, 0.935f, -1.02f}), false)};
    AddLampPair(model, LampKind::RightIndicator, lens(indicator, {0.21f, 0.88f, 0.68f}), true);
    AddLampPair(model, LampKind::RightIndicator, lens(indicator, {0.11f, 0.93f, -0.95f}), false);
}

}  // namespace

CarModel MotorbikeModel() {
    BodyworkBuilder body;
    AddFairings(body);
    AddMachinery(body.trim);
    // The side decals at 0.195 clear the tank by 0.01: at z = 0.11 its half width is midway
    // between 0.18 and 0.19. The hull's box spans 0.28 to 1.08 in height.
    CarModel model{
        .body = body.Build(),
        .cabin = Cockpit(),
        .decals = {FlatDecal("Hood", {0.12f, 0.12f}, {{0, 0.935f, 0.83f}, Quat::Euler(63, 180, 0)}),
                   FlatDecal("Roof", {0.19f, 0.2f}, {{0, 1.005f, 0.11f}, Quat::Euler(90, 0, 0)}),
                   FlatDecal("Left", {0.22f, 0.13f}, {{-0.195f, 0.85f, 0.11f}, Quat::Yaw(90)}),
                   FlatDecal("Right", {0.22f, 0.13f}, {{0.195f, 0.85f, 0.11f}, Quat::Yaw(-90)})},
        .frontAxle = frontAxle,
        .rearAxle = rearAxle,
        .wheelStyle = WheelStyle::Motorbike,
        .hull = MeshBuilder()
                    .Add(shapes::BevelledBox({0.5f, 0.8f, 2.1f}, 0.12f), Color::white, {0, 0.68f, 0})
                    .Share(),
        .exhausts = {{0.21f, 0.57f, -0.88f}},
        .hitch = {0, 0.45f, -1.15f},
        .spoilerMount = {0, 0.99f, -0.88f},
        .sirenMount = {0, 0.98f, -0.7f},
    };
    AddLamps(model);
    return model;
}

}  // namespace driftline
