/*
 * Builds the templates for a car's tyre dust, skid marks, sparks and exhaust. Calling a template
 * function makes no objects: it pairs a name with a lambda that adds components to the object it
 * is given later. AddPuffs and AddSparks set the looks that smoke and sparks share, and the
 * templates then overwrite what differs, so the shared call has to come first. Dust and skid marks
 * also depend on the ground, whose look is copied into the lambda.
 */
#include "content/cars/particle_effects.h"

#include "content/kit/materials.h"
#include "content/kit/palette.h"
#include "engine/render/lens_flare.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_emitter.h"
#include "vehicle/effects/exhaust.h"
#include "vehicle/effects/skidmarks.h"

namespace driftline {
namespace {

constexpr float effectsVisibleTo = 120.0f;
constexpr int skidMarkSections = 2048;

struct GroundLook {
    Color dust;
    float dustSeconds;
    float dustLift;  ///< m/s²
    Color marks;
};

/// In the order of Ground.
constexpr GroundLook groundLooks[] = {
    {.dust = palette::white.WithAlpha(0.42f),
     .dustSeconds = 1.5f,
     .dustLift = 0.7f,
     .marks = Color::Hex(0x0B0C0F)},
    {.dust = Color::Hex(0x8A8F55, 0.4f),
     .dustSeconds = 0.7f,
     .dustLift = 0.0f,
     .marks = Color::Hex(0x3D3520)},
    {.dust = palette::sand.WithAlpha(0.5f),
     .dustSeconds = 1.2f,
     .dustLift = 0.3f,
     .marks = Color::Hex(0x8A6F3E)},
};

ParticleEmitter& AddPuffs(SceneObject& object, Color color) {
    auto& puffs = object.Add<ParticleEmitter>();
    puffs.material = SmokeMaterial();
    puffs.visibleTo = effectsVisibleTo;
    puffs.startColor = color;
    puffs.maxParticles = 60;
    puffs.growth = 3.5f;
    puffs.fadeIn = 0.08f;
    puffs.drag = 1.0f;
    return puffs;
}

ParticleEmitter& AddSparks(SceneObject& object, float speed, float seconds) {
    auto& sparks = object.Add<ParticleEmitter>();
    sparks.material = SparkMaterial();
    sparks.visibleTo = effectsVisibleTo;
    sparks.startColor = Color::Hex(0xFFB347);
    sparks.startSpeed = speed;
    sparks.startLifetime = seconds;
    sparks.startSize = 0.05f;
    sparks.variation = 0.6f;
    sparks.spreadAngle = 180.0f;
    sparks.acceleration = {0.0f, -9.81f, 0.0f};
    sparks.stretch = 0.05f;
    sparks.maxParticles = 80;
    return sparks;
}

/// A play ends by itself, so that no lost end of a contact leaves sparks flying.
void PlayInBursts(ParticleEmitter& sparks, int count, float seconds) {
    sparks.playOnEnable = false;
    sparks.looping = false;
    sparks.burst = count;
    sparks.duration = seconds;
}

// The glow sits 0.3 ahead of the flame's origin along +z, the way the pipe blows. Light and flare
// start at zero, so a flame that has not fired lights nothing.
void AddFlameGlow(SceneObject& flame) {
    SceneObject& glow = flame.AddChild("Flame Light", {0.0f, 0.0f, 0.3f});
    auto& light = glow.Add<Light>();
    light.intensity = 0.0f;
    light.intensityScale = 0.4f;
    light.range = 2.5f;
    auto& flare = glow.Add<LensFlare>();
    flare.brightness = 0.0f;
    flare.size = 0.6f;
}

}  // namespace

// The ground's value serves as an array index without a bounds check, so a new Ground needs its
// row in groundLooks at the matching place.
Template TyreDustTemplate(Ground ground) {
    const GroundLook look = groundLooks[static_cast<int>(ground)];
    const auto build = [look](SceneObject& root) {
        ParticleEmitter& dust = AddPuffs(root, look.dust);
        dust.emitting = false;
        // The longest-lived dust, at 1.5 s, keeps about 34 * 1.5 = 51 puffs in the air, which fits
        // the 60 that AddPuffs allows. A higher rate or a longer life needs a higher maxParticles
        // too.
        dust.emissionRate = 34.0f;
        dust.startLifetime = look.dustSeconds;
        dust.startSize = 0.75f;
        dust.spreadAngle = 180.0f;
        dust.acceleration = Vec3::up * look.dustLift;
    };
    return {"Tyre Dust", build};
}

Template SkidMarksTemplate(Ground ground) {
    const auto build = [color = groundLooks[static_cast<int>(ground)].marks](SceneObject& root) {
        AddMesh(root, nullptr, SkidMaterial(color)).castsShadows = false;
        root.Add<VKTA_Skidmarks>().maxMarks = skidMarkSections;
    };
    return {"Skid Marks", build};
}

Template ImpactSparksTemplate() {
    return {"Impact Sparks", [](SceneObject& root) { PlayInBursts(AddSparks(root, 6.5f, 0.55f), 40, 0.2f); }};
}

Template ScrapeSparksTemplate() {
    return {"Scrape Sparks", [](SceneObject& root) { PlayInBursts(AddSparks(root, 4.5f, 0.25f), 12, 0.6f); }};
}

// Skips PlayInBursts and sets a steady rate instead: 70 sparks a second that live 0.35 s make
// about 25 at once, under the cap of 80.
Template RimSparksTemplate() {
    return {"Rim Sparks", [](SceneObject& root) { AddSparks(root, 3.5f, 0.35f).emissionRate = 70.0f; }};
}

Template ExhaustTemplate() {
    const auto build = [](SceneObject& root) {
        ParticleEmitter& smoke = AddPuffs(root, Color::Hex(0xC9CDD4, 0.16f));
        smoke.sizeScale = 0.1f;
        smoke.startLifetime = 0.9f;
        smoke.acceleration = Vec3::up * 0.4f;

        SceneObject& flame = root.AddChild("Flame");
        AddFlameGlow(flame);
        auto& exhaust = root.Add<VKTA_Exhaust>();
        exhaust.flame = AddExhaustFlame(flame);
        // AddExhaustFlame does not set emitting, so a pipe that is to start without a flame has to
        // say so here.
        exhaust.flame->emitting = false;
        exhaust.flameOnCutOff = true;
        exhaust.flameColor = palette::accent;
        exhaust.boostFlameColor = Color::Hex(0x4D8DFF);
        exhaust.minSpeed = 0.5f;
        exhaust.maxSpeed = 2.0f;
    };
    return {"Exhaust", build};
}

// At a speed of 5 for 0.13 s a particle gets about 0.65 from the pipe before it dies, and 140 a
// second keep some 18 alive. They follow the object, so that the flame stays on a moving car.
ParticleEmitter& AddExhaustFlame(SceneObject& object) {
    auto& flame = object.Add<ParticleEmitter>();
    flame.material = FlameMaterial();
    flame.visibleTo = effectsVisibleTo;
    flame.startColor = palette::accent;
    flame.followsObject = true;
    flame.emissionRate = 140.0f;
    flame.maxParticles = 40;
    flame.startLifetime = 0.13f;
    flame.startSpeed = 5.0f;
    flame.startSize = 0.26f;
    flame.growth = 0.4f;
    flame.spreadAngle = 5.0f;
    return flame;
}

}  // namespace driftline
