#pragma once

#include <vector>

#include "engine/physics/configurable_joint.h"
#include "engine/physics/physics_wheel.h"

namespace driftline {

class VKTA_CarController;
class VKTA_TrailerAttacher;

/// A trailer on wheels of its own. Hitched, its joint holds it to a car; unhitched, it stands braked on its
/// legs.
class VKTA_TruckTrailer : public Component {
public:
    struct TrailerWheel {
        Ref<PhysicsWheel> wheelCollider;
        Ref<SceneObject> wheelModel;

        void Torque(float torque) const { wheelCollider->motorTorque = torque; }
        void Brake(float torque) const { wheelCollider->brakeTorque = torque; }
    };

    /// The joint's motions as they were set up, which hold while it is hitched.
    struct JointRestrictions {
        JointMotion motionX = JointMotion::Locked;
        JointMotion motionY = JointMotion::Locked;
        JointMotion motionZ = JointMotion::Locked;
        JointMotion angularMotionX = JointMotion::Locked;
        JointMotion angularMotionY = JointMotion::Locked;
        JointMotion angularMotionZ = JointMotion::Locked;

        void Get(const ConfigurableJoint& joint);
        void Set(ConfigurableJoint& joint) const;
        static void Reset(ConfigurableJoint& joint) { joint.motions = JointMotions::All(JointMotion::Free); }
    };

    Ref<VKTA_CarController> carController;  ///< The towing car.
    Ref<RigidBody> rigid;
    Ref<ConfigurableJoint> joint;
    std::vector<TrailerWheel> trailerWheels;
    Ref<SceneObject> COM;
    Ref<SceneObject> legs;
    bool isSleeping = false;
    float timer = 0.0f;  ///< Seconds until it can be hitched again, so that it can be pulled away from.
    Ref<VKTA_TrailerAttacher> attacher;
    bool attached = false;
    JointRestrictions jointRestrictions;

    /// Gives it a body, a joint, an attacher, a centre-of-mass marker and two children for its wheels.
    void SetAuthoringDefaults();

    void AttachTrailer(VKTA_CarController& vehicle);
    void DetachTrailer();

private:
    void OnFirstFrame() override;
    void OnPhysicsStep() override;
    void OnFrame() override;

    void Uncouple();
    void ShowLegs(bool shown) const;
    void PlaceWheelModels();
};

}  // namespace driftline
