/*
 * Dresses the right half of a closed car with everything that is not skin: lamps, grille, plate,
 * seams, mirror, arch lips, underbody and what belongs to a single style. What is stuck onto the
 * skin asks BodySurface for its points, so it follows whatever shape the car has. A piece goes
 * into the builder of the panel it should come off with, and into the shell if it should stay.
 * Lamps and exhaust outlets skip the half body and go straight into the CarModel.
 */
#include "content/cars/models/body_details.h"

namespace driftline {
namespace {

/// How far what is stuck onto the skin stands off it, for each layer.
constexpr float layerThickness = 0.009f;

/// A patch on the right half of an end.
Mesh EndPatch(const BodySurface& surface, End end, const LampBand& area, float layer) {
    // The values of End double as signs, so this is 1 at the front and -1 at the rear, and the
    // normal below points out of the car at both.
    const auto direction = static_cast<float>(end);
    // A patch wider than 0.35 of the half width gets more columns to follow the corner. The
    // coupe's headlamp surround spans 0.527 and gets 12, its low beam 0.21 and gets 4.
    return Patch(area.across.to - area.across.from > 0.35f ? 12 : 4, 2, [&](float u, float v) {
        // Patch faces whoever sees u run to the right. From ahead, the car's right side lies to
        // the left, so u has to be reversed there or the faces would point into the car.
        const float outward = end == End::Front ? 1.0f - u : u;
        const float across = area.across.At(outward);
        // Only the top edge slants. The coupe's headlamps run from 0.68 to 0.93 with a slant of
        // 0.45, so their inner end stops at 0.68 + 0.25 * 0.55 = 0.8175.
        const float height = area.height.At(v * (1.0f - area.slant * (1.0f - outward)));
        // The direction of the offset turns with the corner: straight along z in the middle, 45
        // degrees outward where across reaches 1.
        const Vec3 normal = Vec3{Square(across), 0, direction}.Normalized();
        return surface.OnEnd(end, across, height) + normal * (layer * layerThickness);
    });
}

/// The part of a band between two shares of its length, with the band's slant running through it.
LampBand PartOf(const LampBand& band, float from, float to) {
    // The new band takes its height from the taller outer end, so its slant must be given relative
    // to that. With a slant of 0.45, the part from 0.4 to 0.82 has tops at 0.73 and 0.919 of the
    // height, which gives 1 - 0.73 / 0.919, or about 0.206. Copying the slant over would break the
    // straight top line that the parts share.
    const auto topAt = [&band](float share) { return 1.0f - band.slant * (1.0f - share); };
    return {.across = {band.across.At(from), band.across.At(to)},
            .height = {band.height.from, band.height.At(topAt(to))},
            .slant = 1.0f - topAt(from) / topAt(to)};
}

// Widens a band into the dark frame behind its lamps, with the slant kept so that the frame slopes
// along with them. The inner end must start beyond 0.015 to stay on the right half; the muscle
// car's tail lamps start at 0.08 and leave 0.065.
LampBand Surround(LampBand band) {
    band.across = {band.across.from - 0.015f, band.across.to + 0.012f};
    band.height = {band.height.from - 0.03f, band.height.to + 0.03f};
    return band;
}

// Layer 1 carries the dark backing and layer 2 what lies on it, 0.009 further out, so that the two
// never share a plane. The gaps between the lamp parts, such as 0.36 to 0.4, let the backing show
// as dividers.
void AddFront(const BodySurface& surface, HalfBody& half, CarModel& model) {
    const auto patch = [&](const LampBand& area, float layer) {
        return EndPatch(surface, End::Front, area, layer);
    };
    const LampBand& lamps = surface.Shape().headlamps;
    half.shell.trim.Add(patch(Surround(lamps), 1), darkTrim);
    AddLampPair(model, LampKind::HighBeam, patch(PartOf(lamps, 0.0f, 0.36f), 2), true);
    AddLampPair(model, LampKind::LowBeam, patch(PartOf(lamps, 0.4f, 0.82f), 2), true);
    AddLampPair(model, LampKind::RightIndicator, patch(PartOf(lamps, 0.85f, 1.0f), 2), true);

    // The grille starts at the middle and ends 0.05 short of the lamps, so it adapts to each
    // shape. Its top at 0.6 of the lamps' height is 0.83 on the coupe.
    const Stretch grille{0.0f, lamps.across.from - 0.05f};
    half.shell.trim.Add(patch({grille, {0.56f, lamps.height.At(0.6f)}}, 1), darkTrim);
    half.shell.trim.Add(patch({grille, {0.67f, 0.69f}}, 2), palette::steel);
    // The intakes belong to the bumper panel, so they leave the car together with it.
    MeshBuilder& bumper = half.panels[PanelKind::FrontBumper].trim;
    bumper.Add(patch({{0.0f, 0.48f}, {0.11f, 0.4f}}, 1), darkTrim);
    // With a slant of 0.5 the inner end has half the height, from 0.17 to 0.295, against 0.42 at
    // the outer end.
    bumper.Add(patch({{0.56f, 0.84f}, {0.17f, 0.42f}, 0.5f}, 1), darkTrim);
}

void AddRear(const BodySurface& surface, HalfBody& half, CarModel& model) {
    const auto patch = [&](const LampBand& area, float layer) {
        return EndPatch(surface, End::Rear, area, layer);
    };
    const LampBand& lamps = surface.Shape().tailLamps;
    half.shell.trim.Add(patch(Surround(lamps), 1), darkTrim);
    AddLampPair(model, LampKind::Reverse, patch(PartOf(lamps, 0.0f, 0.16f), 2), false);
    AddLampPair(model, LampKind::Brake, patch(PartOf(lamps, 0.18f, 0.54f), 2), false);
    AddLampPair(model, LampKind::Tail, patch(PartOf(lamps, 0.55f, 0.86f), 2), false);
    AddLampPair(model, LampKind::RightIndicator, patch(PartOf(lamps, 0.88f, 1.0f), 2), false);

    // Half a number plate, starting at the middle of the car. The dark piece is larger by 0.03
    // across and 0.025 above and below, and so frames the white one.
    half.shell.trim.Add(patch({{0.0f, 0.27f}, {0.45f, 0.63f}}, 1), darkTrim);
    half.shell.trim.Add(patch({{0.0f, 0.24f}, {0.475f, 0.605f}}, 2), palette::white);
    half.panels[PanelKind::RearBumper].trim.Add(patch({{0.0f, 0.74f}, {0.1f, 0.3f}}, 1), darkTrim);

    const Vec3 pipe = surface.OnEnd(End::Rear, 0.55f, 0.16f);
    half.shell.trim.Add(shapes::Cylinder(0.052f, 0.14f, 10), palette::chrome, pipe, facingRear);
    // The dark disc lies 0.003 further back than half the pipe's length of 0.14, so that it does
    // not coincide with the end of the cylinder.
    half.shell.trim.Add(shapes::Disc(0.04f, 10), palette::ink, pipe + Vec3::back * 0.073f, facingRear);
    // The outlets are points rather than meshes, so both sides are listed here, the left one
    // first.
    const Vec3 outlet = pipe + Vec3::back * 0.08f;
    model.exhausts = {outlet.WithX(-outlet.x), outlet};
}

// Sweeps a small profile along the edge of a wheel arch, from its rear foot over the top to its
// front foot. In the profile, x is added to the arch's radius and y stands out sideways from the
// skin.
Mesh ArchLip(const BodySurface& surface, const AxleModel& axle) {
    const float radius = BodySurface::ArchRadius(axle);
    const Vec2 profile[] = {{-0.015f, -0.03f}, {-0.015f, 0.022f}, {0.02f, 0.022f}, {0.06f, -0.002f}};
    // The arch goes on below the middle of the wheel until it meets the sill, and this is the
    // angle of that extra stretch. For the coupe it is asin((0.33 - 0.17) / 0.39), about 24
    // degrees.
    const float dip = std::asin((axle.wheelRadius - surface.Shape().sill) / radius);
    return Patch(14, Count(profile) - 1, [&](float u, float v) {
        // The rows match the profile's points one to one, so v times 3 is a whole number but for
        // float error, which the rounding removes.
        const Vec2 point = profile[RoundToInt(v * static_cast<float>(Count(profile) - 1))];
        const float angle = Lerp(-dip, pi + dip, u);
        const float reach = radius + point.x;
        // Below the middle of the wheel the lip drops straight down instead of curling back in
        // under the wheel, because the opening in the skin has upright sides there too.
        const float along = angle < 0.0f || angle > pi ? Sign(std::cos(angle)) : std::cos(angle);
        return surface.OnSide(axle.z - along * reach, axle.wheelRadius + std::sin(angle) * reach) +
               Vec3::right * point.y;
    });
}

// A strip 0.012 wide that starts at 0.11, where the skirt ends and the door panel begins, and
// climbs to the belt. Its ten rows let it bend with the flank.
Mesh DoorSeam(const BodySurface& surface, float z) {
    return Patch(1, 10, [&](float u, float v) {
        return surface.OnSide(z + (u - 0.5f) * 0.012f, surface.HeightAt(z, Lerp(0.11f, 1.0f, v))) +
               Vec3{0.004f, 0.002f, 0};
    });
}

// The mirror stands on the belt 0.14 behind the door's front edge and is part of the door. Its
// glass sits 0.042 behind the housing's centre, just past half of the housing's depth of 0.08.
void AddMirror(const BodySurface& surface, BodyworkBuilder& door) {
    const float z = surface.Shape().door.to - 0.14f;
    const Vec3 foot = surface.OnSide(z, surface.HeightAt(z, 1.0f));
    const Vec3 housing = foot + Vec3{0.15f, 0.07f, -0.02f};
    door.trim.Add(shapes::Beam(foot, housing, {0.04f, 0.025f}), darkTrim);
    door.paint.Add(shapes::BevelledBox({0.18f, 0.1f, 0.08f}, 0.028f), Color::white, housing);
    door.trim.Add(shapes::Card({0.13f, 0.06f}), palette::steel, housing + Vec3::back * 0.042f);
}

/// The right half of a lip that sweeps up and back from a line across the top.
Mesh Lip(const BodySurface& surface, float z, float halfSpan, Vec2 reach) {
    // Each ring runs from a front foot over the raised tip to a rear foot. The feet are sunk 0.012
    // into the top, and the rear one another 0.02, so that no gap opens under the lip where the
    // surface curves.
    std::vector<std::vector<Vec3>> rings;
    for (const float share : {0.0f, 0.5f, 1.0f}) {
        const Vec3 foot = surface.OnTop(halfSpan * share, z) + Vec3::down * 0.012f;
        rings.push_back(
            {foot + Vec3::forward * 0.18f, foot + Vec3{0, reach.y, -reach.x}, foot + Vec3::down * 0.02f});
    }
    return shapes::Loft(rings);
}

// The stripe keeps 0.06 away from the middle, which leaves a gap of 0.12 between it and its mirror
// image. It needs the ten rows to follow the rise and fall of the top.
void AddStripes(const BodySurface& surface, MeshBuilder& trim, Stretch along) {
    const auto point = [&](float u, float v) {
        return surface.OnTop(Lerp(0.06f, 0.27f, u), along.At(v)) + Vec3::up * 0.005f;
    };
    trim.Add(Patch(1, 10, point), darkTrim);
}

}  // namespace

void AddFrontAndRear(const BodySurface& surface, HalfBody& half, CarModel& model) {
    AddFront(surface, half, model);
    AddRear(surface, half, model);
}

void AddSideDetails(const BodySurface& surface, HalfBody& half) {
    const BodyShape& shape = surface.Shape();
    for (const AxleModel& axle : {shape.frontAxle, shape.rearAxle}) {
        // The same lip serves both looks. As trim it brings its own dark colour, as paint it takes
        // on the colour of the car.
        if (shape.darkArches) {
            half.shell.trim.Add(ArchLip(surface, axle), darkTrim);
        } else {
            half.shell.paint.Add(ArchLip(surface, axle));
        }
    }
    // The seams go to the shell, so the outline of the opening stays when the door is gone.
    half.shell.trim.Add(DoorSeam(surface, shape.door.from), darkTrim)
        .Add(DoorSeam(surface, shape.door.to), darkTrim);

    // The door is hinged at its front, so the handle goes near its rear edge.
    BodyworkBuilder& door = half.panels[PanelKind::RightDoor];
    const float handleZ = shape.door.from + 0.17f;
    door.trim.Add(shapes::Box({0.03f, 0.028f, 0.16f}), darkTrim,
                  surface.OnSide(handleZ, surface.HeightAt(handleZ, 0.82f)));
    AddMirror(surface, door);
}

void AddUnderbody(const BodyShape& shape, HalfBody& half) {
    const auto addBlock = [&](float halfWidth, float top, Stretch along, Color color) {
        const Bounds block = Bounds::Between({0, shape.sill, along.from}, {halfWidth, top, along.to});
        half.shell.trim.Add(shapes::Box(block.Size()), color, block.center);
    };
    // The blocks must stay clear of the wheels. On the coupe this is 0.8 - 0.26 = 0.54, while the
    // inner face of the front wheel is at 0.67. The front axle's measures serve for the rear as
    // well, so a shape with a much wider rear wheel would need its own.
    const float betweenWheels = shape.frontAxle.halfTrack - shape.frontAxle.wheelWidth;
    const float archReach = BodySurface::ArchRadius(shape.frontAxle);
    const float wellTop = shape.frontAxle.wheelRadius + archReach;
    const Stretch floor{shape.rearAxle.z + archReach, shape.frontAxle.z - archReach};
    addBlock(shape.halfWidth * 0.93f, shape.sill + 0.06f, floor, darkTrim);
    addBlock(betweenWheels, wellTop, {shape.length.from + 0.2f, floor.from}, darkTrim);
    // The front block is lower because the nose falls away. On the coupe the well reaches 0.72 and
    // the belt at the block's front end is only about 0.724, so at full height it would almost
    // touch the skin.
    addBlock(betweenWheels, wellTop - 0.12f, {floor.to, shape.length.to - 0.25f}, darkTrim);

    // The belt falls toward the nose along this stretch, so the height at the front end keeps the
    // whole block under the hood. The cabin must end more than 0.65 behind the nose, or the
    // stretch would turn over; the van leaves 0.77.
    const Stretch engine{shape.cabin.to + 0.15f, shape.length.to - 0.5f};
    addBlock(0.26f, shape.belt.Evaluate(engine.to) - 0.05f, engine, upholstery);
}

void AddStyleDetails(BodyStyle style, const BodySurface& surface, HalfBody& half) {
    const BodyShape& shape = surface.Shape();
    if (style == BodyStyle::Coupe) {
        half.panels[PanelKind::Trunk].paint.Add(
            Lip(surface, shape.length.from + 0.1f, 0.66f, {0.06f, 0.07f}));
    } else if (style == BodyStyle::Hatchback) {
        // The hatchback has no trunk lid to carry a lip, so it hangs from the rear edge of the
        // roof and stays with the shell.
        half.shell.trim.Add(Lip(surface, shape.roof.from, 0.58f, {0.24f, 0.05f}), darkTrim);
    } else if (style == BodyStyle::Muscle) {
        // The stripe is cut into hood, roof and trunk, so that each length goes with its own
        // panel. The screens between them are left bare.
        AddStripes(surface, half.panels[PanelKind::Hood].trim,
                   {shape.cabin.to + 0.02f, shape.length.to - 0.1f});
        AddStripes(surface, half.shell.trim, shape.roof);
        AddStripes(surface, half.panels[PanelKind::Trunk].trim, {shape.length.from + 0.2f, shape.cabin.from});
        half.panels[PanelKind::Trunk].trim.Add(Lip(surface, shape.length.from + 0.08f, 0.76f, {0.06f, 0.09f}),
                                               darkTrim);
    } else if (style == BodyStyle::Van) {
        const Vec3 from{0.6f, shape.roofHeight + 0.04f, shape.roof.At(0.1f)};
        const Vec3 to = from.WithZ(shape.roof.At(0.85f));
        half.shell.trim.Add(shapes::Beam(from, to, {0.04f, 0.03f}), darkTrim);
        // The outer feet are 2% in from the ends of the rail. That is about 0.046 on its length of
        // 2.3, just more than half a foot's depth of 0.04, so they do not stick out past it.
        for (const float share : {0.02f, 0.5f, 0.98f}) {
            half.shell.trim.Add(shapes::Box({0.04f, 0.12f, 0.08f}), darkTrim,
                                Lerp(from, to, share) + Vec3::down * 0.06f);
        }
    }
}

}  // namespace driftline
