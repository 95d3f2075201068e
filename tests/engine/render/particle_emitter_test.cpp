/*
 * Counts an emitter's particles over game time and checks how long it plays and where its
 * particles go. The fixture sets variation to zero, so counts, lifetimes and distances can be
 * compared with plain sums.
 */
#include "engine/render/particle_emitter.h"

#include "support/world_test.h"

namespace driftline {
namespace {

class ParticleEmitterTest : public WorldTest {
protected:
    ParticleEmitterTest() { emitter->variation = 0; }

    Ref<ParticleEmitter> emitter = SceneObject::Create("Smoke").Add<ParticleEmitter>();
};

TEST_F(ParticleEmitterTest, EmitsAtItsRateOnTheGamesClock) {
    emitter->emissionRate = 25;
    emitter->startLifetime = 2;
    RunSeconds(1);
    // No particle has died after 1 s of a 2 s life, so the count is the rate times the time.
    EXPECT_NEAR(emitter->ParticleCount(), 25, 1);

    Time::SetScale(0);
    RunSeconds(5);
    EXPECT_NEAR(emitter->ParticleCount(), 25, 1);

    Time::SetScale(1);
    emitter->emissionRate = infinity;
    RunFrames();
    EXPECT_EQ(emitter->ParticleCount(), emitter->maxParticles);

    emitter->emitting = false;
    RunSeconds(2.1f);
    EXPECT_EQ(emitter->ParticleCount(), 0);
    EXPECT_TRUE(emitter->IsPlaying());
}

TEST_F(ParticleEmitterTest, ABurstPlaysUntilItsLastParticleDiesAndCanPlayAgain) {
    emitter->looping = false;
    emitter->duration = 0.1f;
    emitter->emissionRate = 0;
    emitter->burst = 12;
    for (int play = 0; play < 2; ++play) {
        emitter->Play();
        RunSeconds(0.9f);
        // The 0.1 s of emission are long over here; the living particles alone keep it playing.
        EXPECT_EQ(emitter->ParticleCount(), 12);
        EXPECT_TRUE(emitter->IsPlaying());
        RunSeconds(0.2f);
        EXPECT_FALSE(emitter->IsPlaying());
    }
    emitter->destroysObjectWhenDone = true;
    RunFrames();
    EXPECT_EQ(emitter.Get(), nullptr);
}

TEST_F(ParticleEmitterTest, ParticlesFlyForwardAndStayBehindUnlessTheyFollow) {
    emitter->Stop();
    emitter->spreadAngle = 0;
    emitter->startSpeed = 4;
    for (const bool follows : {false, true}) {
        emitter->Clear();
        emitter->followsObject = follows;
        emitter->Object().SetWorldPose({Vec3::zero, Quat::Yaw(90)});
        emitter->Emit(1);
        emitter->Object().SetPosition({0, 7, 0});
        RunSeconds(0.5f);
        // 4 m/s for 0.5 s is 2 m along +x, where a yaw of 90 degrees points. Only a following
        // particle takes on the 7 m lift made after its emission.
        EXPECT_TRUE(IsNear(emitter->WorldBounds().center, {2, follows ? 7.0f : 0.0f, 0}, 0.1f));
    }
}

}  // namespace
}  // namespace driftline
