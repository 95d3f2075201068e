#include "content/cars/fittings.h"
#include "content/kit/materials.h"
#include "content/kit/shapes.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/assets.h"

namespace driftline {
namespace {

constexpr float spread = 0.85f;  ///< Metres that the soft edge adds to the body's width and length.
constexpr float clearance = 0.025f;
constexpr float vanishesAt = 2.5f;  ///< Metres of air below the wheels.

/// The soft dark patch that ties a vehicle to the ground, also while shadows are switched off. The patch is
/// no part of the car, so it stays on the road in a jump and nothing measures or dents it.
class GroundShade : public Component {
public:
    Vec3 size;
    float rideHeight = 0.0f;

private:
    void OnDisable() override {
        if (patch) {
            patch->SetActive(false);
            std::exchange(patch, nullptr)->Destroy();
        }
    }

    void AfterFrame() override {
        if (!patch) {
            patch = SceneObject::Create("GroundShade");
            AddMesh(*patch, Assets::Shared<Mesh>("Ground shade", [] { return shapes::Plane(Vec2::one); }),
                    ContactShadowMaterial());
        }
        const LayerMask scenery = LayerMask::castable.Without(Object().Layer());
        const float reach = rideHeight + vanishesAt;
        const auto ground = Physics::Raycast(Object().Position(), Vec3::down, reach, scenery, Triggers::Skip);
        patch->SetActive(ground.has_value());
        if (ground) {
            const Quat lying = Quat::Look(ProjectOnPlane(Object().Forward(), ground->normal), ground->normal);
            patch->SetWorldPose({ground->point + ground->normal * clearance, lying});
            patch->SetLocalScale(size * InverseLerp(reach, rideHeight, ground->distance));
        }
    }

    Ref<SceneObject> patch;
};

}  // namespace

void FitGroundShade(CarAssembly& assembly) {
    auto& shade = assembly.root.Add<GroundShade>();
    shade.size = assembly.model.bounds.Size() + Vec3::one * spread;
    shade.rideHeight = RideHeight(assembly.design);
}

}  // namespace driftline
