/*
 * Keeps the one live World behind a file-local pointer and runs its frames. The constructor sets
 * that pointer and starts the clock and the random source anew; the destructor clears it. RunFrame
 * fixes the order in which hooks, dispatcher calls, routines, physics steps and scene switches
 * follow one another.
 */
#include "engine/scene/world.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/core/random.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scenes.h"

namespace driftline {
namespace {

World* currentWorld = nullptr;

}  // namespace

Runtime& Runtime::Current() {
    return *World::Current().runtime;
}

World::World(std::uint64_t seed) : runtime(std::make_unique<Runtime>()) {
    if (currentWorld != nullptr) {
        throw std::logic_error("there is a world already");
    }
    currentWorld = this;
    Time::state = {};
    Random() = RandomSource(seed);
}

World::~World() {
    runtime->hierarchy.DestroyScene(Hierarchy::Survivors::Destroy);
    runtime.reset();
    EndRun();
    // Cleared last, because World::Current() must still answer while the scene and the runtime are
    // torn down.
    currentWorld = nullptr;
}

World& World::Current() {
    if (currentWorld == nullptr) {
        throw std::logic_error("there is no world");
    }
    return *currentWorld;
}

void World::RunFrame(double realSeconds) {
    Time::BeginFrame(realSeconds);
    RunStages(Stage::Devices, Stage::Adverts);
    Scenes::AdvanceBackgroundLoad();
    runtime->dispatcher.RunFirstFrames();
    RunDuePhysicsSteps();

    runtime->dispatcher.Run(Recurring::Frame);
    runtime->routines.ResumeDue(ResumePoint::Frame);
    runtime->delayedCalls.RunDue();
    RunStages(Stage::Navigation, Stage::Animation);

    runtime->dispatcher.Run(Recurring::AfterFrame);
    runtime->routines.ResumeDue(ResumePoint::EndOfFrame);
    RunStage(Stage::Effects);

    runtime->hierarchy.DestroyPending();
    RunStages(Stage::Streams, Stage::Store);
    Scenes::SwitchIfDue();
    RunStages(Stage::Layout, Stage::Overlay);
}

void World::AddHook(Stage stage, std::function<void()> hook) {
    hooks[static_cast<std::size_t>(stage)].push_back(std::move(hook));
}

void World::RunStages(Stage first, Stage last) {
    // Both ends are included and the enum's order counts: Devices to Adverts is 0 to 4, so five
    // stages run.
    for (int stage = static_cast<int>(first); stage <= static_cast<int>(last); ++stage) {
        RunStage(static_cast<Stage>(stage));
    }
}

void World::RunStage(Stage stage) {
    // In a std::list, a hook may add another during this loop; one added to the same stage still
    // runs in this pass.
    for (const std::function<void()>& hook : hooks[static_cast<std::size_t>(stage)]) {
        try {
            // Each hook has its own try, so a logic_error ends that hook alone. Other exceptions
            // leave RunFrame.
            hook();
        } catch (const std::logic_error& error) {
            Log::Error("A handler failed: {}", error.what());
        }
    }
}

void World::RunDuePhysicsSteps() {
    RunStage(Stage::BeforeSteps);
    // Runs zero or more times in a frame, unlike the stages around it.
    while (Time::BeginStepIfDue()) {
        runtime->dispatcher.Run(Recurring::PhysicsStep);
        RunStages(Stage::Simulate, Stage::Contacts);
        runtime->routines.ResumeDue(ResumePoint::PhysicsStep);
        Time::EndStep();
    }
    RunStage(Stage::AfterSteps);
}

}  // namespace driftline
