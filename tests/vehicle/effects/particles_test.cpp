/*
 * Checks the smoke, sparks, skid marks and exhaust flames that driving and collisions set off.
 * Effects are judged by living particles or by the emitting flag, and the two differ: particles
 * outlive the moment their emitter stops. Some tests drive the car to a speed, others call
 * OnCollision or write the car's state by hand to hit a threshold exactly. Where a test loops over
 * variants it calls Start in each pass, so nothing is carried over from the last one.
 */
#include "vehicle/effects/particles.h"

#include "engine/audio/audio_source.h"
#include "engine/render/light.h"
#include "engine/render/particle_emitter.h"
#include "support/car_test.h"
#include "vehicle/drivetrain/engine.h"
#include "vehicle/effects/exhaust.h"
#include "vehicle/effects/skidmarks.h"
#include "vehicle/effects/skidmarks_manager.h"

namespace driftline {
namespace {

class CarParticles : public CarTest {
protected:
    VKTA_Particles& Particles() const { return *car->Particles(); }
    VKTA_Exhaust& Exhaust() const { return *car->GetInChildren<VKTA_Exhaust>(); }

    static int Showing(const VKTA_Particles::Emitters& emitters) {
        return std::ranges::count_if(emitters,
                                     [](const ParticleEmitter* e) { return e->ParticleCount() > 0; });
    }
};

TEST_F(CarParticles, ASlideSmokesMarksAndSquealsInTheWayOfItsGround) {
    for (const Ground surface : {Ground::Asphalt, Ground::Grass, Ground::Sand}) {
        // The surface's number doubles as the index into the dust emitters and the skid marks, so
        // both must keep the order of Ground.
        const int index = static_cast<int>(surface);
        SCOPED_TRACE(index);
        Start({.preset = presets::drift, .ground = surface});
        const auto& dust = Particles().wheelParticles.back().allWheelParticles;
        EXPECT_EQ(Showing(dust), 0);

        AccelerateTo(50);
        Hold(Key::D);
        HoldFor(Key::Space, 1.0f);
        EXPECT_EQ(Showing(dust), 1);
        EXPECT_GT(dust[index]->ParticleCount(), 5);
        EXPECT_TRUE(RearRight().skidAudioSource->IsPlaying());
        EXPECT_GT(RearRight().skidAudioSource->volume, 0.1f);
        const auto& marks = VKTA_SkidmarksManager::Instance().skidmarks;
        EXPECT_GT(marks[index]->mesh->TriangleCount(), 40);
        // The next surface's marks, wrapping from 2 to 0, must stay empty, which shows that the
        // slide was drawn on its own ground alone.
        EXPECT_EQ(marks[(index + 1) % 3]->mesh->TriangleCount(), 0);
    }
}

TEST_F(CarParticles, HardHitsShareAPoolOfFiveAndSoftOnesThrowNothing) {
    Start();
    const ContactPoint point{.point = {1, 1, 2}};
    const auto hit = [&](float speed) {
        // The impulse stays at 9000 throughout, so it is the speed that decides: 4.9 throws
        // nothing and 10 does.
        Particles().OnCollision(
            {.contacts = {&point, 1}, .impulse = {0, 0, 9000}, .relativeVelocity = {0, 0, speed}});
        RunFrames();
    };
    hit(4.9f);
    EXPECT_EQ(Showing(Particles().contactSparkeList), 0);
    // The hits come one frame apart, so the first five still show particles when the sixth arrives
    // and finds no free emitter.
    for (int i = 0; i < 6; ++i) {
        hit(10);
    }
    EXPECT_EQ(Showing(Particles().contactSparkeList), 5);

    RunSeconds(2.0f);
    // After two seconds the sparks have died, and the first emitter must be reused and moved to
    // the new contact point.
    hit(10);
    EXPECT_EQ(Showing(Particles().contactSparkeList), 1);
    EXPECT_TRUE(IsNear(Particles().contactSparkeList.front()->Object().Position(), point.point, 0.01f));
}

TEST_F(CarParticles, ScrapingAWallSparksUnlessItsLayerIsFilteredOut) {
    for (const bool filtered : {false, true}) {
        Start();
        Particles().collisionFilter = filtered ? LayerMask::none : LayerMask::all;
        AccelerateTo(40);
        // The wall is placed after the run-up, beside wherever the car has got to, and is long
        // enough to be scraped along.
        AddBoxCollider(SceneObject::Create("Wall", {Position() + Vec3{2.5f, 0, 0}}), {1, 4, 400});
        Hold(Key::D);
        // RunUntil returns false when time runs out, so the filtered pass waits the full two
        // seconds to show that no spark appears.
        EXPECT_EQ(RunUntil([&] { return Showing(Particles().scratchSparkeList) > 0; }, 2.0f), !filtered);
    }
}

TEST_F(CarParticles, AFlatTyreSparksOnlyOnceItTurnsFast) {
    Start();
    FrontLeft().Deflate();
    AccelerateTo(15);
    EXPECT_EQ(Showing(Particles().wheelSparkleList), 0);
    AccelerateTo(35);
    EXPECT_EQ(Showing(Particles().wheelSparkleList), 1);
}

TEST_F(CarParticles, TheExhaustSmokesAtLowSpeedAndBurnsBlueUnderNitrous) {
    Start();
    EXPECT_TRUE(Exhaust().particle->emitting);
    EXPECT_EQ(Exhaust().particle->emissionRate, Exhaust().minEmission);
    AccelerateTo(18);
    EXPECT_GT(Exhaust().particle->emissionRate, 2.0f * Exhaust().minEmission);
    AccelerateTo(22);
    EXPECT_FALSE(Exhaust().particle->emitting);
    EXPECT_FALSE(Exhaust().flame->emitting);

    // W is still held from AccelerateTo, as the nitrous needs throttle to burn.
    Hold(Key::F);
    RunSeconds(0.5f);
    EXPECT_GT(Exhaust().flame->ParticleCount(), 0);
    EXPECT_EQ(Exhaust().flameLight->color, Exhaust().boostFlameColor);
    EXPECT_GT(Exhaust().flameLight->intensity, 0.0f);

    car->KillEngine();
    RunFrames(2);
    EXPECT_FALSE(Exhaust().flame->emitting);
    EXPECT_EQ(Exhaust().flameLight->intensity, 0.0f);
}

TEST_F(CarParticles, LiftingOffAtHighRevsPopsForHalfASecondUntilTheThrottleArmsItAgain) {
    Start();
    // With the car switched off, it does not overwrite the revs and throttle set by hand, while
    // the exhaust goes on reading them.
    car->SetEnabled(false);
    car->engineRPM = 5200.0f;
    const auto burnsAfter = [&](float throttle, float seconds) {
        car->throttleInput_V = throttle;
        RunSeconds(seconds);
        return Exhaust().flame->emitting;
    };
    // The calls build on each other. The flame burns at 0.4 seconds and is out at 0.6; a moment of
    // throttle arms it again, and the next lift lights it. At 4900 rpm it goes out early, after
    // just 0.2 seconds, because the revs are too low.
    EXPECT_TRUE(burnsAfter(0.0f, 0.4f));
    EXPECT_FALSE(burnsAfter(0.0f, 0.2f));
    EXPECT_FALSE(burnsAfter(1.0f, 0.1f));
    EXPECT_TRUE(burnsAfter(0.0f, 0.1f));
    car->engineRPM = 4900.0f;
    EXPECT_FALSE(burnsAfter(0.0f, 0.1f));
}

}  // namespace
}  // namespace driftline
