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
        if (renderer) {
            renderer->DrawOffscreen();
        }
    }

    /// Visits every scene, and takes stock back in the main menu.
    Holdings Tour() {
        // Other traffic would bring meshes into view that the device has not seen yet.
        Random() = RandomSource(1);
        for (const std::string& scene : Scenes::Names()) {
            Visit(scene);
        }
        Visit("MainMenu");
        Holdings holdings{AllocatedMiB(), renderer ? renderer->DeviceObjectCount() : 0};
        for (const SceneObject* root : RootObjects()) {
            holdings.soundSources += Count(root->GetAllInChildren<AudioSource>(Inactive::Include));
            holdings.components[root->Name()] += Count(root->GetAllInChildren<Component>(Inactive::Include));
        }
        return holdings;
    }

    /// The holdings before and after one more tour, or 200 changes when soaking.
    std::pair<Holdings, Holdings> TourRepeatedly() {
        // The first tour fills the caches, and the second lets the containers reach their sizes.
        Tour();
        const Holdings before = Tour();
        const int changesPerTour = Count(Scenes::Names()) + 1;
        int changes = 0;
        Holdings after;
        for (; changes < (IsSoaking() ? 200 : 1); changes += changesPerTour) {
            after = Tour();
        }
        fmt::print("{} changes: {:.2f} to {:.2f} MiB, {} to {} device objects, {} to {} sound sources\n",
                   changes, before.memoryMiB, after.memoryMiB, before.deviceObjects, after.deviceObjects,
                   before.soundSources, after.soundSources);
        return {before, after};
    }

    void SetUp() override {
        // The kept log would itself grow.
        Log::SetSink(
            [](LogLevel level, std::string_view line) { EXPECT_NE(level, LogLevel::Error) << line; });
        RegisterContent();
        saved::SetMultiplayer(false);
        Screen().size = {320, 200};
    }

    std::optional<OffscreenContext> context;
    std::optional<Renderer> renderer;
};

// Without drawing: the graphics driver's own memory swings by 15 MiB from tour to tour, and would hide a
// leak.
TEST_F(SceneChangeTest, LeavesMemoryAndSoundSourcesFlat) {
    if (IsSoaking()) {
        PlaySoundThrough(AudioDevice::OpenLoopback());
    }
    const auto [before, after] = TourRepeatedly();
    EXPECT_LT(after.memoryMiB, before.memoryMiB + 1.0);
    EXPECT_EQ(after.soundSources, before.soundSources);
    EXPECT_EQ(after.components, before.components);
}

TEST_F(SceneChangeTest, LeavesTheGraphicsDevicesObjectsFlat) {
    context.emplace();
    renderer.emplace();
    const auto [before, after] = TourRepeatedly();
    EXPECT_GT(before.deviceObjects, 0);
    EXPECT_EQ(after.deviceObjects, before.deviceObjects);
}

}  // namespace
}  // namespace driftline
