/*
 * Couples a trailer to a car and lets it go by changing one joint. OnFirstFrame records the
 * joint's motions, AttachTrailer puts them back once a car is connected, and Uncouple frees them
 * all. Each physics step derives the attached state from the joint's connected body and sets the
 * wheels to roll or to hold. Each frame runs down the cool-down and moves the wheel models.
 */
#include "vehicle/truck_trailer.h"

#include "engine/core/log.h"
#include "vehicle/car_controller.h"
#include "vehicle/scene_manager.h"
#include "vehicle/trailer_attacher.h"
#include "vehicle_control/camera/camera.h"

namespace driftline {
namespace {

constexpr float coolDownSeconds = 1.0f;
constexpr float parkingBrakeTorque = 5000.0f;
constexpr float restingSpeed = 0.01f;

VKTA_Camera* FocusingCamera() {
    VKTA_Camera* camera = VKTA_SceneManager::Instance().activePlayerCamera;
    return camera != nullptr && camera->TPSAutoFocus ? camera : nullptr;
}

// Takes an existing child first, so that setting the defaults again adds no second one.
SceneObject& ChildNamed(SceneObject& parent, std::string_view name) {
    SceneObject* child = parent.FindChild(name);
    return child != nullptr ? *child : parent.AddChild(name);
}

}  // namespace

void VKTA_TruckTrailer::JointRestrictions::Get(const ConfigurableJoint& joint) {
    // Here and in Set the six values are matched by position, so their order must follow the
    // fields.
    const JointMotions& motions = joint.motions;
    *this = {motions.x, motions.y, motions.z, motions.angularX, motions.angularY, motions.angularZ};
}

void VKTA_TruckTrailer::JointRestrictions::Set(ConfigurableJoint& joint) const {
    joint.motions = {motionX, motionY, motionZ, angularMotionX, angularMotionY, angularMotionZ};
}

void VKTA_TruckTrailer::SetAuthoringDefaults() {
    COM = ChildNamed(Object(), "COM");
    ChildNamed(Object(), "Wheel Models");
    ChildNamed(Object(), "Wheel Colliders");
    attacher = ChildNamed(Object(), "VKTA_TrailerAttacher").GetOrAdd<VKTA_TrailerAttacher>();
    attacher->SetAuthoringDefaults();
    // The attacher's own defaults put it at -2.75, behind a car, so the move to the front must
    // come after them.
    attacher->Object().SetLocalPosition({0.0f, 0.0f, 2.75f});
    rigid = Object().GetOrAdd<RigidBody>();
    rigid->mass = 500.0f;
    joint = Object().GetOrAdd<ConfigurableJoint>();
}

void VKTA_TruckTrailer::AttachTrailer(VKTA_CarController& vehicle) {
    if (timer > 0.0f) {
        return;
    }
    carController = vehicle;
    timer = coolDownSeconds;
    joint->connectedBody = vehicle.Rigid();
    // Restricted only once a body is connected, since a restricted joint without one holds to the
    // world.
    jointRestrictions.Set(*joint);
    ShowLegs(false);
    rigid->isKinematic = false;
    if (VKTA_Camera* camera = FocusingCamera()) {
        camera->StartRoutine(camera->AutoFocus(Object(), vehicle.Object()));
    }
}

void VKTA_TruckTrailer::DetachTrailer() {
    Uncouple();
    timer = coolDownSeconds;
    ShowLegs(true);
    if (VKTA_Camera* camera = FocusingCamera()) {
        camera->StartRoutine(camera->AutoFocus());
    }
}

void VKTA_TruckTrailer::OnFirstFrame() {
    rigid = Get<RigidBody>();
    joint = GetInParents<ConfigurableJoint>();
    // Must come before both branches below: Uncouple frees the motions, and only free ones would
    // be left to record.
    jointRestrictions.Get(*joint);
    rigid->interpolate = true;
    joint->configuredInWorldSpace = true;
    if (VKTA_CarController* car =
            joint->connectedBody ? joint->connectedBody->Get<VKTA_CarController>() : nullptr) {
        AttachTrailer(*car);
    } else {
        // Unlike DetachTrailer, this starts no cool-down and leaves the legs and the camera alone.
        Uncouple();
    }
}

// The joint of a trailer whose car has been destroyed would otherwise pin it to the world.
void VKTA_TruckTrailer::OnPhysicsStep() {
    if (attached && !joint->connectedBody && joint->motions != JointMotions::All(JointMotion::Free)) {
        DetachTrailer();
    }
    // Renewed after the test above, which needs the last step's value to notice that a car has
    // gone.
    attached = joint->connectedBody != nullptr;
    if (COM) {
        rigid->SetCenterOfMass(Object().PointToLocal(COM->Position()));
    }
    for (const TrailerWheel& wheel : trailerWheels) {
        // The throttle input is used as the torque itself, so 0.8 is a token beside the 5000 of
        // the parking brake.
        wheel.Torque(attached && carController ? carController->throttleInput_V : 0.0f);
        wheel.Brake(attached ? 0.0f : parkingBrakeTorque);
    }
}

void VKTA_TruckTrailer::OnFrame() {
    isSleeping = rigid->velocity.Length() < restingSpeed && rigid->angularVelocity.Length() < restingSpeed;
    timer = Clamp(timer - Time::Delta(), 0.0f, coolDownSeconds);
    if (!isSleeping) {
        PlaceWheelModels();
    }
}

void VKTA_TruckTrailer::Uncouple() {
    carController = nullptr;
    joint->connectedBody = nullptr;
    JointRestrictions::Reset(*joint);
}

void VKTA_TruckTrailer::ShowLegs(bool shown) const {
    if (legs) {
        legs->SetActive(shown);
    }
}

void VKTA_TruckTrailer::PlaceWheelModels() {
    for (const TrailerWheel& wheel : trailerWheels) {
        if (!wheel.wheelModel) {
            Log::Error("{} wheel of the {} is missing wheel model. This wheel is disabled",
                       wheel.wheelCollider->Object().Name(), Object().Name());
            // Stops the whole component, so the error is not logged again in each frame.
            SetEnabled(false);
            return;
        }
        wheel.wheelModel->SetWorldPose(wheel.wheelCollider->WorldPose());
    }
}

}  // namespace driftline
