/*
 * Builds loose cones and floating words as scene objects of their own, not as part of a Scenery,
 * because a cone has to move by itself and a caption has to turn.
 */
#include "content/places/harbour/course_markers.h"

#include "career/ui/scene_helpers.h"
#include "content/kit/materials.h"
#include "content/kit/palette.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/world_text.h"
#include "engine/scene/assets.h"

namespace driftline {
namespace {

constexpr Vec3 coneSize{0.5f, 0.8f, 0.5f};
constexpr float coneMass = 3.0f;
constexpr float captionMetres = 2.2f;

Mesh ConeMesh() {
    // The mesh is centred on its origin, so the plate's underside lies at -0.4. The white band is
    // 0.009 wider than the cone at both of its edges, which keeps it outside the cone's surface.
    return MeshBuilder()
        .Add(shapes::Box(coneSize.WithY(0.05f)), palette::rubber, Vec3::down * (coneSize.y * 0.5f - 0.025f))
        .Add(shapes::Cone(0.2f, 0.04f, coneSize.y, 8), palette::accent)
        .Add(shapes::Cone(0.125f, 0.093f, 0.16f, 8), palette::white, Vec3::up * 0.1f)
        .Build();
}

}  // namespace

void AddCone(Vec3 foot) {
    // The origin is the cone's middle, so it is raised by 0.4 m to stand on its foot. The box
    // collider then needs no offset.
    SceneObject& cone = SceneObject::Create("Cone", {foot + Vec3::up * (coneSize.y * 0.5f)});
    cone.SetLayer(coneLayer);
    AddMesh(cone, Assets::Shared<Mesh>("CourseCone", ConeMesh), MatteMaterial()).visibleTo = sight::detail;
    AddBoxCollider(cone, coneSize);
    auto& body = cone.Add<RigidBody>();
    body.mass = coneMass;
    body.interpolate = true;
    cone.Add<ZK_Prop>();
}

void AddFloatingCaption(Vec3 position, std::string_view words) {
    SceneObject& caption = SceneObject::Create("Caption", {position});
    caption.Add<ZK_TextToCameraRotation>();
    auto& text = caption.Add<WorldText>();
    text.text = words;
    text.face = FontFace::Display;
    text.fontSize = captionMetres * 10.0f;
    text.color = palette::red;
    text.visibleTo = sight::furniture;
}

}  // namespace driftline
