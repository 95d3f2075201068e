#pragma once

#include "vehicle/settings.h"

namespace driftline {

struct RecordedClip;

/// What the rest of the game asks of the cars, in one place.
class VKTA {
public:
    /// Null for an empty template. While the scene manager has `registerLastVehicleAsPlayer` set, the new car
    /// becomes the player's whether or not that is asked for.
    static VKTA_CarController* SpawnVKT(const Template& vehiclePrefab, Vec3 position, Quat rotation,
                                        bool registerAsPlayerVehicle, bool isControllable,
                                        bool isEngineRunning);

    static void RegisterPlayerVehicle(VKTA_CarController& vehicle);
    static void RegisterPlayerVehicle(VKTA_CarController& vehicle, bool isControllable);
    static void RegisterPlayerVehicle(VKTA_CarController& vehicle, bool isControllable, bool engineState);
    static void DeRegisterPlayerVehicle();

    static void SetControl(VKTA_CarController& vehicle, bool isControllable);
    static void SetEngine(VKTA_CarController& vehicle, bool engineState);
    static void SetAutomaticGear(VKTA_CarController& vehicle, bool state);
    static void SetBehavior(int behaviorIndex);
    static void SetMobileController(VKTA_Settings::MobileController mobileController);

    static void ChangeCamera();
    static void Transport(Vec3 position, Quat rotation);
    static void Transport(VKTA_CarController* vehicle, Vec3 position, Quat rotation);

    static void CleanSkidmarks();
    /// Only those on that ground.
    static void CleanSkidmarks(int index);

    /// These do nothing for a car without a recorder.
    static void StartStopRecord(VKTA_CarController& vehicle);
    static void StartStopReplay(VKTA_CarController& vehicle);
    static void StartStopReplay(VKTA_CarController& vehicle, const RecordedClip& recordedClip);
    static void StopRecordReplay(VKTA_CarController& vehicle);

    static void Repair(VKTA_CarController& carController);
    /// The player's car, if there is one.
    static void Repair();
};

}  // namespace driftline
