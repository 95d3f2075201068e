/*
 * Synthesises the clips of the sound library and checks the samples themselves, without playing
 * them. Loops and OneShots gather the clips, and Peak, Bend and Brightness each boil a clip down
 * to a number. Loops are judged by the join between their end and their start, one-shots by the
 * silence at both ends. Further tests compare engine sounds with each other and a clip with itself
 * after a restart.
 */
#include "content/sounds/interface_sounds.h"
#include "content/sounds/music.h"
#include "content/sounds/shooter_sounds.h"
#include "content/sounds/vehicle_sounds.h"
#include "support/world_test.h"

namespace driftline::sounds {
namespace {

using Clips = std::vector<AudioClipPtr>;

float Peak(const Samples& samples) {
    float peak = 0.0f;
    for (const float sample : samples) {
        // A NaN would slip through std::max unnoticed, so any sample that is not finite makes the
        // peak infinite, and it stays so to the end.
        peak = std::isfinite(sample) ? std::max(peak, std::abs(sample)) : infinity;
    }
    return peak;
}

/// How sharply the wave bends at a sample of a loop. A click is a bend far beyond the usual.
float Bend(const Samples& ring, int i) {
    const int count = Count(ring);
    // The neighbours wrap round, so sample 0 is measured against the last one and sample 1. A
    // straight run of 0, 0.1, 0.2 gives 0; a spike of 0, 0.1, 0 gives 0.2.
    return std::abs(ring[(i + count - 1) % count] - 2.0f * ring[i] + ring[(i + 1) % count]);
}

/// The share of its energy that is in its changes from sample to sample.
float Brightness(const Samples& samples) {
    float changes = 0.0f;
    float energy = 0.0f;
    for (int i = 1; i < Count(samples); ++i) {
        changes += Square(samples[i] - samples[i - 1]);
        energy += Square(samples[i]);
    }
    // Volume cancels out, so loud and quiet clips compare fairly. Samples that flip between 1 and
    // -1 give 4, slow waves nearly 0.
    return changes / energy;
}

Clips Loops() {
    Clips loops = {ReverseWhine(),  Turbo(),       Nitrous(),    Wind(),     BrakeSqueal(), FlatTyre(),
                   SkidOnAsphalt(), SkidOnGrass(), SkidOnSand(), TyreRoll(), MenuMusic(),   DrivingMusic()};
    // Counts up to the last type by number, so one added after Motorbike needs this bound moved.
    for (int type = 0; type <= static_cast<int>(EngineType::Motorbike); ++type) {
        loops.push_back(Engine(static_cast<EngineType>(type), RevRange::Idle, EngineLoad::Off));
        loops.push_back(Engine(static_cast<EngineType>(type), RevRange::High, EngineLoad::On));
    }
    return loops;
}

Clips OneShots() {
    Clips shots = {EngineStart(), Bump(),      Indicator(),  TyreDeflate(), TyreInflate(),
                   Click(),       Hover(),     Refusal(),    LabelSlide(),  CountingPoints(),
                   Coin(),        Purchase(),  ComboLost(),  Reload(),      EmptyMagazine(),
                   Holster(),     Unholster(), MeleeSwing(), HitMarker(),   Explosion(),
                   CrateBreak(),  Jump(),      Landing(),    Dash(),        Hurt(),
                   PickUp(),      PowerUp(),   DoorOpen(),   DoorClose(),   DoorLocked()};
    for (const Clips& takes : {GearShifts(), BlowOffs(), Backfires(), Crashes()}) {
        // One take stands for its whole set.
        shots.push_back(takes.back());
    }
    for (int gun = 0; gun <= static_cast<int>(Gun::Energy); ++gun) {
        shots.push_back(Gunshot(static_cast<Gun>(gun)));
    }
    for (int footing = 0; footing <= static_cast<int>(Footing::Wood); ++footing) {
        shots.push_back(Footsteps(static_cast<Footing>(footing)).front());
    }
    return shots;
}

using SoundLibrary = WorldTest;

TEST_F(SoundLibrary, LoopsAreAudibleAndJoinWithoutAClick) {
    for (const AudioClipPtr& clip : Loops()) {
        SCOPED_TRACE(clip->Name());
        const Samples ring = clip->Synthesise();
        EXPECT_GT(Peak(ring), 0.05f);
        EXPECT_LE(Peak(ring), 1.0f);
        float sharpestNearby = 0.0f;
        // Starting at 2 leaves out the bend at the very last sample, which reaches across the join
        // and would raise the yardstick it is measured by. The 30 ms on either side show what is
        // usual for this sound, as a hissing loop bends sharply everywhere.
        for (int i = 2; i < SampleCount(0.03f); ++i) {
            sharpestNearby = std::max({sharpestNearby, Bend(ring, i), Bend(ring, Count(ring) - i)});
        }
        EXPECT_LE(Bend(ring, 0), 1.2f * sharpestNearby);
    }
}

TEST_F(SoundLibrary, OneShotsAreAudibleAndBeginAndEndInSilence) {
    for (const AudioClipPtr& clip : OneShots()) {
        SCOPED_TRACE(clip->Name());
        const Samples samples = clip->Synthesise();
        EXPECT_GT(Peak(samples), 0.1f);
        EXPECT_LE(Peak(samples), 1.0f);
        // A clip that starts or stops away from zero makes a jump, which is heard as a click.
        EXPECT_NEAR(samples.front(), 0.0f, 0.001f);
        EXPECT_NEAR(samples.back(), 0.0f, 0.001f);
    }
}

TEST_F(SoundLibrary, AnEngineIsBrighterUnderLoadAndAtHighRevs) {
    const auto brightness = [](RevRange range, EngineLoad load) {
        return Brightness(Engine(EngineType::StraightSix, range, load)->Synthesise());
    };
    EXPECT_GT(brightness(RevRange::Low, EngineLoad::On), 1.3f * brightness(RevRange::Low, EngineLoad::Off));
    // Both are under load, so only the revs differ.
    EXPECT_GT(brightness(RevRange::High, EngineLoad::On), 1.3f * brightness(RevRange::Low, EngineLoad::On));
}

TEST_F(SoundLibrary, ASoundIsSharedWithinARunAndTheSameInEveryRun) {
    const AudioClipPtr first = Explosion();
    EXPECT_EQ(Explosion(), first);
    Restart(99);
    // The clip may be a new object after the restart, so its samples are compared instead of the
    // pointer, and they must match exactly.
    EXPECT_EQ(Explosion()->Synthesise(), first->Synthesise());
}

}  // namespace
}  // namespace driftline::sounds
