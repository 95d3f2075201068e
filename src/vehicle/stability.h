#pragma once

#include "vehicle/car_part.h"

namespace driftline {

class VKTA_Axle;

/// The driving aids. Three systems act through the wheels, and four helpers act on the body.
class VKTA_Stability : public CarPart {
public:
    bool ABS = true;
    bool ESP = true;
    bool TCS = true;
    float engageABSThreshold = 0.35f;  ///< Forward slip times brake input.
    float engageESPThreshold = 0.5f;   ///< Sideways slip, summed over an axle.
    float engageTCSThreshold = 0.35f;  ///< Forward slip.
    float ABSIntensity = 1.0f;
    float ESPIntensity = 1.0f;
    float TCSIntensity = 1.0f;
    bool ABSEngaged = false;
    bool ESPEngaged = false;
    bool TCSEngaged = false;

    bool steeringHelper = true;      ///< Turns the velocity along with the body.
    bool tractionHelper = true;      ///< Lowers the front grip while the wheels point against a slide.
    bool angularDragHelper = false;  ///< Raises the angular drag with the speed.
    bool turnHelper = false;         ///< Adds yaw toward where the wheels point.
    float steerHelperStrength = 0.1f;
    float tractionHelperStrength = 0.1f;
    float angularDragHelperStrength = 0.1f;
    float turnHelperStrength = 0.1f;

private:
    void OnEnable() override;
    void OnPhysicsStep() override;

    void RunSystems();
    void RunHelpers();
    void RunESP();
    void BrakeAgainstSlide(const VKTA_Axle& axle, float ownSlip, float otherSlip) const;
    void RunTCS();
    void RunABS();
    void HelpSteering();
    void HelpTraction(VKTA_Axle& front);
    void HelpAngularDrag() const;
    /// Makes one missing marker a step, and is false in the steps that do.
    bool PrepareMarkers();
    void HelpTurning(const VKTA_Axle& front);

    // The turn helper's markers, made when it first runs.
    Ref<SceneObject> velocityDirection;  ///< Turned by the smoothed yaw rate, as a steering angle.
    Ref<SceneObject> steeringDirection;
    float velocityAngle = 0.0f;  ///< Degrees a second, negated while rolling backwards.
    float oldRotation = 0.0f;    ///< The heading in the last grounded step.
    float angle = 0.0f;          ///< Radians from the velocity to the heading.
    float angularVelo = 0.0f;
};

}  // namespace driftline
