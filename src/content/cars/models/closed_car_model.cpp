/*
 * Builds the whole model of a closed car from the one BodySurface that its style selects. Skin and
 * details are gathered in a HalfBody that stands for the right side. The shell and the panels that
 * span the car are then joined with their mirror image, while each door keeps to its own side.
 * Joining copies what the half holds at that moment, so details have to be added first. Cabin,
 * decals, hull and mounts are measured off the same surface or shape and follow its proportions.
 */
#include "content/cars/models/body_details.h"

namespace driftline {
namespace {

constexpr float paintCreaseDegrees = 32.0f;

MeshBuilder SmoothedCopy(const MeshBuilder& faces) {
    MeshBuilder smooth;
    smooth.Add(Smoothed(faces.Build(), paintCreaseDegrees));
    return smooth;
}

// Smooths the piece as handed over, so halves have to be joined before this; smoothed apart,
// neither would have the faces across the centre line to blend with. Going back through a builder
// lets its Build shift the origin and leave empty parts null.
Bodywork Finished(const BodyworkBuilder& piece, Vec3 origin = {}) {
    return BodyworkBuilder{SmoothedCopy(piece.paint), SmoothedCopy(piece.trim), SmoothedCopy(piece.glass)}
        .Build(origin);
}

BodyworkBuilder BothHalves(const BodyworkBuilder& right) {
    BodyworkBuilder whole = right;
    whole.Add(right, mirrored);
    return whole;
}

void AddPanel(CarModel& model, PanelKind kind, std::string name, const BodyworkBuilder& piece, Vec3 hinge) {
    // The hinge is subtracted from the meshes, so that a panel can swing about its own origin.
    // With the hinge at z = 0.5, a corner at z = 1.5 is stored at 1.0, and the bounds are in that
    // frame too.
    const Bodywork pieces = Finished(piece, hinge);
    model.panels.push_back({kind, std::move(name), hinge, pieces, BoundsOf(pieces)});
}

void AddPanels(const BodySurface& surface, const HalfBody& half, CarModel& model) {
    using enum PanelKind;
    const BodyShape& shape = surface.Shape();
    const auto addAcross = [&](PanelKind kind, std::string name, Vec3 hinge) {
        AddPanel(model, kind, std::move(name), BothHalves(half.panels.at(kind)), hinge);
    };
    addAcross(Hood, "Hood", surface.OnTop(0, shape.cabin.to));
    if (shape.hasTrunkLid) {
        addAcross(Trunk, "Trunk", surface.OnTop(0, shape.cabin.from));
    }
    addAcross(FrontBumper, "FrontBumper", surface.OnEnd(End::Front, 0.7f, 0.44f));
    addAcross(RearBumper, "RearBumper", surface.OnEnd(End::Rear, -0.7f, 0.44f));

    const Vec3 doorHinge = surface.OnSide(shape.door.to, surface.HeightAt(shape.door.to, 0.6f));
    BodyworkBuilder leftDoor;
    // The hinge is mirrored along with the door: a corner at 0.9 and a hinge at 0.8 give 0.1 on
    // the right, and -0.9 less -0.8 gives -0.1 on the left.
    leftDoor.Add(half.panels.at(RightDoor), mirrored);
    AddPanel(model, LeftDoor, "LeftDoor", leftDoor, Scaled(doorHinge, mirrored));
    AddPanel(model, RightDoor, "RightDoor", half.panels.at(RightDoor), doorHinge);
}

CabinModel Cabin(const BodyShape& shape) {
    const float dashTop = shape.belt.Evaluate(shape.cabin.to);
    const float driverX = -0.38f * shape.halfWidth;
    CabinModel cabin;
    // With a dash top of 0.9 and a roof at 1.4, the eye is at 0.9 + 0.58 * 0.5 = 1.19 and the hip
    // at 0.53.
    cabin.driverEye = {driverX, Lerp(dashTop, shape.roofHeight, 0.58f), shape.cabin.to - 1.2f};
    cabin.driverHip = cabin.driverEye + Vec3{0, -0.66f, 0.02f};
    cabin.steeringWheel =
        SteeringWheelAt({{driverX, dashTop - 0.02f, shape.cabin.to - 0.64f}, Quat::Euler(18, 0, 0)}, 0.165f);

    MeshBuilder furniture;
    furniture.Add(shapes::BevelledBox({shape.halfWidth * 1.74f, 0.3f, 0.46f}, 0.05f), upholstery,
                  {0, dashTop - 0.14f, shape.cabin.to - 0.2f});
    furniture.Add(shapes::Card({0.24f, 0.12f}), palette::teal,
                  {0.04f, dashTop - 0.11f, shape.cabin.to - 0.433f});
    furniture.Add(shapes::Box({shape.halfWidth * 1.8f, dashTop - shape.sill - 0.1f, 0.04f}), darkTrim,
                  {0, (dashTop + shape.sill) / 2, shape.frontAxle.z - 0.46f});
    furniture.AddPair(SeatMesh(), Color::white, cabin.driverHip);
    AddDials(cabin, furniture, {{driverX, dashTop + 0.03f, shape.cabin.to - 0.48f}, Quat::Euler(14, 0, 0)},
             0.052f);
    cabin.furniture = furniture.Share();
    return cabin;
}

std::vector<DecalPatch> Decals(const BodySurface& surface) {
    constexpr float standOff = 0.009f;
    const BodyShape& shape = surface.Shape();
    // The hood reads from in front of the car, the roof from behind it.
    const auto onTop = [&](float middle, float size) {
        // A negative size flips both axes, which makes a half turn and not a mirror image.
        return std::make_shared<Mesh>(Patch(6, 6, [&](float u, float v) {
            return surface.OnTop((u - 0.5f) * size, middle + (v - 0.5f) * size) + Vec3::up * standOff;
        }));
    };
    const auto onDoor = [&](float side) {
        return std::make_shared<Mesh>(Patch(6, 6, [&](float u, float v) {
            // As u goes from 0 to 1, the right side runs from 0.05 to 0.95 of the door and the
            // left from 0.95 to 0.05, so neither picture comes out reversed.
            const float z = shape.door.At(0.5f + side * (u - 0.5f) * 0.9f);
            const Vec3 point = surface.OnSide(z, surface.HeightAt(z, Lerp(0.14f, 0.9f, v)));
            // The stand-off is added before the sign, so both sides move outward: 0.9 becomes
            // 0.909 or -0.909.
            return point.WithX(side * (point.x + standOff));
        }));
    };
    const Stretch hood{shape.cabin.to, shape.length.to - 0.15f};
    return {
        {"Hood", onTop(hood.At(0.5f), -std::min(1.0f, 0.9f * (hood.to - hood.from))), PanelKind::Hood},
        {"Roof", onTop(shape.roof.At(0.5f), std::min(1.0f, 0.95f * (shape.roof.to - shape.roof.from))), {}},
        {"Left", onDoor(-1.0f), PanelKind::LeftDoor},
        {"Right", onDoor(1.0f), PanelKind::RightDoor}};
}

MeshPtr Hull(const BodySurface& surface) {
    const BodyShape& shape = surface.Shape();
    std::vector<std::vector<Vec3>> rings;
    for (const float z : {shape.length.from, shape.roof.from, shape.roof.to, shape.length.to}) {
        // The outer two values are the very limits of the length, so this depends on Holds leaving
        // its limits out.
        const bool isEnd = !shape.length.Holds(z);
        const float underside = isEnd ? 0.34f : 0.24f;
        const float half = shape.halfWidth * (isEnd ? 0.88f : 1.0f);
        const float belt = shape.belt.Evaluate(z);
        const Vec3 top{shape.roofHalfWidth, isEnd ? belt + 0.03f : shape.roofHeight, z};
        // Each ring goes up the right side and down the left with the same six corners, so that
        // corners of neighbouring rings correspond.
        rings.push_back({{half, underside, z},
                         {half, belt, z},
                         top,
                         Scaled(top, mirrored),
                         {-half, belt, z},
                         {-half, underside, z}});
    }
    return std::make_shared<Mesh>(shapes::Loft(rings, 180.0f));
}

}  // namespace

CarModel ClosedCarModel(BodyStyle style) {
    const BodySurface surface(ShapeOf(style));
    const BodyShape& shape = surface.Shape();
    CarModel model{
        .cabin = Cabin(shape),
        .decals = Decals(surface),
        .frontAxle = shape.frontAxle,
        .rearAxle = shape.rearAxle,
        .wheelStyle = shape.wheelStyle,
        .hull = Hull(surface),
        .hitch = {0, 0.42f, shape.length.from - 0.1f},
        .spoilerMount =
            surface.OnTop(0, shape.hasTrunkLid ? shape.length.from + 0.28f : shape.roof.from + 0.12f),
        .sirenMount = surface.OnTop(0, shape.roof.to - 0.35f),
    };
    HalfBody half = LoftSkin(surface);
    AddFrontAndRear(surface, half, model);
    AddSideDetails(surface, half);
    AddUnderbody(shape, half);
    AddStyleDetails(style, surface, half);
    model.body = Finished(BothHalves(half.shell));
    // Unlike the body, which stays in the model's frame, each panel is moved to its hinge.
    AddPanels(surface, half, model);
    return model;
}

}  // namespace driftline
