#pragma once

#include "engine/physics/collider.h"
#include "vehicle/car_part.h"
#include "vehicle/damage/joint.h"

namespace driftline {

/// A panel that is a body of its own, on a joint. As its strength goes it first swings loose, as far as the
/// joint was set up to let it, and then falls off.
class VKTA_DetachablePart : public CarPart {
public:
    enum class DetachablePartType { Hood = 0, Trunk = 1, Door = 2, Bumper_F = 3, Bumper_R = 4, Other = 5 };

    Ref<ConfigurableJoint> joint;
    VKTA_Joint jointProperties;
    Ref<RigidBody> rigid;
    Ref<SceneObject> COM;
    Ref<Collider> partCollider;
    DetachablePartType partType = DetachablePartType::Hood;

    bool lockAtStart = true;
    float strength = 100.0f;
    float orgStrength = 100.0f;
    bool isDetachable = true;
    bool broken = false;
    int loosePoint = 50;  ///< The strengths at which it comes loose and comes off.
    int detachPoint = 0;
    float deactiveAfterSeconds = 5.0f;  ///< How long it lies on the road.
    Vec3 addTorqueAfterLoose;           ///< The wind's torque on the loose panel, for each m/s forward.
    bool dontAffectVehiclePhysics = true;

    /// Gives it a centre-of-mass marker, and a body that is joined to the car's.
    void SetAuthoringDefaults();

    bool IsLoose() const { return strength <= static_cast<float>(loosePoint); }
    void OnCollision(float impulse);
    /// Loosens or sheds the panel if its strength calls for it.
    void CheckJoint();
    /// A panel that had come off is put back loose, and locked by the next call.
    void OnRepair();
    void GetJointProperties();

private:
    void OnCreate() override;
    void OnFrame() override;

    void SetJointMassScale() const;
    void FallOff();
    void Remount();
    Routine DisablePart(float delay);

    RoutineHandle hiding;
};

}  // namespace driftline
