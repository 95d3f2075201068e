#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <functional>
#include <memory>

#include "career/saved_progress.h"
#include "content/content.h"
#include "content/places/places.h"
#include "engine/app/window.h"
#include "engine/platform/quality.h"
#include "engine/render/offscreen_context.h"
#include "engine/render/renderer.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "traffic/roadwise/vehicle_ai.h"
#include "vehicle/car_controller.h"
#include "vehicle/input.h"
#include "vehicle/scene_manager.h"

namespace driftline {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int framesPerSecond = 60;
constexpr double frameTime = 1.0 / framesPerSecond;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

/// The real scene, with the player's car driving up the main avenue again and again.
class CityDrive {
public:
    explicit CityDrive(std::string_view scene = "City") {
        RegisterContent();
        saved::SetMultiplayer(false);
        Scenes::LoadNow(scene);
        while (VKTA_SceneManager::PlayerVehicle() == nullptr) {
            world.RunFrame(frameTime);
        }
        car = VKTA_SceneManager::PlayerVehicle();
        start = car->Object().WorldPose();
    }

    void RunFrame() {
        constexpr float cruisingSpeed = 60.0f;
        constexpr int framesPerPass = 16 * framesPerSecond;
        if (++frames % framesPerPass == 0) {
            car->Object().SetWorldPose(start);
        }
        const float offCourse =
            car->Object().PointToLocal(start.position.WithZ(car->Object().Position().z + 20.0f)).x;
        car->Inputs()->overrideInternalInputs = true;
        car->Inputs()->OverrideInputs({.throttleInput = Clamp01((cruisingSpeed - car->physicalSpeed) / 10.0f),
                                       .steerInput = Clamp(offCourse * 0.05f, -1.0f, 1.0f)});
        world.RunFrame(frameTime);
        speedSum += car->physicalSpeed;
    }

    /// In km/h. A run in which the car got stuck shows here.
    double MeanSpeed() const { return speedSum / frames; }

private:
    World world;
    Ref<VKTA_CarController> car;
    Pose start;
    int frames = 0;
    double speedSum = 0.0;
};

/// It comes first, so that it pays for loading the driver as a launch does.
void LaunchToFirstFrame(benchmark::State& state) {
    for ([[maybe_unused]] auto launch : state) {
        const OffscreenContext context;
        Renderer renderer;
        const CityDrive drive;
        renderer.DrawOffscreen();
    }
}

/// Runs and draws a frame of the drive.
using DrawnFrame = std::function<void()>;

void MeasureFrames(benchmark::State& state, const CityDrive& drive, const Renderer& renderer,
                   const DrawnFrame& frame) {
    std::vector<double> seconds;
    double triangles = 0.0;
    for ([[maybe_unused]] auto each : state) {
        const Clock::time_point start = Clock::now();
        frame();
        seconds.push_back(SecondsSince(start));
        triangles += renderer.LastFrame().triangles;
    }
    std::ranges::sort(seconds);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["fps"] = benchmark::Counter(Count(seconds), benchmark::Counter::kIsRate);
    const double median = seconds[seconds.size() / 2];
    const double p99 = seconds[seconds.size() * 99 / 100];
    state.counters["medianMs"] = median * 1000.0;
    state.counters["p99Ms"] = p99 * 1000.0;
    state.counters["p99/median"] = p99 / median;
    state.counters["km/h"] = drive.MeanSpeed();
    state.counters["triangles"] = triangles / Count(seconds);
    state.counters["peakMiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void AtLevel(const benchmark::State& state) {
    Quality().SetLevel(static_cast<int>(state.range(0)));
    Quality().shadows = Quality().antiAliasing = true;
}

/// At 1280x720, every frame drawn and finished. The argument is the quality level, with all that it offers
/// switched on. The peak memory is the whole process's, so run one case at a time to see its own.
void Drawing(benchmark::State& state, std::string_view scene) {
    const OffscreenContext context;
    Renderer renderer;
    CityDrive drive(scene);
    AtLevel(state);
    renderer.DrawOffscreen();
    MeasureFrames(state, drive, renderer, [&] {
        drive.RunFrame();
        renderer.DrawOffscreen();
    });
}

/// As Drawing, but shown in a window of the desktop, as a player sees it. With no desktop it is skipped.
void DrawingInWindow(benchmark::State& state) {
    CityDrive drive;
    std::unique_ptr<Window> window;
    try {
        window = std::make_unique<Window>("Driftline");
    } catch (const std::runtime_error& error) {
        state.SkipWithError(error.what());
        return;
    }
    Renderer renderer;
    AtLevel(state);
    renderer.DrawToWindow();
    window->Present();
    MeasureFrames(state, drive, renderer, [&] {
        window->PollEvents();
        drive.RunFrame();
        renderer.DrawToWindow();
        window->Present();
    });
}

/// One iteration is one second of the game.
void WithoutDrawing(benchmark::State& state) {
    CityDrive drive;
    for ([[maybe_unused]] auto second : state) {
        for (int frame = 0; frame < framesPerSecond; ++frame) {
            drive.RunFrame();
        }
    }
    state.counters["timesRealTime"] = benchmark::Counter(1.0, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["km/h"] = drive.MeanSpeed();
}

struct TrafficCost {
    int cars = 0;
    double seconds = 0.0;  ///< Of the processor.
};

/// Half a minute of the city with no player. It holds fewer cars than asked for if it has no room for them.
TrafficCost CostOfTraffic(int cars) {
    World world;
    BuildAndWake([cars] { BuildCity(TimeOfDay::Day, cars); });
    world.RunFrame(frameTime);
    const std::clock_t start = std::clock();
    for (int frame = 0; frame < 30 * framesPerSecond; ++frame) {
        world.RunFrame(frameTime);
    }
    return {Count(FindComponents<Roadwise::VehicleAI>()),
            static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC};
}

void CostPerTrafficCar(benchmark::State& state) {
    for ([[maybe_unused]] auto round : state) {
        const double empty = CostOfTraffic(0).seconds;
        const auto perCar = [empty](const TrafficCost& cost) { return (cost.seconds - empty) / cost.cars; };
        const TrafficCost few = CostOfTraffic(24);
        const TrafficCost many = CostOfTraffic(200);
        state.counters["cars"] = many.cars;
        state.counters["at200/at24"] = perCar(many) / perCar(few);
    }
}

void OnePassAtEachQuality(benchmark::internal::Benchmark* cases) {
    cases->DenseRange(0, 2)
        ->Iterations(900)
        ->Unit(benchmark::kMillisecond)
        ->MeasureProcessCPUTime()
        ->UseRealTime();
}

BENCHMARK(LaunchToFirstFrame)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Drawing, City, "City")->Apply(OnePassAtEachQuality);
BENCHMARK_CAPTURE(Drawing, CityNight, "CityNight")->Apply(OnePassAtEachQuality);
BENCHMARK(DrawingInWindow)->Apply(OnePassAtEachQuality);
BENCHMARK(WithoutDrawing)->Iterations(120)->Unit(benchmark::kMillisecond);
BENCHMARK(CostPerTrafficCar)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace driftline
