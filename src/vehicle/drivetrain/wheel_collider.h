#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/physics/physics_wheel.h"
#include "vehicle/car_part.h"

namespace driftline {

class AudioSource;
class VKTA_Axle;

/// A car's wheel, over the physics wheel on the same object. It collects the torques and cuts of a step,
/// takes its grip from the ground that it stands on, squeals, leaves marks and carries the visible model.
class VKTA_WheelCollider : public CarPart {
public:
    Ref<VKTA_Axle> connectedAxle;

    WheelHit wheelHit;  ///< Empty while the wheel is in the air.
    bool isGrounded = false;
    bool isSkidding = false;
    int groundIndex = 0;  ///< Into the table of VKTA_GroundMaterials.
    /// The slips are smoothed over about a tenth of a second, and signed like those of the hit.
    float wheelSlipAmountForward = 0.0f;
    float wheelSlipAmountSideways = 0.0f;
    float totalSlip = 0.0f;
    float bumpForce = 0.0f;  ///< By how many newtons the load has risen in this step.

    // What has been added for this step. The wheel's own step applies it and starts again from 0.
    float motorTorque = 0.0f;
    float brakeTorque = 0.0f;
    float steerInput = 0.0f;  ///< Not used: ApplySteering acts at once.
    float handbrakeInput = 0.0f;
    float cutTractionESP = 0.0f;
    float cutTractionTCS = 0.0f;
    float cutBrakeABS = 0.0f;

    Ref<SceneObject> wheelModel;  ///< Once the wheel is created this is the pivot above the model.
    float wheelRotation = 0.0f;   ///< Degrees, as are camber and caster. They change only the look.
    float camber = 0.0f;
    float caster = 0.0f;
    float offset = 0.0f;  ///< Metres toward the car's middle.

    bool drawSkid = true;
    float width = 0.25f;  ///< Of the skid marks.
    int lastSkidmark = -1;
    Ref<AudioSource> skidAudioSource;
    AudioClipPtr skidClip;
    float skidVolume = 0.0f;

    bool deflated = false;
    float deflatedRadiusMultiplier = 0.8f;
    float deflatedStiffnessMultiplier = 0.5f;

    /// Drift mode takes grip away as the tyre slides and spins, down from the reference (_Def) curves.
    bool driftMode = false;
    float minForwardStiffnessForDrift = 0.75f;
    float maxForwardStiffnessForDrift = 1.25f;
    float minSidewaysStiffnessForDrift = 0.45f;
    float maxSidewaysStiffnessForDrift = 1.0f;
    FrictionCurve forwardFrictionCurve;
    FrictionCurve sidewaysFrictionCurve;
    FrictionCurve forwardFrictionCurve_Def;
    FrictionCurve sidewaysFrictionCurve_Def;

    /// Gives the object a physics wheel with the springs and tyre of an ordinary car.
    void SetAuthoringDefaults();
    /// For builders: takes the model's size, and stands so that the resting hub is where the model is.
    void AlignToModel();

    PhysicsWheel& WheelCollider() const {
        if (!_wheelCollider) {
            _wheelCollider = Get<PhysicsWheel>();
        }
        return *_wheelCollider;
    }

    /// A wheel whose physics wheel is disabled has come off: it is hidden and ignores the operations below.
    bool IsAttached() const { return WheelCollider().IsEnabled(); }

    void AddMotorTorque(float torque);
    void AddBrakeTorque(float torque);
    /// Brakes, and loosens the sideways grip too.
    void AddHandbrakeTorque(float torque);
    /// Degrees to the right. The wheel on the inside of the turn steers further.
    void ApplySteering(float steering);
    void CutTractionESP(float _cutTraction);
    void CutTractionTCS(float _cutTraction);
    void CutBrakeABS(float _cutBrake);
    void Deflate();
    void Inflate();

    void SetFrictionCurvesForward(float extremumSlip, float extremumValue, float asymptoteSlip,
                                  float asymptoteValue);
    void SetFrictionCurvesSideways(float extremumSlip, float extremumValue, float asymptoteSlip,
                                   float asymptoteValue);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

    bool IsOnLeft() const { return Object().LocalPosition().x < 0.0f; }
    void WeighByCar() const;
    void ApplyMotorTorque();
    void ApplyBrakeTorque();
    void FindGround();
    void ForgetGround();
    void SmoothSlips();
    void ApplyGrip();
    void ShapeGripForDrift();

    void PutModelOnPivot();
    void PlaceModel();
    void LeaveSkidMark();
    void CreateTyreSound();
    void PlayTyreSound();

    mutable Ref<PhysicsWheel> _wheelCollider;
    float oldForce = 0.0f;
    float defRadius = -1.0f;  ///< The intact radius; -1 until the first puncture.
    float sqrVel = 0.0f;      ///< How much grip drift mode takes away.
};

}  // namespace driftline
