#pragma once

#include <vector>

#include "engine/physics/contacts.h"
#include "engine/physics/rigid_body.h"
#include "vehicle/part_collector.h"

namespace driftline {

class VKTA_AeroDynamics;
class VKTA_Audio;
class VKTA_Axle;
class VKTA_Axles;
class VKTA_Clutch;
class VKTA_Damage;
class VKTA_Differential;
class VKTA_Engine;
class VKTA_Gearbox;
class VKTA_Input;
class VKTA_Lights;
class VKTA_OtherAddons;
class VKTA_Particles;
class VKTA_Stability;
class VKTA_WheelCollider;
struct BehaviorType;

/// What a car shows of itself. The controller refreshes it once a frame, so a physics step reads figures that
/// are up to a frame old. Speeds are km/h and torques N·m.
struct CarReadings {
    float engineRPM = 0.0f;
    float minEngineRPM = 800.0f;
    float maxEngineRPM = 8000.0f;
    bool engineStarting = false;
    bool engineRunning = false;

    int currentGear = 0;  ///< 0 is first gear, and serves reverse and neutral too.
    float currentGearRatio = 1.0f;
    float lastGearRatio = 1.0f;  ///< Of the top gear.
    float differentialRatio = 1.0f;
    int direction = 1;  ///< -1 while reverse is engaged.
    bool shiftingNow = false;
    bool reversingNow = false;

    float physicalSpeed = 0.0f;                   ///< Of the body; negative while it rolls backwards.
    float wheelRPM2Speed = 0.0f;                  ///< What the powered wheels would give without slip.
    float maximumSpeed = 0.0f;                    ///< At the engine's maximum in top gear.
    float tractionWheelRPM2EngineRPM = 0.0f;      ///< The engine speed that the powered wheels imply.
    float targetWheelSpeedForCurrentGear = 0.0f;  ///< The road speed that the engine implies.
    float producedEngineTorque = 0.0f;
    float producedGearboxTorque = 0.0f;
    float producedDifferentialTorque = 0.0f;
    float steerAngle = 0.0f;  ///< Of the front axle, in degrees to the right.

    // What the car applies.
    float fuelInput_V = 0.0f;
    float throttleInput_V = 0.0f;
    float brakeInput_V = 0.0f;
    float steerInput_V = 0.0f;
    float handbrakeInput_V = 0.0f;
    float clutchInput_V = 0.0f;
    float gearInput_V = 0.0f;
    float nosInput_V = 0.0f;

    // What the driver asks for, as the input receiver has shaped it.
    float throttleInput_P = 0.0f;
    float brakeInput_P = 0.0f;
    float steerInput_P = 0.0f;
    float handbrakeInput_P = 0.0f;
    float clutchInput_P = 0.0f;
    float nosInput_P = 0.0f;

    bool lowBeamLights = false;
    bool highBeamLights = false;
    bool indicatorsLeftLights = false;
    bool indicatorsRightLights = false;
    bool indicatorsAllLights = false;
};

/// The root of a car, and the rest of the game's way to it. The parts below do the physics; this hands them
/// out, mirrors their state, relays contacts to them and applies the selected behaviour preset.
class VKTA_CarController : public Component,
                           public CarReadings,
                           public PartCollector,
                           public ContactListener {
public:
    using AxleList = std::vector<Ref<VKTA_Axle>>;
    using WheelList = std::vector<Ref<VKTA_WheelCollider>>;

    bool canControl = true;            ///< Without control the car stands with its handbrake on.
    bool ineffectiveBehavior = false;  ///< Keeps its own tuning whatever preset is selected.

    AxleList poweredAxles;
    AxleList brakedAxles;
    AxleList steeredAxles;
    AxleList handbrakedAxles;

    // A part writes itself in here when it is enabled. Everybody else uses the accessors.
    mutable Ref<VKTA_Input> _inputs;
    mutable Ref<VKTA_Engine> _engine;
    mutable Ref<VKTA_Clutch> _clutch;
    mutable Ref<VKTA_Gearbox> _gearbox;
    mutable Ref<VKTA_Differential> _differential;
    mutable Ref<VKTA_Axles> _axles;
    mutable Ref<VKTA_AeroDynamics> _aero;
    mutable Ref<VKTA_Audio> _audio;
    mutable Ref<VKTA_Lights> _lights;
    mutable Ref<VKTA_Stability> _stability;
    mutable Ref<VKTA_Damage> _damage;
    mutable Ref<VKTA_Particles> _particles;
    mutable Ref<VKTA_OtherAddons> _otherAddons;
    mutable WheelList _allWheelColliders;

    /// Gives the object a rigid body with the mass and drag of an ordinary car.
    void SetAuthoringDefaults();

    /// Every car has a body. The other accessors give null for a part that this car does not have.
    RigidBody& Rigid() const;
    VKTA_Input* Inputs() const;
    VKTA_Engine* Engine() const;
    VKTA_Clutch* Clutch() const;
    VKTA_Gearbox* Gearbox() const;
    VKTA_Differential* Differential() const;
    VKTA_Axles* AxleManager() const;
    VKTA_AeroDynamics* AeroDynamics() const;
    VKTA_Audio* Audio() const;
    VKTA_Lights* Lights() const;
    VKTA_Stability* Stability() const;
    VKTA_Damage* Damage() const;
    VKTA_Particles* Particles() const;
    VKTA_OtherAddons* OtherAddonsManager() const;
    const WheelList& AllWheelColliders() const;

    /// The axle manager's list; empty without one.
    const AxleList& Axles() const;
    /// By where their left wheels stand. A car with fewer than two axles has neither.
    VKTA_Axle* FrontAxle() const;
    VKTA_Axle* RearAxle() const;
    bool IsGrounded() const;

    /// Looks for missing parts again, for a moment.
    void UpdateComponents() { StartRoutine(CollectForAMoment()); }
    void SetCanControl(bool state) { canControl = state; }
    /// These three act at once, without the engine's second of cranking.
    void SetEngine(bool state);
    void StartEngine() { SetEngine(true); }
    void KillEngine() { SetEngine(false); }
    /// Applies the selected preset after the next physics step.
    void CheckBehavior();
    void OnWheelDeflated();
    void OnWheelInflated();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnContactBegin(const Collision& collision) override;
    void OnContactStay(const Collision& collision) override;
    void OnContactEnd(const Collision& collision) override;

    Routine ApplyAfterNextStep(BehaviorType preset);
    VKTA_Axle* OutermostAxle(float forwardSign) const;

    void SortAxles();
    void MirrorDriverInputs();
    void MirrorAppliedInputs();
    void MirrorLights();
    void MirrorDrivetrain();
    void DeriveSpeeds();

    mutable Ref<RigidBody> _rigid;
    mutable Ref<VKTA_Axle> _axleFront;
    mutable Ref<VKTA_Axle> _axleRear;
};

}  // namespace driftline
