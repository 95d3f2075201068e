/*
 * Simulates one emitter's particles and turns them into camera-facing sprites. Each Advance ages
 * the living particles before it spawns new ones, so a newborn is first drawn at its birthplace
 * with age 0. Submit changes no particle, so several cameras can draw the same state. Positions
 * and velocities are in the object's axes when `followsObject` is set and in the world's axes
 * otherwise; spawning, ageing, placing and drawing must all agree on that.
 */
#include "engine/render/particle_emitter.h"

#include <utility>

#include "engine/platform/quality.h"
#include "engine/render/draw_queue.h"
#include "engine/render/render_scene.h"

namespace driftline {

namespace {

/// Metres in one frame. A longer move is a jump, and leaves no trail.
constexpr float longestTrail = 3.0f;
/// A particle fades as its size nears its distance from the camera, so smoke never fills the screen.
constexpr float hiddenWithinSizes = 0.7f;
// With 0.7 and 2, a particle 2 metres across is hidden within 1.4 metres of the camera and
// untouched by this fade from 4 metres on.
constexpr float wholeBeyondSizes = 2.0f;
constexpr float faintest = 0.01f;

// Rises in a straight line until `fadeIn`, then eases down to 0 at the end of life. With a
// `fadeIn` of 0 a share of 0 skips the first branch, so nothing is divided by zero.
float Opacity(float lifeShare, float fadeIn) {
    if (lifeShare < fadeIn) {
        return lifeShare / fadeIn;
    }
    return SmoothStep(1.0f, 0.0f, InverseLerp(fadeIn, 1.0f, lifeShare));
}

}  // namespace

void ParticleEmitter::Play() {
    if (running) {
        return;
    }
    running = true;
    burstDue = true;
    wasPlayed = true;
    playedFor = 0.0f;
    // A Stop and Play between two steps would otherwise draw a trail from where the earlier play
    // left off.
    lastOrigin.reset();
}

void ParticleEmitter::Stop() {
    running = false;
}

void ParticleEmitter::Emit(int count) {
    for (int i = 0; i < count && ParticleCount() < maxParticles; ++i) {
        Spawn(Object().Position());
    }
}

void ParticleEmitter::OnEnable() {
    static RunStatic<std::uint64_t> emittersWoken;
    Drawable::OnEnable();
    RenderScene::Current().emitters.Append(emitterLink);
    // Each enabling takes the next number as its seed, so emitters with equal settings do not
    // throw identical particles.
    chance = RandomSource(++*emittersWoken);
    if (playOnEnable) {
        Play();
    }
}

void ParticleEmitter::OnDisable() {
    Drawable::OnDisable();
    emitterLink.Leave();
    Stop();
    Clear();
}

void ParticleEmitter::Advance(float dt) {
    // While the clock stands still nothing is consumed: a due burst waits for the first step that
    // has a length.
    if (dt <= 0.0f) {
        return;
    }
    AgeParticles(dt);
    if (running && emitting) {
        EmitDue(dt);
    } else {
        // Forgetting the place keeps the first births after a pause from being strewn along the
        // way moved meanwhile.
        lastOrigin.reset();
    }
    // This also drops a burst that fell due while `emitting` was off.
    burstDue = false;
    playedFor += dt;
    if (!looping && playedFor >= duration) {
        running = false;
    }
    // `wasPlayed` protects an emitter that is still waiting for its first Play, which is just as
    // idle as a finished one.
    if (destroysObjectWhenDone && wasPlayed && !IsPlaying()) {
        Object().Destroy();
    }
}

void ParticleEmitter::AgeParticles(float dt) {
    if (particles.empty()) {
        return;
    }
    const Vec3 gain = (followsObject ? Object().DirectionToLocal(acceleration) : acceleration) * dt;
    // The clamp makes strong drag stop a particle rather than reverse it: a drag of 20 over 0.1
    // seconds gives 0, not -1.
    const float kept = Clamp01(1.0f - drag * dt);
    for (Particle& particle : particles) {
        particle.velocity = particle.velocity * kept + gain;
        particle.position += particle.velocity * dt;
        particle.age += dt;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleEmitter::EmitDue(float dt) {
    if (burstDue) {
        Emit(burst);
    }
    const Vec3 origin = Object().Position();
    const Vec3 from = lastOrigin && Distance(*lastOrigin, origin) < longestTrail ? *lastOrigin : origin;
    lastOrigin = origin;
    // At 10 a second and a step of 0.016 seconds, 0.16 is added each time, so a particle is born
    // about every sixth step. The cap keeps a long step from running up a debt beyond
    // `maxParticles`.
    owed = std::min(static_cast<float>(maxParticles), owed + std::max(0.0f, emissionRate) * dt);
    const int due = FloorToInt(owed);
    owed -= static_cast<float>(due);
    for (int i = 1; i <= due && ParticleCount() < maxParticles; ++i) {
        // Births are spread over the path since the last step, so a fast object leaves no clumps:
        // four of them fall at a quarter, half, three quarters and the end.
        Spawn(Lerp(from, origin, static_cast<float>(i) / static_cast<float>(due)));
    }
}

void ParticleEmitter::Spawn(Vec3 origin) {
    const float around = chance.Range(0.0f, 2.0f * pi);
    const Vec3 outward{std::cos(around), std::sin(around), 0.0f};
    // Drawing the cosine evenly, rather than the angle, spreads directions evenly over the cap
    // instead of crowding them at the axis. At 180 degrees it runs from 1 to -1, the whole sphere.
    const float along = Lerp(1.0f, std::cos(spreadAngle * degreesToRadians), chance.Value());
    const Vec3 direction = outward * std::sqrt(1.0f - Square(along)) + Vec3::forward * along;
    // The square root evens out the density over the disc: a draw of 0.25 lands at half the
    // radius, which encloses a quarter of the area.
    const Vec3 offset = outward * (radius * (bornOnRim ? 1.0f : std::sqrt(chance.Value())));
    const Pose frame = followsObject ? Pose{} : Pose{origin, Object().Rotation()};
    // The initialisers run in this order and several draw from `chance`, so reordering them
    // changes every later particle.
    particles.push_back({
        .position = frame.ToWorld(offset),
        .velocity = frame.rotation * direction * Varied(startSpeed),
        .color = startColor,
        .size = Varied(startSize * sizeScale),
        .roll = chance.Range(0.0f, 2.0f * pi),
        .lifetime = Varied(startLifetime),
        .isSpare = std::exchange(nextIsSpare, !nextIsSpare),
    });
}

float ParticleEmitter::Varied(float value) {
    return value * (1.0f + variation * chance.Range(-1.0f, 1.0f));
}

Vec3 ParticleEmitter::PlaceInWorld(const Particle& particle) const {
    return followsObject ? Object().WorldPose().ToWorld(particle.position) : particle.position;
}

Bounds ParticleEmitter::WorldBounds() const {
    // Starting from a particle, not the object, keeps the box from stretching to an emitter that
    // has moved away from its smoke.
    Bounds bounds{particles.empty() ? Object().Position() : PlaceInWorld(particles.front())};
    for (const Particle& particle : particles) {
        bounds.Include(
            Bounds{PlaceInWorld(particle), Vec3::one * (particle.size * std::max(growth, 1.0f) * 0.5f)});
    }
    return bounds;
}

void ParticleEmitter::Submit(DrawQueue& queue) {
    if (!material || particles.empty() || queue.IsForShadows()) {
        return;
    }
    const Pose& eye = queue.CurrentView().pose;
    const Quat frame = followsObject ? Object().Rotation() : Quat::identity;
    // Puffs lie many deep, so the lowest quality draws half of a stream, each as dense as two.
    const bool thinned = Quality().Level() == 0 && looping && material->blending == Blending::Alpha;
    for (const Particle& particle : particles) {
        const Vec3 place = PlaceInWorld(particle);
        const float lifeShare = InverseLerp(0.0f, particle.lifetime, particle.age);
        // Growth is fastest at first: at half of its life a particle has made 0.75 of it.
        const float size = particle.size * Lerp(1.0f, growth, 1.0f - Square(1.0f - lifeShare));
        const float nearFade =
            InverseLerp(size * hiddenWithinSizes, size * wholeBeyondSizes, Distance(place, eye.position));
        const float ownAlpha = particle.color.a * Opacity(lifeShare, fadeIn) * nearFade;
        // Two layers of opacity 0.5 cover 0.75 together, which is what the one remaining sprite is
        // given.
        const float alpha = thinned ? 1.0f - Square(1.0f - ownAlpha) : ownAlpha;
        if (ownAlpha < faintest || (thinned && particle.isSpare)) {
            continue;
        }
        const Vec3 path = frame * particle.velocity * stretch;
        const Vec3 toParticle = (place - eye.position).Normalized();
        Vec3 across = Cross(path, toParticle).Normalized();
        // Without a streak, or with one seen end on, there is no sideways direction, so the
        // particle's roll supplies one in the camera's plane.
        if (across == Vec3::zero) {
            across = eye.rotation * Vec3{std::cos(particle.roll), std::sin(particle.roll), 0.0f};
        }
        // The cross product points the same way as the visible part of the path, so the lengths
        // add: a 0.1 metre particle with a 0.5 metre path across the view becomes 0.6 metres long.
        const Vec3 along = Cross(toParticle, across) * size + path;
        queue.AddSprite(place, across * (size * 0.5f), along * 0.5f, particle.color.WithAlpha(alpha));
    }
    queue.EndSprites(*material, WorldBounds());
}

}  // namespace driftline
