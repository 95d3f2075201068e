/*
 * Benchmarks the engine's own cars, against Bullet's vehicles and by themselves. Coupes sets up a
 * World with a ground and a fleet spawned from one template, and gives each car its inputs before
 * it runs a frame. Hooks around the physics steps time them, so that their cost can be told from
 * that of the whole frame. Two benchmarks hand a Coupes and a BulletCars to CompareInTurns; the
 * other two warm up a Coupes alone and count its allocations as well.
 */
#include <benchmark/benchmark.h>

#include "content/cars/car_builder.h"
#include "content/cars/cars.h"
#include "content/cars/grounds.h"
#include "content/content.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "support/allocations.h"
#include "support/circling_cars.h"
#include "vehicle/car_controller.h"
#include "vehicle/drivetrain/wheel_collider.h"
#include "vehicle/input.h"

namespace driftline::circling {
namespace {

// How a fleet is built and driven: by default a rolling chassis held near the circling speed, or,
// when sliding, full throttle and steering input throughout.
struct Outing {
    CarAssembly (*build)(SceneObject& root, const CarDesign& design) = BuildRollingChassis;
    bool sliding = false;
};

/// Coupés that drive in circles, a whole frame of the engine to each step.
class Coupes {
public:
    explicit Coupes(int count, Outing outing = {}) : sliding(outing.sliding) {
        RegisterContent();
        AddDrivingSystems(sliding ? presets::drift : presets::stable);
        // The box is 4 high with its centre 2 below the origin, which puts its top at height 0.
        AddBoxCollider(SceneObject::Create("Ground"), groundSize * 2.0f, Vec3::down * groundSize.y).material =
            SurfaceOf(Ground::Asphalt);
        // The hooks capture this, so a Coupes has to stay where it was constructed.
        world.AddHook(Stage::BeforeSteps, [this] { stepStart = Clock::now(); });
        world.AddHook(Stage::AfterSteps, [this] { lastStep = Clock::now() - stepStart; });
        const CarDesign& design = CarDesignNamed("Target");
        const Template coupe(design.name, [&](SceneObject& root) { outing.build(root, design); });
        for (int i = 0; i < count; ++i) {
            const Vec3 start = StartOf(i).position + Vec3::up * RideHeight(design);
            cars.push_back(coupe.Spawn(start, {})->Get<VKTA_CarController>());
            cars.back()->Inputs()->overrideInternalInputs = true;
        }
    }

    void Step() {
        for (const VKTA_CarController* car : cars) {
            // physicalSpeed is in km/h and is brought to m/s first. A car at 6 m/s is 2 short and
            // gets a throttle of 0.5; above 8 m/s the value turns negative.
            const float shortfall = circlingSpeed - car->physicalSpeed / kmhPerMetrePerSecond;
            car->Inputs()->OverrideInputs(
                sliding ? VKTA_Inputs{.throttleInput = 1.0f, .steerInput = 1.0f}
                        : VKTA_Inputs{.throttleInput = shortfall / 4.0f, .steerInput = 0.5f});
        }
        world.RunFrame(step);
    }

    float Speed() const { return cars.front()->Rigid().velocity.Length(); }

    float RearSlip() const { return cars.front()->AllWheelColliders().back()->totalSlip; }

    /// The part of the last frame that was its physics step.
    double StepMicroseconds() const { return lastStep.count(); }

private:
    using Clock = std::chrono::steady_clock;

    bool sliding;
    // The hooks write stepStart and lastStep, so both are declared before the world and outlive
    // it.
    Clock::time_point stepStart;
    std::chrono::duration<double, std::micro> lastStep{};
    World world;
    std::vector<VKTA_CarController*> cars;
};

void CarsAgainstBulletVehicles(benchmark::State& state) {
    Coupes ours(64);
    BulletCars theirs(64);
    CompareInTurns(state, ours, theirs);
}
BENCHMARK(CarsAgainstBulletVehicles)->Unit(benchmark::kMicrosecond);

// Our cars come from BuildCar here, while the Bullet side keeps the same plain vehicles.
void EquippedCarsAgainstBulletVehicles(benchmark::State& state) {
    Coupes ours(16, {.build = BuildCar});
    BulletCars theirs(16);
    CompareInTurns(state, ours, theirs);
}
BENCHMARK(EquippedCarsAgainstBulletVehicles)->Unit(benchmark::kMicrosecond);

void EquippedCar(benchmark::State& state) {
    Coupes car(1, {.build = BuildCar, .sliding = state.range() == 1});
    WarmUp(car);
    // Counting starts after the warm-up, so what the cars allocate while settling is left out. The
    // counter is a total over the iterations, not a figure per step.
    std::int64_t allocations = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const std::int64_t before = AllocationCount();
        car.Step();
        allocations += AllocationCount() - before;
    }
    state.counters["allocations"] = static_cast<double>(allocations);
    state.counters["rear_slip"] = car.RearSlip();
}
BENCHMARK(EquippedCar)->ArgName("sliding")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void CostPerCar(benchmark::State& state) {
    Coupes cars(static_cast<int>(state.range()));
    WarmUp(cars);
    std::vector<double> frames;
    std::vector<double> steps;
    std::int64_t allocations = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const std::int64_t before = AllocationCount();
        const double microseconds = MicrosecondsForAStep(cars);
        // The second reading comes before the push_backs, whose growing vectors would otherwise be
        // counted as the engine's allocations.
        allocations += AllocationCount() - before;
        frames.push_back(microseconds);
        steps.push_back(cars.StepMicroseconds());
    }
    // Both times are shared out among the cars: a median step of 320 us with 16 cars is reported
    // as 20.
    state.counters["step_us"] = Median(steps) / static_cast<double>(state.range());
    state.counters["with_frame_us"] = Median(frames) / static_cast<double>(state.range());
    state.counters["allocations"] = static_cast<double>(allocations);
}
BENCHMARK(CostPerCar)->Arg(16)->Arg(256)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace driftline::circling
