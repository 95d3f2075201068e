/*
 * Gives a car its engine sounds, lamps and exhaust smoke. The engine's voice is a stack of
 * overlapping layers whose rev ranges scale with the engine's top speed. Lamps come from templates
 * placed at the model's positions, and each is tied to the lens with the same index, so the lenses
 * must already be built in the order of the model's lamps.
 */
#include "content/cars/fittings.h"
#include "content/cars/lamps.h"
#include "engine/render/mesh_renderer.h"
#include "vehicle/effects/audio.h"
#include "vehicle/effects/exhaust.h"
#include "vehicle/effects/light.h"
#include "vehicle/effects/lights.h"
#include "vehicle/effects/particles.h"
#include "vehicle/settings.h"

namespace driftline {
namespace {

constexpr float pitchAtNoRevs = 0.22f;
constexpr float pitchAtTopRevs = 2.0f;
constexpr float lampStandOff = 0.06f;  ///< Keeps the lens from hiding its own flare.

/// The revs are shares of the engine's top speed. Each layer is loudest where the one before it is half gone.
struct EngineLayer {
    sounds::RevRange range;
    float from;
    float loudestAt;
    float volume;
};

constexpr EngineLayer engineLayers[] = {{sounds::RevRange::Idle, 0.0f, 0.17f, 0.55f},
                                        {sounds::RevRange::Low, 0.1f, 0.36f, 0.65f},
                                        {sounds::RevRange::Medium, 0.33f, 0.66f, 0.75f},
                                        {sounds::RevRange::High, 0.62f, 1.0f, 0.85f}};

// For a maxRpm of 7000 the Medium layer gets 0.33 * 7000 = 2310 as its minimum and 0.66 * 7000 =
// 4620 as its maximum. High starts at 4340, so the two overlap. The clips for on and off load
// share one range.
VKTA_Audio::EngineSound LayerOf(const EngineDesign& engine, const EngineLayer& layer) {
    VKTA_Audio::EngineSound sound;
    sound.audioClipOn = sounds::Engine(engine.sound, layer.range, sounds::EngineLoad::On);
    sound.audioClipOff = sounds::Engine(engine.sound, layer.range, sounds::EngineLoad::Off);
    sound.minPitch = pitchAtNoRevs;
    sound.maxPitch = pitchAtTopRevs;
    sound.minRPM = layer.from * engine.maxRpm;
    sound.maxRPM = layer.loudestAt * engine.maxRpm;
    sound.maxVolume = layer.volume;
    return sound;
}

void FitLamp(SceneObject& mount, const LampModel& model, MeshRenderer& lens) {
    SceneObject& object = LampTemplate(model.kind).Place({.parent = &mount});
    const Vec3 outward = model.facesForward ? Vec3::forward : Vec3::back;
    // The offset follows the facing: a lamp at z = 2 moves to 2.06 when it faces forward, and one
    // at z = -2 to -2.06 when it faces back.
    object.SetLocalPose({model.position + outward * lampStandOff, Quat::Look(outward)});
    object.Get<Light>()->color = model.glow;

    // The lens must be made for the same kind as the lamp, because LensMaterial derives its
    // strength from that kind's intensity.
    lens.material = LensMaterial(model.kind);
    auto& lamp = *object.Get<VKTA_Light>();
    lamp.emissiveRenderer = lens;
    lamp.emissiveColor = model.glow;
}

}  // namespace

void FitSound(CarAssembly& assembly) {
    auto& audio = assembly.AddStage<VKTA_Audio>("VKTA_Audio");
    audio.SetAuthoringDefaults();
    // Leaves only the layers from the table, whatever the defaults put in the list.
    audio.engineSounds.clear();
    for (const EngineLayer& layer : engineLayers) {
        audio.engineSounds.push_back(LayerOf(assembly.design.engine, layer));
    }
    // The chase camera hears these from six metres or so.
    audio.gearboxSound.minDistance = 3.0f;
    audio.gearboxSound.maxDistance = 25.0f;
    audio.blowSound.minDistance = 6.0f;
    audio.blowSound.maxDistance = 40.0f;
    audio.blowSound.maxVolume = 0.35f;
    audio.windSound.maxVolume = 0.4f;
}

void FitLamps(CarAssembly& assembly) {
    SceneObject& mount = assembly.body.AddChild("VKTA_Lights");
    mount.Add<VKTA_Lights>();
    for (int i = 0; i < Count(assembly.model.lamps); ++i) {
        FitLamp(mount, assembly.model.lamps[i], *assembly.lenses[i]);
    }
}

void FitParticles(CarAssembly& assembly) {
    assembly.AddStage<VKTA_Particles>("VKTA_Particles").SetAuthoringDefaults();
    SceneObject& pipes = assembly.addons.AddChild("VKTA_Exhausts");
    pipes.Add<VKTA_Exhausts>();
    for (const Vec3 position : assembly.model.exhausts) {
        // An outlet in the front half is a chimney.
        const bool isChimney = position.z > 0.0f;
        // A chimney blows straight up and other outlets blow backwards. An outlet at exactly z = 0
        // counts as a tailpipe.
        const Quat blowing = isChimney ? Quat::Euler(-90.0f, 0.0f, 0.0f) : Quat::Yaw(180.0f);
        VKTA_Settings::Instance().exhaustGas.Place({.parent = &pipes}).SetLocalPose({position, blowing});
    }
}

}  // namespace driftline
