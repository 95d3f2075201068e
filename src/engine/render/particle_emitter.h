#pragma once

#include <optional>

#include "engine/core/random.h"
#include "engine/render/drawable.h"
#include "engine/render/material.h"

namespace driftline {

struct Particle {
    Vec3 position{};
    Vec3 velocity{};
    Color color{};
    float size = 0.0f;
    float roll = 0.0f;  ///< Radians.
    float age = 0.0f;
    float lifetime = 0.0f;
    bool isSpare = false;  ///< Every other one: thinned smoke leaves it out.
};

/// Throws particles along its object's forward axis, on the game's clock and with or without a window. They
/// are born while it is playing and `emitting` is on. Disabling it clears them.
class ParticleEmitter : public Drawable {
public:
    MaterialPtr material;  ///< A matte one takes the scene's light; an unlit one glows.

    bool playOnEnable = true;
    bool looping = true;
    float duration = 1.0f;  ///< Seconds that one play emits for, when it does not loop.
    bool destroysObjectWhenDone = false;

    bool emitting = true;
    float emissionRate = 10.0f;  ///< Particles a second.
    int burst = 0;               ///< Particles at the start of each play.
    int maxParticles = 200;

    float startLifetime = 1.0f;
    float startSpeed = 1.0f;
    float startSize = 1.0f;  ///< It is `sizeScale` times this many metres across.
    Color startColor = Color::white;
    float variation = 0.3f;  ///< Lifetime, speed and size each vary by up to this share.
    float sizeScale = 1.0f;

    float spreadAngle = 20.0f;  ///< Degrees from the axis; 180 throws every way.
    float radius = 0.0f;        ///< Of the disc across the axis on which they are born.
    bool bornOnRim = false;
    bool followsObject = false;  ///< Particles move with the object, rather than staying in the world.

    Vec3 acceleration{};   ///< In the world's axes: gravity, or the lift of smoke.
    float drag = 0.0f;     ///< The share of its speed that a particle loses in a second.
    float growth = 1.0f;   ///< Its last size over its first.
    float fadeIn = 0.0f;   ///< The share of its life over which it appears; it fades out over the rest.
    float stretch = 0.0f;  ///< Draws a streak as long as this many seconds of its path.

    /// Starts from the beginning, unless it is still emitting.
    void Play();
    /// The live particles run their course.
    void Stop();
    void Clear() { particles.clear(); }
    /// Whether or not it is playing.
    void Emit(int count);
    /// From Play until it has ended or was stopped, and its last particle has died.
    bool IsPlaying() const { return running || !particles.empty(); }
    int ParticleCount() const { return Count(particles); }
    const std::vector<Particle>& Particles() const { return particles; }

    Bounds WorldBounds() const override;
    void Submit(DrawQueue& queue) override;

private:
    friend class RenderScene;

    void OnEnable() override;
    void OnDisable() override;

    void Advance(float dt);
    void AgeParticles(float dt);
    void EmitDue(float dt);
    void Spawn(Vec3 origin);
    float Varied(float value);
    Vec3 PlaceInWorld(const Particle& particle) const;

    std::vector<Particle> particles;
    RandomSource chance{0};  ///< Its own, so that effects leave the game's sequence alone.
    bool running = false;
    bool burstDue = false;
    bool wasPlayed = false;
    bool nextIsSpare = false;
    float playedFor = 0.0f;
    float owed = 0.0f;  ///< The fraction of a particle that is carried to the next frame.
    std::optional<Vec3> lastOrigin;
    ListLink<ParticleEmitter> emitterLink{this};
};

}  // namespace driftline
