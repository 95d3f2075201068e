/*
 * Seats a rider on a leaning vehicle and animates its lift between a lowered and a raised state.
 * FitLean has to run first: without a TwoWheelerLean below the root, nothing is added.
 */
#include "content/bikes/rider.h"
#include "content/cars/fittings.h"
#include "engine/animation/animator.h"
#include "vehicle/two_wheeler_lean.h"
#include "world/bike/roll_limit.h"

namespace driftline {
namespace {

constexpr float liftDegrees = 24.0f;

AnimationClipPtr LiftClip(std::string name, std::vector<CurveKey> degrees) {
    return AnimationClip(std::move(name))
        .Property("Lean", "lift", Curve::Smooth(std::move(degrees)), &TwoWheelerLean::lift)
        .Loop()
        .Share();
}

AnimatorControllerPtr LiftController() {
    // First and last key are both 24 degrees, so the loop repeats without a jump, swaying up to 27
    // halfway.
    const AnimationClipPtr balancing =
        LiftClip("Up", {{0.0f, liftDegrees}, {0.7f, liftDegrees + 3.0f}, {1.4f, liftDegrees}});
    // "Indir" is set by default, which holds the vehicle in "Down" until something clears it.
    return std::make_shared<AnimatorController>(AnimatorController{
        .states = {{"Down", LiftClip("Down", {{0.0f, 0.0f}})}, {"Up", balancing}},
        .transitions =
            {{.from = "Down", .to = "Up", .when = {Condition::IsClear("Indir")}, .fadeSeconds = 0.4f},
             {.from = "Up", .to = "Down", .when = {Condition::IsSet("Indir")}, .fadeSeconds = 0.28f}},
        .defaults = {{"Indir", 1.0f}}});
}

}  // namespace

void FitRider(CarAssembly& assembly) {
    auto* lean = assembly.root.GetInChildren<TwoWheelerLean>();
    if (lean == nullptr) {
        return;
    }
    // A side of 0 gives the middle of the rear axle.
    lean->rearHub = assembly.model.rearAxle.WheelCenter(0.0f);
    AddRider(assembly.body);
    assembly.root.Add<Animator>().controller = LiftController();
    assembly.root.Add<MotorDönmeSınırla>();
}

}  // namespace driftline
