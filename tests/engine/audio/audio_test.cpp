/*
 * Checks sound sources first by their clock alone and then by what is heard. HeardAudio sends the
 * sound through a loopback device, whose Render hands back the mix as samples, and Loudness,
 * Strength and Frequency turn those into numbers to compare. Changes to a source or the listener
 * are followed by a frame before the mix is judged. Most comparisons are ratios, so they do not
 * depend on the absolute level.
 */
#include <cstdlib>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/listener.h"
#include "support/world_test.h"

namespace driftline {
namespace {

// `hz` is captured by value because the clip may call this function long after Tone has returned.
AudioClipPtr Tone(float hz, float seconds = 1.0f) {
    return std::make_shared<AudioClip>("Tone", seconds, [hz](Samples& samples) {
        for (int i = 0; i < Count(samples); ++i) {
            // Repeat keeps only the fraction of the cycle, 3.25 becoming 0.25, so the sine's
            // argument stays small and exact late in a long clip.
            samples[i] = 0.3f * std::sin(2.0f * pi * Repeat(hz * i / samplesPerSecond, 1.0f));
        }
    });
}

// The root mean square, about 0.21 for a full tone of amplitude 0.3. The samples must not be
// empty.
float Loudness(const Samples& samples) {
    float sum = 0.0f;
    for (const float sample : samples) {
        sum += Square(sample);
    }
    return std::sqrt(sum / Count(samples));
}

/// The amplitude of one frequency.
float Strength(const Samples& samples, float hz) {
    // Summing against both cosine and sine makes the result independent of phase. Over the 0.2 s
    // of Listen, tones at multiples of 5 Hz complete whole cycles and cancel each other out, so
    // one can be measured among several.
    Vec2 sum;
    for (int i = 0; i < Count(samples); ++i) {
        const float angle = 2.0f * pi * Repeat(hz * i / samplesPerSecond, 1.0f);
        sum += Vec2{std::cos(angle), std::sin(angle)} * samples[i];
    }
    return 2.0f * sum.Length() / Count(samples);
}

float Frequency(const Samples& samples) {
    int rises = 0;
    for (int i = 1; i < Count(samples); ++i) {
        // One rise through zero per cycle. In 0.2 s a single rise counts for 5 Hz, hence the
        // tolerance of 6 in the pitch test.
        rises += samples[i - 1] < 0.0f && samples[i] >= 0.0f ? 1 : 0;
    }
    return static_cast<float>(rises) * samplesPerSecond / Count(samples);
}

AudioSource& Playing(AudioClipPtr clip, bool loop = true) {
    // The fields are filled in while the source is being added, so that they are in place when it
    // is enabled and starts to play.
    return SceneObject::Create("Speaker").Add<AudioSource>([&](AudioSource& source) {
        source.clip = clip;
        source.loop = loop;
        source.playOnEnable = true;
    });
}

using SilentAudio = WorldTest;

TEST_F(SilentAudio, ClipsEndOnTheUnscaledClockWithoutEverBeingSynthesised) {
    bool synthesised = false;
    const auto clip = std::make_shared<AudioClip>("Lazy", 1.0f, [&](Samples&) { synthesised = true; });
    AudioSource& normal = Playing(clip, false);
    AudioSource& fast = Playing(clip, false);
    AudioSource& looped = Playing(clip);
    fast.pitch = 2.0f;
    Time::SetScale(0.0f);

    // At pitch 2 this is 1.2 s of a one second clip, so only the fast source has ended. The time
    // scale of zero must not hold it back.
    RunSeconds(0.6f);
    EXPECT_TRUE(normal.IsPlaying());
    EXPECT_FALSE(fast.IsPlaying());
    RunSeconds(0.6f);
    EXPECT_FALSE(normal.IsPlaying());
    // 1.2 s into a one second loop.
    EXPECT_NEAR(looped.PlayTime(), 0.2f, 0.04f);
    EXPECT_FALSE(synthesised);
}

TEST_F(SilentAudio, AnotherClipOrDeactivationStopsASourceAndOneShotsNeverLoop) {
    AudioSource& source = Playing(Tone(440));
    // No frame runs before the check, so the source must notice the change of clip by itself.
    source.clip = Tone(220);
    EXPECT_FALSE(source.IsPlaying());

    // The source is still set to loop, and that must not apply to the one-shot.
    source.PlayOneShot(Tone(440, 0.2f));
    EXPECT_TRUE(source.IsPlaying());
    RunSeconds(0.3f);
    EXPECT_FALSE(source.IsPlaying());

    source.Play();
    source.Object().SetActive(false);
    // Playing while inactive has no effect. It is `playOnEnable` that starts the source again
    // below.
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    source.Object().SetActive(true);
    EXPECT_TRUE(source.IsPlaying());
}

TEST(AudioDeviceDeathTest, AMissingDeviceIsSaidAndSurvived) {
    // The drivers are chosen once in a process, so this needs a fresh one.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto openWithoutDrivers = [] {
        setenv("ALSOFT_DRIVERS", "none", 1);
        // Leaves the child at once, without destructors or exit handlers. Zero means that Open
        // returned null.
        std::_Exit(AudioDevice::Open() == nullptr ? 0 : 1);
    };
    EXPECT_EXIT(openWithoutDrivers(), testing::ExitedWithCode(0), "No sound device");
}

class HeardAudio : public WorldTest {
protected:
    // Few enough that a fourth source has to take a voice from another.
    static constexpr int voiceCount = 3;

    void SetUp() override {
        // Stands in SetUp because a fatal failure here skips the test body, which would use the
        // null device.
        ASSERT_NE(device, nullptr);
        PlaySoundThrough(device);
    }

    /// A fifth of a second, once the last change has settled.
    StereoSamples Listen() {
        // The frame passes on what the test has changed. The 0.05 s after it are rendered and
        // thrown away.
        RunFrames();
        device->Render(0.05f);
        return device->Render(0.2f);
    }

    float Level() { return Loudness(Listen().left); }

    std::shared_ptr<AudioDevice> device = AudioDevice::OpenLoopback(voiceCount);
};

TEST_F(HeardAudio, ASourceIsLouderOnItsSideOfTheListenerUnlessItIsFlat) {
    AudioSource& source = Playing(Tone(440));
    source.spatialBlend = 1.0f;
    // At 5 away the source is inside this distance, so it is only its direction that makes the
    // sides differ.
    source.minDistance = 10.0f;
    source.Object().SetPosition({-5, 0, 0});
    StereoSamples mix = Listen();
    EXPECT_GT(Loudness(mix.left), 3.0f * Loudness(mix.right));

    // Facing backwards, the listener has the same source on its right.
    SceneObject& head = SceneObject::Create("Head", {.rotation = Quat::Yaw(180)});
    Listener().findEars = [&] { return &head; };
    mix = Listen();
    EXPECT_GT(Loudness(mix.right), 3.0f * Loudness(mix.left));

    source.spatialBlend = 0.0f;
    source.Object().SetPosition({-5000, 0, 0});
    mix = Listen();
    EXPECT_GT(Loudness(mix.left), 0.05f);
    EXPECT_NEAR(Loudness(mix.left), Loudness(mix.right), 0.002f);
}

TEST_F(HeardAudio, DistanceRollsTheVolumeOff) {
    AudioSource& source = Playing(Tone(440));
    source.spatialBlend = 1.0f;
    source.minDistance = 10.0f;
    source.maxDistance = 110.0f;
    source.Object().SetPosition({0, 0, 5});
    const float full = Level();

    // Inverse gives 10 / 20 = 0.5 at 20, and linear gives (110 - 35) / (110 - 10) = 0.75 at 35.
    // Both must be silent past 110.
    const struct {
        Rolloff rolloff;
        float distance, share;
    } cases[] = {{Rolloff::Inverse, 10, 1},
                 {Rolloff::Inverse, 20, 0.5f},
                 {Rolloff::Inverse, 120, 0},
                 {Rolloff::Linear, 35, 0.75f},
                 {Rolloff::Linear, 120, 0}};
    for (const auto& c : cases) {
        source.rolloff = c.rolloff;
        source.Object().SetPosition({0, 0, c.distance});
        EXPECT_NEAR(Level() / full, c.share, 0.02f) << c.distance;
    }
}

TEST_F(HeardAudio, PitchAndApproachRaiseTheFrequency) {
    AudioSource& source = Playing(Tone(440));
    EXPECT_NEAR(Frequency(Listen().left), 440, 6);
    source.pitch = 2.0f;
    EXPECT_NEAR(Frequency(Listen().left), 880, 6);

    source.spatialBlend = 1.0f;
    // Approaches by 34.3 in a second, a tenth of the speed of sound, which raises 880 Hz to 880 /
    // 0.9, about 978.
    for (int frame = 0; frame < 60; ++frame) {
        source.Object().SetPosition({0, 0, 40.0f - 34.3f * frame / 60});
        RunFrames();
    }
    // Rendered directly, because Listen would first run a frame in which the source stands still.
    // Half a second narrows the count to 2 Hz.
    EXPECT_NEAR(Frequency(device->Render(0.5f).left), 880 / 0.9f, 10);
}

TEST_F(HeardAudio, PauseSilencesAndHoldsAllButTheExempt) {
    AudioSource& held = Playing(Tone(440), false);
    Listen();
    Listener().paused = true;
    // Twice the length of the clip, which does not loop, so it would have ended had the pause not
    // held it.
    RunSeconds(2.0f);
    EXPECT_LT(Level(), 1e-4f);
    EXPECT_TRUE(held.IsPlaying());

    Playing(Tone(1000)).ignoreListenerPause = true;
    EXPECT_GT(Strength(Listen().left, 1000), 0.05f);
    Listener().paused = false;
    EXPECT_GT(Strength(Listen().left, 440), 0.05f);
}

TEST_F(HeardAudio, SourceListenerAndMixerVolumesMultiply) {
    AudioMixer mixer;
    mixer.ExposeVolume("Volume", mixer.Master());
    AudioSource& source = Playing(Tone(440));
    source.output = mixer.AddGroup();
    const float full = Level();

    source.volume = 0.5f;
    Listener().volume = 0.5f;
    // -6.02 decibels is a factor of one half. Three halves make 0.125, and without the listener's
    // share 0.25.
    mixer.SetParameter("Volume", -6.02f);
    EXPECT_NEAR(Level() / full, 0.125f, 0.005f);
    source.ignoreListenerVolume = true;
    EXPECT_NEAR(Level() / full, 0.25f, 0.005f);
    // Must come out as plain silence.
    mixer.SetParameter("Volume", -infinity);
    EXPECT_LT(Level(), 1e-4f);
}

TEST_F(HeardAudio, FiltersTakeAwayTheirEndOfTheSpectrum) {
    AudioSource& source = Playing(Tone(60));
    // Low and high tones share one source, so a filter on its object acts on both. Three seconds
    // outlast all the listening below.
    source.PlayOneShot(Tone(9000, 3.0f));
    const Samples plain = Listen().left;
    const auto kept = [&](const Samples& mix, float hz) { return Strength(mix, hz) / Strength(plain, hz); };

    auto& lowPass = source.Object().Add<LowPassFilter>();
    lowPass.cutoffFrequency = 1000.0f;
    const Samples muffled = Listen().left;
    EXPECT_GT(kept(muffled, 60), 0.9f);
    EXPECT_LT(kept(muffled, 9000), 0.1f);

    // Switched off but still attached, it must no longer muffle the high tone.
    lowPass.SetEnabled(false);
    source.Object().Add<HighPassFilter>().cutoffFrequency = 1000.0f;
    const Samples thin = Listen().left;
    EXPECT_LT(kept(thin, 60), 0.1f);
    EXPECT_GT(kept(thin, 9000), 0.9f);
}

TEST_F(HeardAudio, TheQuietestGivesWayAndComesBackWhenThereIsRoom) {
    Playing(Tone(300)).volume = 0.5f;
    Playing(Tone(500)).volume = 0.2f;
    Playing(Tone(700)).volume = 0.5f;
    EXPECT_GT(Strength(Listen().left, 500), 0.01f);

    // Four sources now share three voices, and the one at volume 0.2 loses its own.
    AudioSource& loud = Playing(Tone(900));
    const Samples crowded = Listen().left;
    EXPECT_LT(Strength(crowded, 500), 0.001f);
    for (const float hz : {300.0f, 700.0f, 900.0f}) {
        EXPECT_GT(Strength(crowded, hz), 0.03f) << hz;
    }

    loud.Object().Destroy();
    const Samples after = Listen().left;
    EXPECT_GT(Strength(after, 500), 0.01f);
    EXPECT_LT(Strength(after, 900), 0.001f);
}

TEST_F(HeardAudio, AClipShorterThanAFrameIsHeardAndTheEndOfTheRunIsSilent) {
    // Its 0.01 s are over on the clock within the first frame, yet it must still reach the mix.
    Playing(Tone(1000, 0.01f), false);
    RunFrames(3);
    EXPECT_GT(Loudness(device->Render(0.01f).left), 0.03f);

    Playing(Tone(440));
    EXPECT_GT(Level(), 0.05f);
    // The fixture keeps the device beyond the restart, so it can show that no source of the old
    // run still sounds.
    Restart();
    EXPECT_LT(Level(), 1e-4f);
}

}  // namespace
}  // namespace driftline
