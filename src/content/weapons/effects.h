#pragma once

#include "engine/render/particle_emitter.h"
#include "shooter/weapons/weapon_controller.h"

namespace driftline {

/// One burst of particles, thrown along the object's forward axis.
struct Burst {
    MaterialPtr material;
    Color color = Color::white;
    int count = 1;
    float size = 1.0f;
    float speed = 0.0f;
    float lifetime = 0.5f;
    float spread = 35.0f;
    float growth = 1.0f;
    float fall = 0.0f;  ///< Downward acceleration.
    float drag = 0.0f;
    float stretch = 0.0f;
};

ParticleEmitter& AddBurst(SceneObject& object, const Burst& burst);
void LiveFor(SceneObject& object, float seconds);

fennic::Effects ImpactEffects();
fennic::BulletHoleImpact BulletHoles();
Template MuzzleFlash();
Template SpentShell();
Template Rocket();
Template Explosion();
/// The same with its sound, for what plays none by itself.
Template LoudExplosion();
/// Pieces of that size and colour, which fly apart and are gone after a while.
Template Wreckage(std::string_view name, Vec3 pieceSize, Color color);

}  // namespace driftline
