/*
 * Builds two kinds of networked people on foot and registers them as templates. Both share a
 * figure with an animator and a Gait, but the walker moves by a character controller and brings
 * its own camera, while the runner is a rigid body. Each builder finally hands OwnerOnly the parts
 * that depend on who owns the object.
 */
#include "content/people/walkers.h"

#include "content/people/figure.h"
#include "content/places/city/road_graph.h"
#include "engine/animation/animator.h"
#include "engine/net/client/network_transform.h"
#include "engine/physics/character_controller.h"
#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "online/owner_only.h"
#include "world/on_foot/character_controll.h"
#include "world/on_foot/follow_cameras.h"
#include "world/on_foot/gait.h"
#include "world/on_foot/go_out_car.h"
#include "world/on_foot/player_car_collider.h"
#include "world/tamsel_city/controller.h"
#include "world/tamsel_city/try_player.h"

namespace driftline {
namespace {

constexpr float height = 1.8f;
constexpr float radius = 0.35f;

AnimatorControllerPtr Strides() {
    // The thresholds are speeds in m/s. The walker's 3.5 falls between walk and run, and its 7.5
    // lies past the last one.
    const AnimatorState state{.name = "Strides",
                              .blendParameter = Gait::speedParameter,
                              .blend = {{0.0f, IdleClip()}, {2.0f, WalkClip()}, {7.0f, RunClip()}}};
    return std::make_shared<AnimatorController>(AnimatorController{.states = {state}});
}

SceneObject& AddWalkingFigure(SceneObject& root, const Outfit& outfit) {
    // CameraObstacles leaves this layer out, so people do not count as obstacles for the camera
    // boom.
    root.SetLayer(Layers::Named(pedestrianLayer));
    SceneObject& figure = AddFigure(root, "Figure", outfit);
    // The animator goes on the figure itself, as the clips name the joints below it.
    figure.Add<Animator>().controller = Strides();
    figure.Add<Gait>();
    return figure;
}

Camera& AddShoulderCamera(SceneObject& root) {
    SceneObject& object = root.AddChild("WalkerCamera");
    auto& boom = object.Add<CameraBoom>();
    boom.pivot = root;
    // Half a metre above the head of a person 1.8 m tall.
    boom.offset = Vec3::up * 2.3f;
    boom.length = 5.0f;
    boom.obstacles = CameraObstacles();
    auto& camera = object.Add<Camera>();
    camera.fieldOfView = walkerFieldOfView;
    return camera;
}

void BuildWalker(SceneObject& root) {
    // Added first but filled last, because its parts do not exist yet.
    auto& ownerOnly = root.Add<OwnerOnly>();
    root.Add<NetworkView>();
    root.Add<NetworkTransform>().shownWhileStreaming = AddWalkingFigure(root, {.jacket = palette::blue});

    auto& capsule = root.Add<CharacterController>();
    capsule.SetRadius(radius);
    capsule.SetHeight(height);
    // Half the height up puts the capsule's bottom at the origin, where the figure's soles are.
    capsule.SetCenter(Vec3::up * (height / 2.0f));

    auto& input = root.Add<MobileInput>();
    auto& character = root.Add<CharacterControll>();
    character.walkingSpeed = 3.5f;
    character.runningSpeed = 7.5f;
    character.lookSpeed = 0.2f;
    character.playerCamera = AddShoulderCamera(root);
    root.Add<CarHandOver>();
    ownerOnly.parts = {capsule, input, character.playerCamera, character.playerCamera->Get<CameraBoom>(),
                       root.Add<Player_CarCollider>()};
}

void BuildRunner(SceneObject& root) {
    auto& ownerOnly = root.Add<OwnerOnly>();
    root.Add<NetworkView>();
    AddWalkingFigure(root, {.jacket = palette::teal, .trousers = palette::ink});

    auto& body = root.Add<RigidBody>();
    body.mass = 80.0f;
    // An upright capsule would topple at the first push if physics could turn it.
    body.frozenRotation = FrozenAxes::All();
    body.interpolate = true;
    // Without friction it slides along walls and up kerbs.
    AddCapsuleCollider(root, radius, height, Vec3::up * (height / 2.0f)).material =
        std::make_shared<PhysicsMaterial>(
            PhysicsMaterial{.friction = 0.0f, .frictionCombine = Combine::Minimum});

    // The controller is the one part listed here; the body and tryPlayer stay outside the list.
    ownerOnly.parts = {root.Add<TamselCity::Controller>()};
    root.Add<TamselCity::tryPlayer>();
}

}  // namespace

void RegisterWalkers() {
    // The registered paths are what spawning code has to use; "Walker" and "Runner" are the
    // templates' own names.
    Templates::Register(walkerPath, Template("Walker", BuildWalker));
    Templates::Register(runnerPath, Template("Runner", BuildRunner));
}

LayerMask CameraObstacles() {
    return LayerMask::castable.Without(Layers::Named(pedestrianLayer));
}

}  // namespace driftline
