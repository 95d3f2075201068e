/*
 * Builds the path of power from engine through clutch and gearbox to one or two differentials and
 * their axles, and mounts the wheels on their suspension. The stages are chained with Feed, and
 * the design's drive decides which axles are powered. The "Wheel Models" object has to exist
 * before the axles are mounted, because each visible wheel is added below it by name. The
 * all-wheel-drive split comes last, since mounting an axle overwrites its power multiplier.
 */
#include "content/cars/fittings.h"
#include "content/kit/materials.h"
#include "engine/render/mesh_renderer.h"
#include "vehicle/car_controller.h"
#include "vehicle/drivetrain/axle.h"
#include "vehicle/drivetrain/axles.h"
#include "vehicle/drivetrain/clutch.h"
#include "vehicle/drivetrain/differential.h"
#include "vehicle/drivetrain/engine.h"
#include "vehicle/drivetrain/gearbox.h"
#include "vehicle/settings.h"

namespace driftline {
namespace {

// With an even split an all-wheel-drive car pulls itself straight and will not drift.
constexpr float rearBias = 0.5f;

// Torque as a share of its maximum, by revs. With the peak at 4000 and the limit at 6500, the keys
// are 0.5 at 0, 0.85 at 2000, 1 at 4000 and 0.85 at 6500. The peak has to lie between zero and the
// limit for the keys to stay in order.
Curve TorqueCurveOf(const VKTA_Engine& engine) {
    const float peak = engine.maxTorqueAtRPM;
    return Curve::Smooth({{0.0f, 0.5f}, {peak / 2.0f, 0.85f}, {peak, 1.0f}, {engine.maxEngineRPM, 0.85f}});
}

// Defaults go in first so that the design can replace them. The curve is made last because it
// reads the peak and maximum revs set here.
void Tune(VKTA_Engine& engine, const EngineDesign& design) {
    engine.SetAuthoringDefaults();
    engine.maximumTorqueAsNM = design.torque;
    engine.maxTorqueAtRPM = design.peakRpm;
    engine.minEngineRPM = design.idleRpm;
    engine.maxEngineRPM = design.maxRpm;
    // A boost of 1 or less means no turbo, and the coefficient then keeps its default.
    engine.turboCharged = design.turboBoost > 1.0f;
    if (engine.turboCharged) {
        engine.turboChargerCoEfficient = design.turboBoost;
    }
    if (engine.autoCreateNMCurve) {
        engine.NMCurve = TorqueCurveOf(engine);
    }
}

void Tune(VKTA_Gearbox& gearbox, const GearboxDesign& design) {
    gearbox.gearRatios = design.ratios;
    gearbox.shiftingTime = design.shiftSeconds;
    gearbox.shiftUpRPM = design.shiftUpRpm;
    gearbox.shiftDownRPM = design.shiftDownRpm;
}

VKTA_Gearbox& AddEngineAndGearbox(CarAssembly& assembly) {
    auto& engine = assembly.AddStage<VKTA_Engine>("VKTA_Engine");
    auto& clutch = assembly.AddStage<VKTA_Clutch>("VKTA_Clutch");
    auto& gearbox = assembly.AddStage<VKTA_Gearbox>("VKTA_Gearbox");
    Tune(engine, assembly.design.engine);
    clutch.engageRPM = assembly.design.engine.idleRpm;
    Tune(gearbox, assembly.design.gearbox);
    engine.Feed(clutch);
    clutch.Feed(gearbox);
    return gearbox;
}

// Runs twice for all-wheel drive, so the one housing then holds two differentials, both fed by the
// same gearbox.
void AddDifferential(SceneObject& housing, VKTA_Gearbox& gearbox, VKTA_Axle& axle, float finalDrive) {
    auto& differential = housing.Add<VKTA_Differential>();
    differential.finalDriveRatio = finalDrive;
    differential.connectedAxle = axle;
    axle.isPower = true;
    gearbox.Feed(differential);
}

SceneObject& AddWheelModel(CarAssembly& assembly, const AxleModel& axle, float side) {
    // An axle at z = 1.3 with side -1 gives "Wheel_FL".
    const std::string name = std::string("Wheel_") + (axle.z > 0.0f ? 'F' : 'R') + (side < 0.0f ? 'L' : 'R');
    SceneObject& model = assembly.root.FindChild("Wheel Models")->AddChild(name);
    model.SetPosition(assembly.body.PointToWorld(axle.WheelCenter(side)));
    AddMesh(model, WheelMesh(assembly.model.wheelStyle, axle.wheelRadius, axle.wheelWidth), SatinMaterial());
    return model;
}

void MountWheel(CarAssembly& assembly, VKTA_WheelCollider& wheel, const AxleModel& axle,
                const AxleDesign& design, float side) {
    PhysicsWheel& physics = wheel.WheelCollider();
    physics.radius = axle.wheelRadius;
    physics.suspensionDistance = design.travel;
    physics.suspensionSpring.spring = design.spring;
    physics.suspensionSpring.damper = design.damper;

    // The colliders keep a least distance from the middle even where the visible wheels stand
    // closer, and `offset` carries the difference. A two-wheeler with a half track of 0 and a
    // least of 0.3 gets colliders at -0.3 and 0.3, each with an offset of 0.3.
    const float halfTrack = std::max(axle.halfTrack, assembly.design.leastHalfTrack);
    // The collider is placed above the wheel's centre by the suspension's rest length, which is
    // asked for only after travel, spring and damper are set. A radius of 0.32 and a rest length
    // of 0.15 put it at a height of 0.47.
    const Vec3 top{side * halfTrack, axle.wheelRadius + physics.RestLength(), axle.z};
    wheel.Object().SetPosition(assembly.body.PointToWorld(top));
    wheel.offset = halfTrack - axle.halfTrack;
    wheel.minSidewaysStiffnessForDrift = design.leastDriftGrip;
    wheel.width = axle.wheelWidth;
    if (VKTA_Settings::Instance().setLayers) {
        wheel.Object().SetLayer(Layers::Named(VKTA_Settings::Instance().VKTAWheelColliderLayer));
    }

    // The two wheels of a two-wheeler's axle are seen as one.
    const bool isSeen = axle.halfTrack > 0.0f || side < 0.0f;
    wheel.wheelModel = isSeen ? &AddWheelModel(assembly, axle, side) : nullptr;
    wheel.drawSkid = isSeen;
}

void MountAxle(CarAssembly& assembly, VKTA_Axle& axle, const AxleModel& model, const AxleDesign& design) {
    axle.antirollForce = design.antiRoll;
    axle.maxBrakeTorque = assembly.design.brakeTorque;
    axle.maxSteerAngle = assembly.design.steerAngle;
    axle.powerMultiplier = assembly.design.torqueScale;
    // Scales the axle's existing brake share, where the lines around it assign outright. Mounting
    // the same axle twice would apply the scale twice.
    axle.brakeMultiplier *= assembly.design.torqueScale;
    axle.handbrakeMultiplier = assembly.design.handbrake * assembly.design.torqueScale;
    MountWheel(assembly, *axle.leftWheelCollider, model, design, -1.0f);
    MountWheel(assembly, *axle.rightWheelCollider, model, design, 1.0f);
    // Copied after both wheels are mounted, as MountWheel creates the models. The right one is
    // null on a two-wheeler.
    axle.leftWheelModel = axle.leftWheelCollider->wheelModel;
    axle.rightWheelModel = axle.rightWheelCollider->wheelModel;
}

}  // namespace

void FitDrivetrain(CarAssembly& assembly) {
    const CarDesign& design = assembly.design;
    VKTA_Gearbox& gearbox = AddEngineAndGearbox(assembly);
    SceneObject& differentials = assembly.root.AddChild("VKTA_Differential");
    assembly.root.AddChild("Wheel Models");

    auto& axles = assembly.AddStage<VKTA_Axles>("VKTA_Axles");
    axles.SetAuthoringDefaults();
    // The first axle in the list is treated as the front and the last as the rear, so the defaults
    // must have left two separate axles.
    VKTA_Axle& front = *axles.Axles().front();
    VKTA_Axle& rear = *axles.Axles().back();
    MountAxle(assembly, front, assembly.model.frontAxle, design.frontAxle);
    MountAxle(assembly, rear, assembly.model.rearAxle, design.rearAxle);

    if (design.drive != Drive::Rear) {
        AddDifferential(differentials, gearbox, front, design.gearbox.finalDrive);
    }
    if (design.drive != Drive::Front) {
        AddDifferential(differentials, gearbox, rear, design.gearbox.finalDrive);
    }
    if (design.drive == Drive::All) {
        // With a bias of 0.5 the front is multiplied by 0.5 and the rear by 1.5. The two factors
        // still add up to 2, so the bias shifts power without adding any.
        front.powerMultiplier *= 1.0f - rearBias;
        rear.powerMultiplier *= 1.0f + rearBias;
    }
}

}  // namespace driftline
