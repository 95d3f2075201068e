#include <benchmark/benchmark.h>

#include "engine/scene/find.h"
#include "engine/scene/world.h"
#include "support/allocations.h"

namespace driftline {
namespace {

class Spinner : public Component {
    void OnPhysicsStep() override { angle += Time::Delta(); }
    void OnFrame() override { Object().SetLocalRotation(Quat::Yaw(angle)); }

    float angle = 0.0f;
};

void Populate(std::int64_t count) {
    for (int i = 0; i < count; ++i) {
        SceneObject::Create("Object " + std::to_string(i)).Add<Spinner>();
    }
}

void FindByName(benchmark::State& state) {
    const World world;
    Populate(state.range());
    for ([[maybe_unused]] auto iteration : state) {
        benchmark::DoNotOptimize(FindObject("Object 77"));
    }
}
BENCHMARK(FindByName)->Arg(100)->Arg(10'000);

void FrameOverComponents(benchmark::State& state) {
    World world;
    Populate(state.range());
    world.RunFrame(0.02);
    std::int64_t allocations = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const std::int64_t before = AllocationCount();
        world.RunFrame(0.02);
        allocations += AllocationCount() - before;
    }
    state.counters["allocations"] = static_cast<double>(allocations);
}
BENCHMARK(FrameOverComponents)->Arg(10'000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace driftline
