/*
 * Samples the car once per physics step into three parallel lists, and replays a clip through two
 * coroutines, one feeding inputs and one setting velocities. `mode` ties these together: the
 * physics step samples or renews the override according to it, and both coroutines continue only
 * while it is Play. Input events toggle recording and replay. A finished recording is copied into
 * the shared list of records and also becomes the current clip. Whatever ends a replay must lift
 * the override again, or the player stays without control.
 */
#include "vehicle_control/drivers/recorder.h"

#include "engine/core/log.h"
#include "vehicle/car_controller.h"
#include "vehicle/drivetrain/gearbox.h"
#include "vehicle/effects/lights.h"
#include "vehicle/input.h"
#include "vehicle/other_addons.h"
#include "vehicle_control/input/input_manager.h"

namespace driftline {
namespace {

VehicleInput SampleOf(const VKTA_CarController& car) {
    return {.throttleInput = car.throttleInput_V,
            .brakeInput = car.brakeInput_V,
            .steerInput = car.steerInput_V,
            .handbrakeInput = car.handbrakeInput_V,
            .clutchInput = car.clutchInput_V,
            .nosInput = car.nosInput_V,
            .direction = car.direction,
            .currentGear = car.currentGear,
            .changingGear = car.shiftingNow,
            .lowBeamHeadLightsOn = car.lowBeamLights,
            .highBeamHeadLightsOn = car.highBeamLights,
            .indicatorsLeft = car.indicatorsLeftLights,
            .indicatorsRight = car.indicatorsRightLights,
            .indicatorsAll = car.indicatorsAllLights};
}

// Covers only the six analogue inputs. Direction, gear and light switches reach the car by
// separate steps in `Apply`.
VKTA_Inputs PedalsOf(const VehicleInput& sample) {
    return {.throttleInput = sample.throttleInput,
            .brakeInput = sample.brakeInput,
            .steerInput = sample.steerInput,
            .handbrakeInput = sample.handbrakeInput,
            .clutchInput = sample.clutchInput,
            .nosInput = sample.nosInput};
}

void SetSwitches(VKTA_Lights& lights, const VehicleInput& sample) {
    lights.lowBeamHeadlights = sample.lowBeamHeadLightsOn;
    lights.highBeamHeadlights = sample.highBeamHeadLightsOn;
    lights.indicatorsLeft = sample.indicatorsLeft;
    lights.indicatorsRight = sample.indicatorsRight;
    lights.indicatorsAll = sample.indicatorsAll;
}

}  // namespace

void VKTA_Recorder::Record() {
    if (mode == Mode::Record) {
        mode = Mode::Neutral;
        SaveRecord();
        return;
    }
    // A running replay is not stopped here: its routines find that the mode has left Play when
    // they next resume, and end themselves.
    mode = Mode::Record;
    // `SaveRecord` copied these lists into the clip, so clearing them leaves earlier recordings
    // intact.
    Inputs.clear();
    Transforms.clear();
    Rigidbodies.clear();
}

void VKTA_Recorder::Play() {
    if (!recorded) {
        return;
    }
    if (mode == Mode::Play) {
        Stop();
    } else {
        StartReplay();
    }
}

void VKTA_Recorder::Play(const RecordedClip& _recorded) {
    recorded = _recorded;
    Log::Info("Replaying record {}", recorded->recordName);
    Play();
}

void VKTA_Recorder::Stop() {
    // Routines stopped this way never reach `EndReplay`, so the mode and the override are reset
    // here.
    StopAllRoutines();
    mode = Mode::Neutral;
    Override(false);
}

void VKTA_Recorder::SaveRecord() {
    Log::Info("Record saved!");
    std::vector<RecordedClip>& records = VKTA_Records::Instance().records;
    // The number is the size of the shared list before the clip is added: with two records
    // present, a car named Coupe gives "2_Coupe".
    recorded = {fmt::format("{}_{}", records.size(), Car().Object().Name()), Inputs, Transforms, Rigidbodies};
    records.push_back(*recorded);
}

void VKTA_Recorder::Override(bool overrideState) {
    if (VKTA_Input* input = Car().Inputs()) {
        input->overrideExternalInputs = overrideState;
        input->overrideInternalInputs = overrideState;
    }
    if (VKTA_Gearbox* gearbox = Car().Gearbox()) {
        gearbox->overrideGear = overrideState;
    }
}

void VKTA_Recorder::OnEnable() {
    if (!FindCarOrDisable()) {
        return;
    }
    if (VKTA_OtherAddons* addons = Car().OtherAddonsManager()) {
        addons->_recorder = this;
    }
    VKTA_InputManager::OnRecord.Subscribe(*this, &VKTA_Recorder::Record);
    // The lambda selects the overload without a clip; a plain member pointer would have to choose
    // between two.
    VKTA_InputManager::OnReplay.Subscribe(*this, [this] { Play(); });
}

void VKTA_Recorder::OnPhysicsStep() {
    if (mode == Mode::Record) {
        TakeSample();
    } else if (mode == Mode::Play) {
        // Renewed on every step, so that an override cleared elsewhere during a replay does not
        // stay cleared.
        Override(true);
    }
}

// Deactivation ends the routines, and nothing else would give the car back to the player.
void VKTA_Recorder::OnDisable() {
    VKTA_InputManager::OnRecord.Unsubscribe(*this);
    VKTA_InputManager::OnReplay.Unsubscribe(*this);
    // Disabling just the component, on an object that stays active, does not stop the replay here.
    if (mode == Mode::Play && !Object().IsActive()) {
        Stop();
    }
}

// Each list grows by one entry per call, so an index means the same physics step in all three. The
// two replay routines rely on this to stay together.
void VKTA_Recorder::TakeSample() {
    const VKTA_CarController& car = Car();
    Inputs.push_back(SampleOf(car));
    Transforms.push_back({car.Object().Position(), car.Object().Rotation()});
    Rigidbodies.push_back({car.Rigid().velocity, car.Rigid().angularVelocity});
}

void VKTA_Recorder::StartReplay() {
    // Clears routines left from an interrupted replay, which would otherwise see the mode return
    // to Play and run beside the new ones.
    StopAllRoutines();
    mode = Mode::Play;
    Override(true);
    StartRoutine(ReplayInputs());
    // A recording ended before its first physics step has no samples, and `front()` needs at least
    // one.
    if (!recorded->transforms.empty()) {
        const VehicleTransform& start = recorded->transforms.front();
        Car().Object().SetWorldPose({start.position, start.rotation});
    }
    StartRoutine(ReplayVelocities());
}

Routine VKTA_Recorder::ReplayInputs() {
    for (int i = 0; mode == Mode::Play && i < Count(recorded->inputs); ++i) {
        Apply(recorded->inputs[i]);
        co_await NextPhysicsStep{};
    }
    // Both routines finish here. The second call finds the mode already changed and merely repeats
    // the release.
    EndReplay();
}

Routine VKTA_Recorder::ReplayVelocities() {
    for (int i = 0; mode == Mode::Play && i < Count(recorded->rigids); ++i) {
        Car().Rigid().velocity = recorded->rigids[i].velocity;
        Car().Rigid().angularVelocity = recorded->rigids[i].angularVelocity;
        co_await NextPhysicsStep{};
    }
    EndReplay();
}

void VKTA_Recorder::Apply(const VehicleInput& sample) {
    VKTA_CarController& car = Car();
    Override(true);
    if (VKTA_Input* input = car.Inputs()) {
        input->OverrideInputs(PedalsOf(sample));
    }
    if (VKTA_Gearbox* gearbox = car.Gearbox()) {
        // Any direction other than 1 makes the second argument true, so -1 does.
        gearbox->OverrideGear(sample.currentGear, sample.direction != 1);
    }
    car.direction = sample.direction;
    car.currentGear = sample.currentGear;
    car.shiftingNow = sample.changingGear;
    if (VKTA_Lights* lights = car.Lights()) {
        SetSwitches(*lights, sample);
    }
}

// A recording that has interrupted the replay goes on.
void VKTA_Recorder::EndReplay() {
    if (mode == Mode::Play) {
        mode = Mode::Neutral;
    }
    Override(false);
}

}  // namespace driftline
