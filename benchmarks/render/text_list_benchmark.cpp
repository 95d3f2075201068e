#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "engine/render/camera.h"
#include "engine/render/offscreen_context.h"
#include "engine/render/renderer.h"
#include "engine/render/stage.h"
#include "engine/render/typeface.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "support/rare_names.h"

namespace driftline {
namespace {

constexpr int rowCount = 4000;
constexpr double frameTime = 1.0 / 60.0;

/// A list of rooms as the lobby shows it: a row for each, of which the clip shows a few.
class RoomList {
public:
    /// The names are RareName's, or plain ones when `rare` is false.
    explicit RoomList(bool rare) {
        ObjectAt({0, 0, -10}).Add<Camera>();
        SceneObject& list = Place(SceneObject::Create("Screen").Add<Canvas>().Object(), {640, 360}, 600);
        list.Add<ClipArea>();
        for (int i = 0; i < rowCount; ++i) {
            Place(list, {300, 580.0f - 40.0f * static_cast<float>(i)}, 40).Add<Label>().text =
                rare ? RareName(i) : fmt::format("Room {} of the evening", i);
        }
    }

    void DrawFrame() {
        world.RunFrame(frameTime);
        renderer.DrawOffscreen();
    }

    /// Until a frame looks up no character; the count of frames.
    int Settle() {
        int frames = 0;
        for (std::int64_t before = -1; before != Typeface::LookupCount(); ++frames) {
            before = Typeface::LookupCount();
            DrawFrame();
        }
        return frames;
    }

private:
    static SceneObject& Place(SceneObject& parent, Vec2 centre, float height) {
        auto& rect = parent.AddChild("Row").Add<UiRect>();
        rect.anchorMin = rect.anchorMax = Vec2::zero;
        rect.size = {600, height};
        rect.SetAnchoredPosition(centre);
        return rect.Object();
    }

    World world;
    OffscreenContext context;
    Renderer renderer;
};

/// The frame in which the list opens. Only the first run in a process meets its characters afresh.
void RoomListOpens(benchmark::State& state) {
    for ([[maybe_unused]] auto run : state) {
        state.PauseTiming();
        RoomList list(state.range(0) != 0);
        const std::int64_t lookups = Typeface::LookupCount();
        state.ResumeTiming();
        list.DrawFrame();
        state.counters["lookups"] = static_cast<double>(Typeface::LookupCount() - lookups);
        state.PauseTiming();
        state.counters["framesToSettle"] = list.Settle();
        state.ResumeTiming();
    }
}

/// Once every character of the names has been looked up.
void RoomListScrolls(benchmark::State& state) {
    RoomList list(state.range(0) != 0);
    list.Settle();
    for ([[maybe_unused]] auto frame : state) {
        list.DrawFrame();
    }
}

BENCHMARK(RoomListOpens)->ArgName("rare")->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(RoomListScrolls)->ArgName("rare")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace driftline
