#include <benchmark/benchmark.h>

#include "engine/scene/world.h"
#include "support/allocations.h"
#include "support/circling_cars.h"

namespace driftline::circling {
namespace {

/// Cars that circle side by side, a whole frame of the engine to each step.
class OurCars {
public:
    OurCars(int count, int sceneryCount) {
        AddBoxCollider(SceneObject::Create("Ground"), groundSize, Vec3::down);
        for (int i = 0; i < sceneryCount; ++i) {
            const int street = i / 500;
            const Vec3 place{static_cast<float>(street) * spacing - 15.0f, 2.0f,
                             static_cast<float>(i % 500) - 50.0f};
            AddBoxCollider(SceneObject::Create("Post", {place}), {0.3f, 4.0f, 0.3f});
        }
        for (int i = 0; i < count; ++i) {
            rigs.emplace_back(StartOf(i)).Steer(steerAngle);
        }
    }

    void Step(float seconds = step) {
        for (const WheelRig& rig : rigs) {
            rig.Drive(rig.body.velocity.Length() < circlingSpeed ? driveTorque : 0.0f);
        }
        world.RunFrame(seconds);
    }

    float Speed() const { return rigs.front().body.velocity.Length(); }

    World world;
    std::vector<WheelRig> rigs;
};

void WheelsAgainstBulletVehicles(benchmark::State& state) {
    OurCars ours(64, 0);
    BulletCars theirs(64);
    CompareInTurns(state, ours, theirs);
}
BENCHMARK(WheelsAgainstBulletVehicles);

void FrameOf25CarsAmongScenery(benchmark::State& state) {
    OurCars cars(25, static_cast<int>(state.range()));
    for (const WheelRig& rig : cars.rigs) {
        rig.body.interpolate = true;
    }
    WarmUp(cars);
    std::int64_t allocations = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const std::int64_t before = AllocationCount();
        cars.Step(1.0f / 60.0f);
        allocations += AllocationCount() - before;
    }
    state.counters["allocations"] = static_cast<double>(allocations);
}
BENCHMARK(FrameOf25CarsAmongScenery)->Arg(0)->Arg(10'000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace driftline::circling
