/*
 * Boils down what a car shows and sounds like to single values that a script can compare. The car
 * readers work on the player's vehicle and go through its lamps, sounds and wheels, while the skid
 * marks are counted over the whole scene.
 */
#include "autoplay/probes/areas.h"
#include "engine/render/particle_emitter.h"
#include "engine/scene/find.h"
#include "vehicle/car_controller.h"
#include "vehicle/drivetrain/wheel_collider.h"
#include "vehicle/effects/audio.h"
#include "vehicle/effects/light.h"
#include "vehicle/effects/skidmarks.h"
#include "vehicle/scene_manager.h"

namespace driftline {
namespace {

using Car = VKTA_CarController;

std::string LitLamps(const Car& car) {
    constexpr float litFrom = 0.9f;
    std::string names;
    for (const VKTA_Light* lamp : car.GetAllInChildren<VKTA_Light>()) {
        const std::string& name = lamp->Object().Name();
        // Measured against the lamp's own full intensity: a lamp of 2 counts as lit above 1.8. One
        // with an intensity of 0 and a dark source does not count.
        if (lamp->lightSource->intensity > litFrom * lamp->intensity &&
            names.find(name) == std::string::npos) {
            names += (names.empty() ? "" : ", ") + name;
        }
    }
    return names;
}

float EnginePitch(const Car& car) {
    const VKTA_Audio* audio = car.Audio();
    // Only the first engine sound is read. A pitch of 0 means that there is none to read.
    const bool sounds =
        audio != nullptr && !audio->engineSounds.empty() && audio->engineSounds.front().audioSourceOn;
    return sounds ? audio->engineSounds.front().audioSourceOn->pitch : 0.0f;
}

float Squeal(const Car& car) {
    float loudest = 0.0f;
    for (const VKTA_WheelCollider* wheel : car.AllWheelColliders()) {
        // The loudest wheel counts, not the sum, so the value does not grow with the number of
        // wheels. It is 0 when all are silent.
        loudest = std::max(loudest, wheel->skidAudioSource->volume);
    }
    return loudest;
}

int TyreSmoke(const Car& car) {
    int puffs = 0;
    for (const VKTA_WheelCollider* wheel : car.AllWheelColliders()) {
        for (const ParticleEmitter* emitter : wheel->GetAllInChildren<ParticleEmitter>()) {
            puffs += emitter->ParticleCount();
        }
    }
    return puffs;
}

int SkidMarkQuads() {
    int quads = 0;
    for (const VKTA_Skidmarks* marks : FindComponents<VKTA_Skidmarks>()) {
        // Two triangles make a quad, so 12 triangles count as 6.
        quads += marks->mesh->TriangleCount() / 2;
    }
    return quads;
}

}  // namespace

void AddEffectProbes(ProbeTable& table) {
    constexpr auto playerCar = VKTA_SceneManager::PlayerVehicle;
    table.AddFor(playerCar, "car.lamps", LitLamps);
    table.AddFor(playerCar, "car.enginePitch", EnginePitch);
    table.AddFor(playerCar, "car.squeal", Squeal);
    table.AddFor(playerCar, "car.smoke", TyreSmoke);
    // Needs no car, so it can be read in a scene without a player vehicle.
    table.Add("skidMarks", SkidMarkQuads);
}

}  // namespace driftline
