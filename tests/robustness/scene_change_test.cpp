#include <malloc.h>

#include "career/saved_progress.h"
#include "content/content.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/render/offscreen_context.h"
#include "engine/render/renderer.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "robustness/saved_game.h"

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace driftline {
namespace {

constexpr double bytesPerMiB = 1024.0 * 1024.0;

double AllocatedMiB() {
#ifdef __SANITIZE_ADDRESS__
    return static_cast<double>(__sanitizer_get_current_allocated_bytes()) / bytesPerMiB;
#else
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / bytesPerMiB;
#endif
}

struct Holdings {
    double memoryMiB = 0.0;
    int deviceObjects = 0;
    int soundSources = 0;
    std::map<std::string, int> components;  ///< By the name of their top-level object.
};

class SceneChangeTest : public WorldTest {
protected:
    void Visit(std::string_view scene) {
        Scenes::Load(scene);
        RunFrames(10);
        renderer.DrawOffscreen();
    }

    /// Visits every scene, and takes stock back in the main menu.
    Holdings Tour() {
        // Other traffic would bring meshes into view that the device has not seen yet.
        Random() = RandomSource(1);
        for (const std::string& scene : Scenes::Names()) {
            Visit(scene);
        }
        Visit("MainMenu");
        Holdings holdings{AllocatedMiB(), renderer.DeviceObjectCount()};
        for (const SceneObject* root : RootObjects()) {
            holdings.soundSources += Count(root->GetAllInChildren<AudioSource>(Inactive::Include));
            holdings.components[root->Name()] += Count(root->GetAllInChildren<Component>(Inactive::Include));
        }
        return holdings;
    }

    OffscreenContext context;
    Renderer renderer;
};

TEST_F(SceneChangeTest, LeavesMemoryDeviceObjectsAndSoundSourcesFlat) {
    // The kept log would itself grow.
    Log::SetSink([](LogLevel level, std::string_view line) { EXPECT_NE(level, LogLevel::Error) << line; });
    RegisterContent();
    saved::SetMultiplayer(false);
    Screen().size = {320, 200};
    if (IsSoaking()) {
        PlaySoundThrough(AudioDevice::OpenLoopback());
    }

    // The first tour fills the caches, and the second lets the containers reach their sizes.
    Tour();
    const Holdings before = Tour();
    const int changesPerTour = Count(Scenes::Names()) + 1;
    int changes = 0;
    Holdings after;
    for (; changes < (IsSoaking() ? 200 : 1); changes += changesPerTour) {
        after = Tour();
    }

    fmt::print("{} changes: {:.2f} to {:.2f} MiB, {} to {} device objects, {} to {} sound sources\n", changes,
               before.memoryMiB, after.memoryMiB, before.deviceObjects, after.deviceObjects,
               before.soundSources, after.soundSources);
    constexpr double driverNoiseMiB = 12.0;  // It swings by up to 7 from tour to tour.
    EXPECT_LT(after.memoryMiB, before.memoryMiB + driverNoiseMiB);
    EXPECT_EQ(after.deviceObjects, before.deviceObjects);
    EXPECT_EQ(after.soundSources, before.soundSources);
    EXPECT_EQ(after.components, before.components);
}

}  // namespace
}  // namespace driftline
