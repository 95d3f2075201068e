#pragma once

#include "engine/scene/template.h"

namespace driftline {

class VKTA_CarController;

/// Changes one car's stance and colours, and keeps them in the settings store under the name of the car's
/// object. Without a car an operation logs an error; what needs a part that the car lacks is skipped.
class VKTA_Customization {
public:
    static bool CheckVehicle(const VKTA_CarController* vehicle);

    /// Parks the car under the chase camera and shows the HUD's customizer panel, or gives it back.
    static void SetCustomizationMode(VKTA_CarController* vehicle, bool state);

    /// Tints what the tyres throw up on every ground. The index and the colour's alpha are ignored.
    static void SetSmokeColor(VKTA_CarController* vehicle, int indexOfGroundMaterial, Color color);
    /// Turns the low beam on, too.
    static void SetHeadlightsColor(VKTA_CarController* vehicle, Color color);
    /// The old models stay behind as inactive children. With `applyRadius` the tyres take the template's
    /// size.
    static void ChangeWheels(VKTA_CarController* vehicle, const Template& wheel, bool applyRadius);

    static void SetFrontCambers(VKTA_CarController* vehicle, float camberAngle);
    static void SetRearCambers(VKTA_CarController* vehicle, float camberAngle);
    /// Where the car rests, from 0, on its bump stops, to 1, at full height.
    static void SetFrontSuspensionsTargetPos(VKTA_CarController* vehicle, float targetPosition);
    static void SetRearSuspensionsTargetPos(VKTA_CarController* vehicle, float targetPosition);
    static void SetAllSuspensionsTargetPos(VKTA_CarController* vehicle, float targetPosition);
    static void SetFrontSuspensionsDistances(VKTA_CarController* vehicle, float distance);
    static void SetRearSuspensionsDistances(VKTA_CarController* vehicle, float distance);
    static void SetFrontSuspensionsSpringForce(VKTA_CarController* vehicle, float targetValue);
    static void SetRearSuspensionsSpringForce(VKTA_CarController* vehicle, float targetValue);
    static void SetFrontSuspensionsSpringDamper(VKTA_CarController* vehicle, float targetValue);
    static void SetRearSuspensionsSpringDamper(VKTA_CarController* vehicle, float targetValue);

    static void Repair(VKTA_CarController* vehicle);

    /// The wheel models and the target positions are not saved.
    static void SaveStats(VKTA_CarController* vehicle);
    static void LoadStats(VKTA_CarController* vehicle);
    /// Takes the stance of `defaultCar`, which may be a template's specimen, and white colours, and saves
    /// them.
    static void ResetStats(VKTA_CarController* vehicle, const VKTA_CarController* defaultCar);
};

}  // namespace driftline
