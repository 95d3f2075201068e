/*
 * Builds stop signs and traffic lights from simple shapes and stands them on a given foot. Their
 * meshes are shared by name and modelled around that foot, so both signals need only its pose. A
 * traffic light has a fixed mast with dark lenses, and a separate lamp object in front of it,
 * which carries the lit lenses, a light and the status that ties them to a group of an
 * intersection.
 */
#include "content/places/city/signals.h"

#include "content/kit/materials.h"
#include "content/kit/palette.h"
#include "content/places/props.h"
#include "engine/render/lens_flare.h"
#include "engine/render/text_painting.h"
#include "engine/scene/assets.h"
#include "traffic/roadwise/red_light_status.h"

namespace driftline {

namespace {

constexpr Vec3 signPlace{0.0f, 2.6f, 0.07f};
constexpr float signRadius = 0.58f;
constexpr Vec3 headPlace{5.2f, 5.5f, 0.0f};
constexpr float lensSpacing = 0.48f;
constexpr Color housing = Color::Hex(0x262C36);

/// Upright and facing +z, with the texture that fits around it.
Mesh Face(float radius, int sides) {
    // The yaw comes first and turns the disc by half a side, so that a flat edge is on top: 22.5
    // degrees for eight sides. Only then is it stood upright.
    Mesh face = Transformed(shapes::Disc(radius, sides), {},
                            Quat::Euler(90.0f, 0.0f, 0.0f) * Quat::Yaw(180.0f / static_cast<float>(sides)));
    face.uvs.clear();
    for (const Vec3 corner : face.vertices) {
        // x is negated because whoever looks at the face has its -x on their right. The texture
        // fits only if this is done before the face is moved from the origin: at a radius of 0.58,
        // x = -0.29 gives u = 0.75.
        face.uvs.push_back(Vec2{0.5f, 0.5f} + Vec2{-corner.x, corner.y} / (2.0f * radius));
    }
    return face;
}

Material StopSignFace() {
    constexpr int pixels = 128;
    Texture picture = Texture::Painted(pixels, pixels, [](Vec2 uv) {
        const Vec3 point = Abs({uv.x - 0.5f, uv.y - 0.5f, 0.0f});
        // The distance to the sides of an octagon: the first two terms are for upright and level
        // sides, the third for slanted ones. At (0.3, 0.3) from the middle the third wins with
        // 0.424. The blend from red to white is 0.01 wide, about one pixel of 128.
        const float outward = std::max({point.x, point.y, (point.x + point.y) * std::sqrt(0.5f)});
        return Lerp(palette::red, palette::white, InverseLerp(0.415f, 0.425f, outward));
    });
    PaintText(picture, "STOP", {.size = 38.0f, .face = FontFace::Bold, .align = TextAlign::Center},
              {{}, {pixels, pixels}});
    return {.texture = std::make_shared<Texture>(std::move(picture))};
}

Mesh StopSignPost() {
    return MeshBuilder()
        .Add(props::Post({}, signPlace.WithZ(0.0f), 0.09f), palette::steel)
        .Add(InsideOut(Face(signRadius, 8)), palette::steel, signPlace)
        .Build();
}

Mesh TrafficLightMast() {
    const Vec3 top = Vec3::up * 6.3f;
    MeshBuilder mast;
    mast.Add(props::Post({}, top, 0.2f), housing)
        .Add(props::Post(top, headPlace.WithY(top.y), 0.14f), housing);
    mast.Add(shapes::Box({0.56f, 1.55f, 0.36f}), housing, headPlace);
    mast.Add(shapes::Box({0.8f, 1.8f, 0.04f}), palette::yellow, headPlace + Vec3::back * 0.1f);
    for (const float lens : {-1.0f, 0.0f, 1.0f}) {
        // The housing's front is at 0.18, so these dark lenses lie just before it, and the larger
        // lit ones from AddLens cover them at 0.21.
        mast.Add(Face(0.18f, 6), housing * 1.7f, headPlace + Vec3{0.0f, lens * lensSpacing, 0.19f});
    }
    return mast.Build();
}

SceneObject& AddLens(SceneObject& lamp, float height, Color color, bool night) {
    SceneObject& lens = lamp.AddChild("Lens", {0.0f, height, 0.21f});
    const MeshPtr disc = Assets::Shared<Mesh>("SignalLens", [] { return Face(0.22f, 10); });
    AddMesh(lens, disc, UnlitMaterial(color)).visibleTo = sight::furniture;
    LensFlare& glare = lens.Add<LensFlare>();
    glare.color = color;
    glare.size = night ? 2.2f : 1.2f;
    glare.facesForward = true;
    glare.visibleTo = sight::furniture;
    return lens;
}

}  // namespace

void AddStopSign(Scenery& scenery, const Pose& foot) {
    const MeshPtr face =
        Assets::Shared<Mesh>("StopSignFace", [] { return Transformed(Face(signRadius, 8), signPlace); });
    scenery.Add(Assets::Shared<Mesh>("StopSignPost", StopSignPost), MatteMaterial(), foot, sight::detail);
    scenery.Add(face, Assets::Shared<Material>("StopSignFace", StopSignFace), foot, sight::detail);
}

void AddTrafficLight(Scenery& scenery, const Pose& foot, Roadwise::Intersection& intersection, int group) {
    const Prop mast{
        Assets::Shared<Mesh>("TrafficLightMast", TrafficLightMast), sight::furniture, {0.25f, 6.0f, 0.25f}};
    // Only the yaw of the foot reaches the mast, while the lamp takes the full rotation, so the
    // foot must be upright for the two to fit together.
    scenery.Add(mast, foot.position, foot.rotation.EulerAngles().y);

    SceneObject& lamp = scenery.Root().AddChild("TrafficLight", foot.ToWorld(headPlace), foot.rotation);
    Light& light = lamp.AddChild("Light", {0.0f, -1.5f, 2.0f}).Add<Light>();
    light.range = 8.0f;
    light.intensity = scenery.IsNight() ? 0.8f : 0.0f;
    light.renderMode = LightRenderMode::PerVertex;

    auto& status = lamp.Add<Roadwise::RedLightStatus>();
    status.intersection = intersection;
    status.lightGroupId = group;
    status.redLens = AddLens(lamp, lensSpacing, Color::Hex(0xFF3B30), scenery.IsNight());
    status.greenLens = AddLens(lamp, -lensSpacing, Color::Hex(0x35F28A), scenery.IsNight());
}

}  // namespace driftline
