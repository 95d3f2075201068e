/*
 * Listens to the car by reading its audio sources, since volume, pitch and play state are what a
 * test can measure. Most cases drive a started car until a cause arises, such as load, wind, a
 * gear change, a crash or a puncture, and then check that its sound comes and goes with it. Two
 * parts need no car: the volume curve of an engine layer, and the factory that makes the sources.
 * Fades take time, so many checks wait with RunUntil or RunSeconds.
 */
#include "vehicle/effects/audio.h"

#include "engine/scene/find.h"
#include "support/car_test.h"
#include "vehicle/effects/audio_source.h"

namespace driftline {
namespace {

class CarAudio : public CarTest {
protected:
    void SetUp() override { Start(); }

    VKTA_Audio& Audio() const { return *car->Audio(); }

    // The member pointer picks the on-load or the coasting source of each layer. Stopped sources
    // count as 0, because their volume field may still hold an old value.
    float EngineVolume(Ref<AudioSource> VKTA_Audio::EngineSound::*source) const {
        float sum = 0.0f;
        for (const VKTA_Audio::EngineSound& layer : Audio().engineSounds) {
            sum += (layer.*source)->IsPlaying() ? (layer.*source)->volume : 0.0f;
        }
        return sum;
    }

    float OnLoad() const { return EngineVolume(&VKTA_Audio::EngineSound::audioSourceOn); }
    float Coasting() const { return EngineVolume(&VKTA_Audio::EngineSound::audioSourceOff); }
    float EnginePitch() const { return Audio().engineSounds.front().audioSourceOn->pitch; }

    // Searches the whole scene and not just the car, so short-lived sources are found wherever
    // they hang. A source counts when it is playing one of the given clips.
    static int CountPlaying(const std::vector<AudioClipPtr>& clips) {
        return std::ranges::count_if(FindComponents<AudioSource>(), [&](const AudioSource* source) {
            return source->IsPlaying() && std::ranges::count(clips, source->clip) > 0;
        });
    }
};

TEST(EngineLayer, SwellsOverItsSpanAndFadesOverAnother) {
    const struct {
        // The volume rises from minRPM to maxRPM and falls over an equally wide span above it. For
        // 2000 to 4000 and a peak of 0.8, 3000 gives 0.4, and 5500 gives 0.8 * (6000 - 5500) /
        // 2000 = 0.2. A span of no width must give 0 and not divide by it.
        float minRPM, maxRPM, rpm, volume;
    } cases[] = {{2000, 4000, 1000, 0},    {2000, 4000, 3000, 0.4f}, {2000, 4000, 4000, 0.8f},
                 {2000, 4000, 5500, 0.2f}, {2000, 4000, 7000, 0},    {3000, 3000, 3000, 0},
                 {3000, 3000, 100, 0}};
    for (const auto& c : cases) {
        VKTA_Audio::EngineSound layer;
        layer.minRPM = c.minRPM;
        layer.maxRPM = c.maxRPM;
        layer.maxVolume = 0.8f;
        EXPECT_NEAR(layer.VolumeAt(c.rpm), c.volume, 1e-5f)
            << c.minRPM << ".." << c.maxRPM << " at " << c.rpm;
    }
}

TEST_F(CarAudio, TheEngineFollowsRevsAndLoadAndFallsSilentWhenItStops) {
    const float idlePitch = EnginePitch();
    EXPECT_GT(OnLoad() + Coasting(), 0.2f);

    AccelerateTo(40);
    EXPECT_GT(EnginePitch(), 2.0f * idlePitch);
    EXPECT_GT(OnLoad(), 0.4f);
    EXPECT_LT(Coasting(), 0.1f);

    Release(Key::W);
    RunSeconds(0.6f);
    EXPECT_GT(Coasting(), 3.0f * OnLoad());

    // The handbrake opens the clutch, so the rolling wheels do not keep the engine turning.
    Hold(Key::Space);
    car->KillEngine();
    RunSeconds(10.0f);
    EXPECT_LT(OnLoad() + Coasting(), 0.02f);
}

TEST_F(CarAudio, EachLoopIsHeardOnlyWhileItsCauseLasts) {
    const auto volume = [](const VKTA_Audio::SingleSound& sound) { return sound.audioSource->volume; };
    AccelerateTo(60);
    EXPECT_NEAR(volume(Audio().windSound), 0.3f * Audio().windSound.maxVolume, 0.01f);
    // Volumes are not negative, so a sum of 0 means that each of the three is silent.
    EXPECT_EQ(volume(Audio().nosSound) + volume(Audio().brakeSound) + volume(Audio().reverseSound), 0.0f);

    Hold(Key::F);
    EXPECT_TRUE(RunUntil([&] { return volume(Audio().nosSound) == 1.0f; }, 2.0f));
    Release(Key::F);

    Release(Key::W);
    // The same key first brakes and then, once the car has stopped, drives it backwards, so the
    // two sounds are awaited in that order.
    Hold(Key::S);
    EXPECT_TRUE(RunUntil([&] { return volume(Audio().brakeSound) > 0.01f; }, 1.0f));
    EXPECT_TRUE(RunUntil([&] { return volume(Audio().reverseSound) > 0.25f; }, 15.0f));
    EXPECT_LT(car->physicalSpeed, -9.0f);
    EXPECT_EQ(volume(Audio().nosSound), 0.0f);
}

TEST_F(CarAudio, AGearChangeAndACrashEachLeaveOneSoundThatClearsItselfAway) {
    Hold(Key::W);
    ASSERT_TRUE(RunUntil([&] { return car->currentGear == 1; }, 10.0f));
    RunFrames(2);
    EXPECT_EQ(CountPlaying(Audio().gearboxSound.audioClips), 1);

    AddBoxCollider(SceneObject::Create("Wall", {Position() + Vec3::forward * 15}), {20, 6, 2});
    ASSERT_TRUE(RunUntil([&] { return CountPlaying(Audio().crashSound.audioClips) > 0; }, 3.0f));
    // The newest source is expected last in the list. The Ref turns false once its object is
    // destroyed, which the final check relies on.
    const Ref<AudioSource> crash = FindComponents<AudioSource>().back();
    EXPECT_GT(crash->volume, 0.5f);
    RunSeconds(2.0f);
    EXPECT_FALSE(crash);
}

TEST_F(CarAudio, TwoPuncturesHissTwiceAndRumbleOnceUntilBothAreMended) {
    AccelerateTo(30);
    FrontLeft().Deflate();
    FrontRight().Deflate();
    RunFrames(10);
    EXPECT_EQ(CountPlaying({Audio().wheelDeflateSound.audioClips}), 2);
    EXPECT_GT(Audio().wheelFlatSound.audioSource->volume, 0.5f);

    // The rumble is one loop shared by the flat tyres, so mending one of two must not stop it.
    FrontLeft().Inflate();
    RunFrames(2);
    EXPECT_EQ(CountPlaying({Audio().wheelFlatSound.audioClips}), 1);
    FrontRight().Inflate();
    RunFrames(2);
    EXPECT_EQ(CountPlaying({Audio().wheelFlatSound.audioClips}), 0);
}

TEST_F(CarAudio, WithoutClipsNoSourceIsMade) {
    VKTA_Audio& silent = car->Object().AddChild("Silent").Add<VKTA_Audio>();
    RunFrames(5);
    silent.OnCollision({});
    silent.DeflateWheel();
    // New sources are placed in a container below their owner, so having no children proves that
    // none was made.
    EXPECT_TRUE(silent.Object().Children().empty());
}

using AudioSourceFactory = WorldTest;

TEST_F(AudioSourceFactory, SourcesShareOneContainerAndAreFlatOnlyWithoutDistances) {
    SceneObject& owner = SceneObject::Create("Owner", {{1, 2, 3}});
    const auto clip = std::make_shared<AudioClip>("Beep", 0.5f);
    const AudioSource& flat =
        VKTA_AudioSource::NewAudioSource(owner, "Flat", 0, 0, 1, clip, true, false, false);
    // This source and the empty one remove themselves and are therefore held by Ref; the flat one
    // stays, so a plain reference will do. The clip lasts 0.5 seconds: it is still playing at 0.4
    // and gone by 0.6, while the source without a clip has vanished by the first check.
    const Ref<AudioSource> placed =
        VKTA_AudioSource::NewAudioSource(owner, "Placed", 0, 9, 1, clip, false, true, true);
    const Ref<AudioSource> empty =
        VKTA_AudioSource::NewAudioSource(owner, "Empty", 1, 9, 1, nullptr, false, true, true);
    EXPECT_EQ(owner.FindChild("All Audio Sources")->Children().size(), 3U);
    EXPECT_TRUE(IsNear(placed->Object().Position(), {1, 2, 3}));
    EXPECT_EQ(flat.spatialBlend, 0.0f);
    EXPECT_EQ(placed->spatialBlend, 1.0f);

    RunSeconds(0.4f);
    EXPECT_FALSE(flat.IsPlaying());
    EXPECT_TRUE(placed->IsPlaying());
    EXPECT_FALSE(empty);
    RunSeconds(0.2f);
    EXPECT_FALSE(placed);
}

}  // namespace
}  // namespace driftline
