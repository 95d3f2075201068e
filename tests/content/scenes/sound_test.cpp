/*
 * Plays whole scenes into a loopback device and measures how loud the mix is. SetUp connects the
 * device before it opens the main menu, so the music that starts there is heard, and it carries on
 * into the scenes that the tests open next. Open changes the scene and lets it settle; Listen then
 * runs the game and the sound side by side and gives the mean and peak level. The tests compare
 * these with the two limits below or with an earlier measurement.
 */
#include "career/saved_progress.h"
#include "content/content.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/listener.h"
#include "engine/render/camera.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/store/settings_store.h"
#include "shooter/enemies/destructible.h"
#include "support/ui_test.h"

namespace driftline {
namespace {

/// Of the root mean square: about -40 dB.
constexpr float audible = 0.01f;
// A peak has to stay below this, as a sample that reaches it may have been cut off.
constexpr float fullScale = 1.0f;

/// Hears the whole mix, with the music that the main menu starts.
class SceneSound : public UiTest {
protected:
    struct Level {
        float mean = 0.0f;  ///< Root mean square.
        float peak = 0.0f;
    };

    void SetUp() override {
        RegisterContent();
        PlaySoundThrough(device);
        // Looked up anew on each call, since every scene brings its own camera; without one there
        // are no ears.
        Listener().findEars = [] { return Camera::Main() != nullptr ? &Camera::Main()->Object() : nullptr; };
        Open("MainMenu");
        saved::SetMultiplayer(false);
    }

    void Open(std::string_view scene) {
        Scenes::LoadNow(scene);
        // The result is dropped: this only lets the change of scene pass before a test measures.
        Listen(1.2f);
        ASSERT_EQ(Scenes::NameOf(Scenes::ActiveIndex()), scene);
    }

    Level Listen(float seconds) {
        constexpr float frameTime = 1.0f / 60.0f;
        Samples heard;
        for (int frame = 0; frame < RoundToInt(seconds / frameTime); ++frame) {
            RunFrames();
            // Each game frame draws exactly its own length of sound, so the two stay in step: half
            // a second is 30 frames and 30 pieces of the mix.
            const StereoSamples mix = device->Render(frameTime);
            heard.insert(heard.end(), mix.left.begin(), mix.left.end());
            heard.insert(heard.end(), mix.right.begin(), mix.right.end());
        }
        Level level;
        for (const float sample : heard) {
            // Holds the sum of the squares until the root is taken below. A steady 0.5 gives a
            // mean of 0.5, a full-scale sine about 0.71.
            level.mean += Square(sample);
            level.peak = std::max(level.peak, std::abs(sample));
        }
        level.mean = std::sqrt(level.mean / static_cast<float>(heard.size()));
        return level;
    }

    std::shared_ptr<AudioDevice> device = AudioDevice::OpenLoopback();
};

TEST_F(SceneSound, TheMusicPlaysWhereNothingElseSounds) {
    for (const char* scene : {"MainMenu", "ShooterMenu", "ShooterRange", "CarSelection", "TamselCity",
                              "VKTA_Scene_NetplayLobby"}) {
        Open(scene);
        const Level level = Listen(0.5f);
        EXPECT_GT(level.mean, audible) << scene;
        EXPECT_LT(level.peak, fullScale) << scene;
    }
}

TEST_F(SceneSound, AnEngineStandsOutFromTheMusicAndASkidDoesNotClip) {
    Open("ShooterMenu");
    const float music = Listen(4.0f).mean;
    for (const char* scene : {"City", "Harbour", "CityNight", "ProvingGround", "BikePark"}) {
        Open(scene);
        Feed(KeyEvent{Key::W, true});
        // Only the peak of the first three seconds is used, as the mean is wanted from a car that
        // is already under way.
        const float startPeak = Listen(3.0f).peak;
        const Level driving = Listen(2.0f);
        Feed(KeyEvent{Key::D, true});
        Feed(KeyEvent{Key::Space, true});
        const Level skidding = Listen(2.0f);
        for (const Key key : {Key::W, Key::D, Key::Space}) {
            // Keys left down would carry over into the next scene.
            Feed(KeyEvent{key, false});
        }
        EXPECT_GT(driving.mean, 2.0f * music) << scene;
        EXPECT_LT(std::max({startPeak, driving.peak, skidding.peak}), fullScale) << scene;
    }
}

TEST_F(SceneSound, AChainOfBarrelsAtCloseRangeIsLoudButDoesNotClip) {
    Open("ShooterRange");
    const Level before = Listen(0.5f);
    FindWithTag("Player")->SetPosition({10.0f, 0.2f, 18.0f});
    Listen(0.3f);
    // No frame runs between the hits, so the damage to all the barrels falls together and the
    // blasts pile up.
    for (fennic::ExplosiveBarrel* barrel : FindComponents<fennic::ExplosiveBarrel>()) {
        barrel->Damage(1000.0f);
    }
    const Level blast = Listen(1.0f);
    EXPECT_GT(blast.mean, 2.0f * before.mean);
    EXPECT_LT(blast.peak, fullScale + 0.001f);  // The limiter holds it at full scale.
}

TEST_F(SceneSound, TheShootersVolumeSilencesTheMusicOnlyUntilThePlayerLeaves) {
    Store().SetFloat("masterVolume", 0.0f);
    for (const char* scene : {"ShooterMenu", "ShooterRange", "ShooterMenu"}) {
        Open(scene);
        // About -80 dB, far below what counts as audible here.
        EXPECT_LT(Listen(0.2f).peak, 1e-4f) << scene;
    }
    // The stored volume is still 0, so hearing the music again shows that the setting holds for
    // the shooter's scenes alone.
    Open("MainMenu");
    EXPECT_GT(Listen(0.5f).mean, audible);
}

}  // namespace
}  // namespace driftline
