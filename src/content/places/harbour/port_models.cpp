/*
 * Builds the port's models out of boxes, posts and lofted or turned shapes. The larger ones merge
 * their parts into one mesh, place it at a pose and, if they stand on the quay, add plain boxes as
 * solids that are simpler than what is drawn. Containers have a skin of their own, so Stack draws
 * them apart from the crane or ship that carries them. The functions that return a Prop place
 * nothing: they pair a mesh shared by name with a solid size, and their caller adds it.
 */
#include "content/places/harbour/port_models.h"

#include "content/kit/materials.h"
#include "content/kit/palette.h"
#include "content/places/props.h"
#include "engine/render/text_painting.h"
#include "engine/render/world_text.h"
#include "engine/scene/assets.h"

namespace driftline {

namespace {

using props::Post;

constexpr Color containerColors[] = {palette::red,    palette::blue,  palette::orange, palette::teal,
                                     palette::yellow, palette::white, palette::green,  palette::brick};
constexpr Color hullColor = Color::Hex(0x233A63);

/// Ribbed steel with a frame and a shipping line's name, to be tinted.
Material ContainerSkin() {
    constexpr Vec2 size{256, 64};
    Texture skin = Texture::Painted(RoundToInt(size.x), RoundToInt(size.y), [](Vec2 uv) {
        const bool isFrame = std::abs(uv.x - 0.5f) > 0.485f || std::abs(uv.y - 0.5f) > 0.44f;
        // Black with little alpha darkens the colour that Stack picks without hiding it. The sine
        // makes 32 ribs of 8 pixels each, with an alpha between 0 and 0.16.
        return Color::black.WithAlpha(isFrame ? 0.3f : 0.08f + 0.08f * std::sin(uv.x * 64.0f * pi));
    });
    const TextStyle lettering{.size = 26.0f,
                              .face = FontFace::Display,
                              .color = Color::white.WithAlpha(0.9f),
                              .align = TextAlign::Center};
    PaintText(skin, "SEAWAY", lettering, {{}, size});
    return {.texture = std::make_shared<Texture>(std::move(skin)), .textureCovers = true};
}

Mesh Container() {
    constexpr float plainShare = 0.22f;
    Mesh box = shapes::Box(containerSize);
    for (int i = 0; i < Count(box.uvs); ++i) {
        // The long sides face along x and keep the whole picture. The other faces take only 22
        // percent of its width, which ends well before the name's middle at 0.5. An end is 2.5 m
        // wide and a side 12.2 m long, about the same share, so the ribs look equally wide on
        // both.
        box.uvs[i].x *= std::abs(box.normals[i].x) > 0.5f ? 1.0f : plainShare;
    }
    return box;
}

// The pose is the middle of the stack's foot. No solid box is added here: AddContainerStack adds
// one, while the loads on ships and crane hooks go without.
void Stack(Scenery& scenery, const Pose& pose, int rows, int mostTiers) {
    const Mesh container = Container();
    MeshBuilder stack;
    for (int row = 0; row < rows; ++row) {
        // Centres the rows on the pose. Four rows lie at -3.9, -1.3, 1.3 and 3.9.
        const float x =
            (static_cast<float>(row) - static_cast<float>(rows - 1) * 0.5f) * (containerSize.x + 0.1f);
        const int tiers = scenery.chance.Range((mostTiers + 1) / 2, mostTiers + 1);
        for (int tier = 0; tier < tiers; ++tier) {
            stack.Add(container, scenery.chance.Pick(containerColors),
                      {x, (static_cast<float>(tier) + 0.5f) * containerSize.y, 0.0f});
        }
    }
    scenery.Add(stack.Share(), Assets::Shared<Material>("ContainerSkin", ContainerSkin), pose);
}

void AddSolidAt(Scenery& scenery, const Pose& pose, Vec3 foot, Vec3 size) {
    // Only the yaw is passed on, so the pose has to be upright for the solid to match the model.
    scenery.AddSolid(pose.ToWorld(foot), size, pose.rotation.EulerAngles().y);
}

/// For someone who looks along the pose's forward axis.
void AddLettering(Scenery& scenery, const Pose& pose, std::string_view words, float metres, Color color) {
    WorldText& text = scenery.Root().AddChild("Lettering", pose.position, pose.rotation).Add<WorldText>();
    text.text = words;
    text.face = FontFace::Display;
    text.fontSize = metres * 10.0f;
    text.color = color;
}

Mesh ShipHull() {
    // The foot of a rib is drawn in to 0.96 of its z, so bow and stern slope: the foremost foot
    // lies at 82.6 under a deck at 86. The ribs have to list their points in the same order, since
    // the loft joins them point by point.
    const auto rib = [](float z, float deck, float keel, float height) {
        return std::vector<Vec3>{
            {-keel, 0.0f, z * 0.96f}, {-deck, height, z}, {deck, height, z}, {keel, 0.0f, z * 0.96f}};
    };
    return shapes::Loft({rib(-80, 10, 7, 10), rib(-70, 13, 12, 10), rib(52, 13, 12, 10), rib(72, 8, 4, 12),
                         rib(86, 0.4f, 0.2f, 13.5f)});
}

}  // namespace

void AddContainerStack(Scenery& scenery, const Pose& pose, int rows, int mostTiers) {
    Stack(scenery, pose, rows, mostTiers);
    // This is the least number of tiers that Stack draws in a row, so the solid does not rise
    // above a low one. With mostTiers at 4 it is 2 tiers, or 5.2 m. The two formulas have to
    // change together.
    const int solidTiers = (mostTiers + 1) / 2;
    AddSolidAt(
        scenery, pose, {},
        Scaled(containerSize, {static_cast<float>(rows) * 1.04f, static_cast<float>(solidTiers), 1.0f}));
}

void AddGantryCrane(Scenery& scenery, const Pose& pose, Color color) {
    constexpr float half = 8.0f;
    constexpr float deck = 34.0f;
    const Vec3 apex{0.0f, 54.0f, half * 0.6f};
    MeshBuilder crane;
    for (const float z : {-half, half}) {
        crane.AddPair(Post({half, 0.0f, z}, {half, deck, z}, 1.5f), color)
            .AddPair(Post({half, deck, z}, apex, 0.9f), color);
        crane.Add(shapes::Box({2.0f * half + 1.6f, 1.8f, 1.6f}), color, {0.0f, deck, z});
        crane.AddPair(shapes::Box({5.0f, 1.6f, 2.0f}), palette::rubber, {half, 0.8f, z});
        // AddPair mirrors what is drawn, but a solid has to be added for each side. At 4 m these
        // boxes are higher than the 1.6 m feet they stand for.
        AddSolidAt(scenery, pose, {half, 0.0f, z}, {5.0f, 4.0f, 2.0f});
        AddSolidAt(scenery, pose, {-half, 0.0f, z}, {5.0f, 4.0f, 2.0f});
    }
    for (const float height : {13.0f, deck}) {
        crane.AddPair(Post({half, height, -half}, {half, height, half}, 1.3f), color);
    }
    crane.AddPair(Post({half, 13.0f, -half}, {half, deck, half}, 0.8f), color);
    crane.Add(shapes::Box({4.0f, 2.2f, 72.0f}), palette::white, {0.0f, deck + 2.0f, 12.0f});
    for (const float z : {-22.0f, 26.0f, 45.0f}) {
        crane.Add(Post(apex, {0.0f, deck + 3.0f, z}, 0.4f), palette::white);
    }
    crane.Add(shapes::Box({7.0f, 5.0f, 10.0f}), color, {0.0f, deck + 5.5f, -15.0f});
    // This point is the middle of the load's top, so Stack below gets a foot one container height
    // lower. A z of 14 to 30 lies beyond the front legs at 8 and within the boom, which ends at
    // 48.
    const Vec3 hook{0.0f, scenery.chance.Range(18.0f, 27.0f), scenery.chance.Range(14.0f, 30.0f)};
    crane.AddPair(Post(hook.WithX(4.0f), {1.5f, deck + 1.0f, hook.z}, 0.2f), palette::rubber);
    scenery.Add(crane.Share(), MatteMaterial(), pose);
    Stack(scenery, {pose.ToWorld(hook + Vec3::down * containerSize.y), pose.rotation * Quat::Yaw(90.0f)}, 1,
          1);
}

void AddCargoShip(Scenery& scenery, const Pose& pose) {
    constexpr float deck = 10.0f;
    constexpr float bridge = -62.0f;
    MeshBuilder ship;
    // The second hull is pressed to 0.3 of the height, so amidships it flares to 13 m a side
    // within 3 m, where the first has reached only 12.3 m. The red therefore shows outside it
    // along the bottom.
    ship.Add(ShipHull(), hullColor).Add(ShipHull(), palette::red, {}, {}, {1.0f, 0.3f, 0.99f});
    ship.Add(shapes::Box({20.0f, 17.0f, 12.0f}), palette::white, {0.0f, deck + 8.5f, bridge});
    ship.Add(shapes::Box({27.0f, 3.2f, 9.0f}), palette::white, {0.0f, deck + 18.6f, bridge + 1.5f});
    ship.Add(shapes::Box({27.2f, 1.2f, 9.2f}), palette::glass, {0.0f, deck + 18.9f, bridge + 1.5f});
    for (float height = 3.5f; height < 16.0f; height += 3.5f) {
        // The strips are wider than the house but not as deep, so they show only on its two sides.
        ship.Add(shapes::Box({20.2f, 0.9f, 9.0f}), palette::glass, {0.0f, deck + height, bridge});
    }
    ship.Add(shapes::TaperedBox({7.0f, 6.0f}, {5.0f, 4.0f}, 22.0f), palette::accent,
             {0.0f, deck + 11.0f, bridge - 10.0f});
    scenery.Add(ship.Share(), MatteMaterial(), pose);
    // Steps of 13.2 m from -46 give eight stacks. The first begins at -52.1, clear of the house,
    // whose front is at -56.
    for (float z = -46.0f; z < 50.0f; z += containerSize.z + 1.0f) {
        Stack(scenery, {pose.ToWorld({0.0f, deck, z}), pose.rotation}, 7, 4);
    }
}

void AddWarehouse(Scenery& scenery, const Pose& pose, std::string_view name, Color color) {
    constexpr float half = 21.0f;
    constexpr float eave = 12.0f;
    constexpr float ridge = 18.0f;
    constexpr float depth = 24.0f;
    MeshBuilder hall;
    hall.Add(shapes::Extrude({{-half, 0}, {-half, eave}, {0, ridge}, {half, eave}, {half, 0}}, depth),
             palette::white);
    hall.AddPair(
        shapes::Extrude({{0, ridge}, {0, ridge + 0.9f}, {half + 1, eave + 0.6f}, {half + 1, eave - 0.3f}},
                        depth + 2.0f),
        color);
    hall.Add(shapes::Box({2.0f * half + 0.2f, 1.6f, depth + 0.2f}), color, Vec3::up * 0.8f);
    for (const float x : {-13.0f, 0.0f, 13.0f}) {
        hall.Add(shapes::Box({9.0f, 7.5f, 0.4f}), color, {x, 3.75f, depth * 0.5f});
        // The steel stands 0.1 m further out than the coloured panel behind it, which leaves a 0.6
        // m frame at the sides and above.
        hall.Add(shapes::Box({7.8f, 6.9f, 0.6f}), palette::steel, {x, 3.45f, depth * 0.5f});
    }
    scenery.Add(hall.Share(), MatteMaterial(), pose);
    AddSolidAt(scenery, pose, {}, {2.0f * half, eave, depth});
    // Whoever reads the front looks against the hall's forward axis, hence the half turn.
    AddLettering(scenery,
                 {pose.ToWorld({0.0f, 11.3f, depth * 0.5f + 0.2f}), pose.rotation * Quat::Yaw(180.0f)}, name,
                 4.5f, color);
}

void AddStartGate(Scenery& scenery, const Pose& pose, float span) {
    constexpr float banner = 8.0f;
    MeshBuilder gate;
    gate.AddPair(shapes::Box({0.9f, banner + 1.6f, 0.9f}), palette::ink,
                 {span * 0.5f, banner * 0.5f + 0.8f, 0.0f});
    gate.Add(shapes::Box({span, 2.8f, 0.6f}), palette::accent, Vec3::up * banner);
    scenery.Add(gate.Share(), MatteMaterial(), pose);
    for (const float side : {-1.0f, 1.0f}) {
        AddSolidAt(scenery, pose, Vec3::right * (side * span * 0.5f), {0.9f, banner, 0.9f});
        // The banner's faces lie at 0.3, so 0.36 keeps the words just outside them. Drivers arrive
        // from the side at -1 and look along the pose, so that one keeps its rotation and the
        // other is turned round.
        const Pose face{pose.ToWorld({0.0f, banner, side * 0.36f}),
                        pose.rotation * Quat::Yaw(side > 0.0f ? 180.0f : 0.0f)};
        AddLettering(scenery, face, "DRIFTLINE", 2.4f, palette::white);
    }
}

Prop StorageTank() {
    const MeshPtr mesh = Assets::Shared<Mesh>("StorageTank", [] {
        MeshBuilder tank;
        tank.Add(shapes::Lathe({{9.0f, 0.0f}, {9.0f, 15.0f}, {0.0f, 17.5f}}, 18), palette::white);
        return tank.Add(shapes::Lathe({{9.1f, 10.0f}, {9.1f, 12.5f}}, 18), palette::teal).Build();
    });
    return {mesh, infinity, {18.0f, 15.0f, 18.0f}, true};
}

Prop FloodlightMast() {
    const MeshPtr mesh = Assets::Shared<Mesh>("FloodlightMast", [] {
        MeshBuilder mast;
        mast.Add(Post({}, Vec3::up * 22.0f, 0.5f), palette::steel)
            .Add(shapes::Box({5.0f, 1.8f, 0.5f}), palette::rubber, Vec3::up * 22.5f);
        // The lamps stand 0.15 m out of the housing in front and stay inside it at the back, so
        // they show only towards +z.
        return mast.AddPair(shapes::Box({1.9f, 1.2f, 0.6f}), palette::lampLight, {1.2f, 22.5f, 0.1f}).Build();
    });
    // The solid covers only the lowest 6 m of the 22 m mast.
    return {mesh, infinity, {0.6f, 6.0f, 0.6f}};
}

Prop TyreStack() {
    const MeshPtr mesh = Assets::Shared<Mesh>("TyreStack", [] {
        MeshBuilder stack;
        const Mesh tyre = shapes::Lathe({{0.5f, 0.0f}, {0.62f, 0.18f}, {0.5f, 0.36f}, {0.0f, 0.3f}}, 7);
        return stack.Add(tyre, palette::rubber)
            .Add(tyre, palette::white, Vec3::up * 0.36f)
            .Add(tyre, palette::red, Vec3::up * 0.72f)
            .Build();
    });
    // Three tyres of 0.36 m make 1.08 m, which the solid rounds up to 1.1.
    return {mesh, sight::furniture, {1.1f, 1.1f, 1.1f}};
}

}  // namespace driftline
