/*
 * Equips a car's interior: dials and a dash light, a seated driver whose arms follow a turn
 * parameter, and mounts for the hood and wheel cameras. Positions come from the cabin model, and
 * new objects hang below the assembly's body or addons. A motorbike body gets the dials but
 * neither dash light nor driver here. The order counts on a tractor: the dashboard has to be
 * fitted before the driver, because the hand-turned wheel looks it up among the addons and points
 * it at a new hub.
 */
#include "content/cars/fittings.h"
#include "content/people/figure.h"
#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/assets.h"
#include "vehicle/car_controller.h"
#include "vehicle/settings.h"
#include "vehicle_control/camera/exterior_cameras.h"
#include "vehicle_control/hud/character_controller.h"
#include "vehicle_control/hud/visual_dashboard.h"
#include "world/on_foot/anima.h"

namespace driftline {
namespace {

constexpr float dialDegrees = 270.0f;
constexpr float speedDialKmh = 240.0f;
constexpr float driverVisibleTo = 40.0f;
constexpr float driverScale = 0.86f;  // At full size the head would touch the lowest roof.

bool IsRidden(const CarAssembly& assembly) {
    return assembly.design.body == BodyStyle::Motorbike;
}

// The lamp hangs 40% of the way from the driver's eye to the steering wheel. It starts dark, and
// FitDashboard hands the working intensity of 0.6 to the dashboard along with it.
Light& AddDashLight(CarAssembly& assembly) {
    const CabinModel& cabin = assembly.model.cabin;
    auto& light =
        assembly.body.AddChild("Dash Light", Lerp(cabin.driverEye, cabin.steeringWheel.pose.position, 0.4f))
            .Add<Light>();
    light.color = palette::lampLight;
    light.intensity = 0.0f;
    light.range = 1.1f;
    return light;
}

// The poses run against the parameter: a turn of -1 picks SteeringPose(1). The tractor's blend in
// TurnWheelByHand runs the other way round, so the two tables are not interchangeable.
AnimatorControllerPtr SteeringController() {
    return Assets::Shared<AnimatorController>("Driver", [] {
        return AnimatorController{
            .states = {
                {.name = "Steer",
                 .blendParameter = std::string(VKTA_CharacterController::turnParameter),
                 .blend = {
                     {-1.0f, SteeringPose(1.0f)}, {0.0f, SteeringPose(0.0f)}, {1.0f, SteeringPose(-1.0f)}}}}};
    });
}

/// In an open cab the hands are in plain view, so they and the wheel are turned together.
void TurnWheelByHand(CarAssembly& assembly, Animator& driver) {
    const AnimatorState steer{
        .name = "Steer",
        .blendParameter = std::string(VKTA_CharacterController::turnParameter),
        .blend = {{-1.0f, SteeringPose(-1.0f)}, {0.0f, SteeringPose(0.0f)}, {1.0f, SteeringPose(1.0f)}}};
    driver.controller = std::make_shared<AnimatorController>(AnimatorController{.states = {steer}});

    SceneObject& wheel = *assembly.steeringWheel;
    // The column stands where the wheel is, tipped by -90 degrees about the wheel's own X axis,
    // which gives the hub below it a frame aligned to the steering column.
    const Quat upTheColumn = wheel.LocalRotation() * Quat::Euler(-90.0f, 0.0f, 0.0f);
    SceneObject& hub = wheel.Parent()->AddChild("Column", wheel.LocalPosition(), upTheColumn).AddChild("Hub");
    // Moved last, since the wheel's old parent and local pose are needed above to place the
    // column.
    wheel.SetParent(&hub);

    auto& hands = assembly.addons.AddChild("Hands").Add<anima>();
    hands.controller = assembly.car;
    hands.CharAnim = driver;
    hands.interior = assembly.addons.GetInChildren<VKTA_Visual_Dashboard>();
    // Replaces the wheel that FitDashboard set. The dashboard now turns the hub, and the wheel
    // follows as its child.
    hands.interior->steeringWheel = hub;
}

}  // namespace

void FitDashboard(CarAssembly& assembly) {
    auto& dashboard = assembly.addons.AddChild("VKTA_Dashboard").Add<VKTA_Visual_Dashboard>();
    dashboard.steeringWheel = assembly.steeringWheel;
    // Degrees of needle for each rev per minute: with a maxRpm of 6750 it is 270 / 6750 = 0.04, so
    // 3000 rpm reads 120 degrees.
    dashboard.rPMDial = {.dial = assembly.rpmNeedle,
                         .multiplier = dialDegrees / assembly.design.engine.maxRpm};
    dashboard.speedDial = {.dial = assembly.speedNeedle, .multiplier = dialDegrees / speedDialKmh};
    if (IsRidden(assembly)) {
        dashboard.steeringAngleMultiplier = 0.5f;
        return;
    }
    dashboard.interiorLights = {
        {.light = AddDashLight(assembly), .intensity = 0.6f, .renderMode = LightRenderMode::PerVertex}};
}

void FitDriver(CarAssembly& assembly) {
    if (IsRidden(assembly)) {
        return;
    }
    const CabinModel& cabin = assembly.model.cabin;
    SceneObject& figure = AddFigure(assembly.body, VKTA_CharacterController::figureName);
    figure.SetLocalScale(Vec3::one * driverScale);
    // The targets are in the figure's own space, which is scaled by 0.86, so each is divided by
    // that first. A hip meant for a height of 0.43 is passed as 0.5 and ends up at 0.43 again.
    Seat(figure, {.hip = cabin.driverHip / driverScale,
                  .rightHand = cabin.steeringWheel.pose.ToWorld({0.17f, 0.0f, -0.02f}) / driverScale,
                  .rightFoot = (cabin.driverHip + Vec3{0.14f, -0.1f, 0.68f}) / driverScale});
    figure.ForEachInChildren<MeshRenderer>([](MeshRenderer& limb) {
        limb.castsShadows = false;
        limb.visibleTo = driverVisibleTo;
    });
    auto& animator = figure.Add<Animator>();
    if (assembly.design.body == BodyStyle::Tractor) {
        TurnWheelByHand(assembly, animator);
        return;
    }
    animator.controller = SteeringController();
    assembly.root.Add<VKTA_CharacterController>();
}

void FitCameraMounts(CarAssembly& assembly) {
    const VKTA_Settings& settings = VKTA_Settings::Instance();
    SceneObject& mounts = assembly.addons.AddChild("VKTA_ExteriorCameras");
    mounts.Add<VKTA_Exterior_Cameras>();
    settings.VKTAHoodCamera.Place({.parent = &mounts}).SetLocalPosition(assembly.model.cabin.driverEye);

    // Beside the door, looking past the front tyre.
    const AxleModel& axle = assembly.model.frontAxle;
    // The left side is the negated right edge, which relies on bounds that are symmetric about x =
    // 0. With a right edge of 0.9, a wheel radius of 0.32 and the axle at z = 1.3, the mount lands
    // at (-1.2, 0.57, -0.6).
    const Vec3 beside{-assembly.model.bounds.High().x - 0.3f, axle.wheelRadius + 0.25f, axle.z - 1.9f};
    settings.VKTAWheelCamera.Place({.parent = &mounts}).SetLocalPose({beside, Quat::Euler(2.0f, 4.0f, 0.0f)});
}

}  // namespace driftline
