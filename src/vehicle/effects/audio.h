#pragma once

#include "engine/audio/audio_source.h"
#include "vehicle/car_part.h"

namespace driftline {

struct Collision;
class VKTA_Engine;

/// Keeps a car's sounds in step with it. A sound gets its source when it is first needed, and none without a
/// clip.
class VKTA_Audio : public CarPart {
public:
    /// Where on the car a sound comes from, and how far it carries.
    struct Placing {
        Vec3 localPosition{};
        float minDistance = 10.0f;
        float maxDistance = 100.0f;
        float maxVolume = 1.0f;
    };

    /// `Clips` is one clip, or several to pick from.
    template <class Clips>
    struct Sound : Placing {
        Ref<AudioSource> audioSource{};
        Clips audioClips{};
    };
    using SingleSound = Sound<AudioClipPtr>;
    using VariedSound = Sound<std::vector<AudioClipPtr>>;

    /// One layer: it swells from `minRPM` to `maxRPM`, and fades over as many revs again.
    struct EngineSound : Placing {
        EngineSound() : Placing{.localPosition = nose, .maxDistance = 200.0f} {}

        Ref<AudioSource> audioSourceOn;
        AudioClipPtr audioClipOn;  ///< Heard under load.
        Ref<AudioSource> audioSourceOff;
        AudioClipPtr audioClipOff;  ///< Heard while coasting.
        float minPitch = 0.1f;      ///< At 0 rpm.
        float maxPitch = 1.0f;      ///< At the engine's top speed.
        float minRPM = 600.0f;
        float maxRPM = 8000.0f;
        float minVolume = 0.0f;

        float VolumeAt(float rpm) const;
    };

    struct ReverseSound : SingleSound {
        float minPitch = 0.8f;
        float maxPitch = 1.0f;
    };

    struct InflateSound : SingleSound {
        bool lastInflate = true;
    };

    using EngineStart = SingleSound;
    using GearboxSound = VariedSound;
    using CrashSound = VariedSound;
    using WindSound = SingleSound;
    using BrakeSound = SingleSound;
    using NosSound = SingleSound;
    using TurboSound = SingleSound;
    using BlowSound = VariedSound;
    using DeflateSound = SingleSound;
    using FlatSound = SingleSound;

    std::vector<EngineSound> engineSounds = std::vector<EngineSound>(3);
    EngineStart engineStart{{.localPosition = nose}};
    GearboxSound gearboxSound{{.minDistance = 1.0f, .maxDistance = 10.0f}};
    int lastGear = 0;
    CrashSound crashSound;
    ReverseSound reverseSound;
    WindSound windSound{{.maxVolume = 0.1f}};
    BrakeSound brakeSound{{.maxVolume = 0.1f}};
    NosSound nosSound;
    TurboSound turboSound{{.localPosition = nose}};
    BlowSound blowSound{
        {.localPosition = -nose, .minDistance = 1.0f, .maxDistance = 20.0f, .maxVolume = 0.2f}};
    DeflateSound wheelDeflateSound{{.localPosition = Vec3::forward, .maxDistance = 20.0f}};
    InflateSound wheelInflateSound;
    FlatSound wheelFlatSound;

    /// Three engine layers, and every clip from the vehicle settings.
    void SetAuthoringDefaults();

    void OnCollision(const Collision& collision);
    void DeflateWheel() { PlayTyreSound(wheelDeflateSound); }
    void InflateWheel() { PlayTyreSound(wheelInflateSound); }
    void DisableEngineSounds();

private:
    enum class Playing { Loop, Once, OnDemand };

    static constexpr Vec3 nose{0.0f, 0.0f, 1.5f};

    void OnEnable() override;
    void OnFrame() override;

    void FollowStarter(const VKTA_Engine& engine);
    void FollowRevs(EngineSound& layer);
    void FollowTurbo(const VKTA_Engine& engine);
    void FollowGearChanges();
    void FollowReversing();
    void FollowBrakes();
    void FollowFlatTyres();
    void FollowNitrous();
    void PlayTyreSound(const SingleSound& sound);

    AudioSource& NewSource(const Placing& placing, const AudioClipPtr& clip, float volume, Playing playing);
    /// The loop's source, playing; null without a clip.
    AudioSource* KeepLooping(Ref<AudioSource>& source, const Placing& placing, const AudioClipPtr& clip);
    /// `level` is the share of its highest volume.
    void SetLoopLevel(SingleSound& sound, float level);
};

}  // namespace driftline
