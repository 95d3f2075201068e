#pragma once

#include <optional>

#include "vehicle/car_part.h"
#include "vehicle_control/drivers/records.h"

namespace driftline {

/// Records a car's driving, step by step, and plays it back on the same car. A replay sets the pose only
/// once; from then on the recorded inputs and velocities carry the car along.
class VKTA_Recorder : public CarPart {
public:
    enum class Mode { Neutral = 0, Play = 1, Record = 2 };

    std::optional<RecordedClip> recorded;  ///< The clip last saved or played.
    /// The samples of the recording in progress.
    std::vector<VehicleInput> Inputs;
    std::vector<VehicleTransform> Transforms;
    std::vector<VehicleVelocity> Rigidbodies;
    Mode mode = Mode::Neutral;

    /// Starts a recording, or ends and saves the one that is running.
    void Record();
    /// Starts a replay of the current clip, or ends the one that is running.
    void Play();
    void Play(const RecordedClip& _recorded);
    void Stop();
    void SaveRecord();
    /// Takes the pedals, the steering and the gearbox from the player, or gives them back.
    void Override(bool overrideState);

private:
    void OnEnable() override;
    void OnPhysicsStep() override;
    void OnDisable() override;

    void TakeSample();
    void StartReplay();
    Routine ReplayInputs();
    Routine ReplayVelocities();
    void Apply(const VehicleInput& sample);
    void EndReplay();
};

}  // namespace driftline
