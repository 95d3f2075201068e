#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>

namespace driftline {

struct Runtime;

/// The points of a frame at which the engine's other modules do their work, in the order in which they come.
enum class Stage {
    Devices,
    Actions,
    Pointers,
    Network,
    Adverts,
    BeforeSteps,  ///< After the pending first frames; in every frame, whether or not a step is due.
    Simulate,     ///< In each physics step, after OnPhysicsStep.
    Contacts,     ///< In each physics step.
    AfterSteps,
    Navigation,  ///< After OnFrame, the routines and the delayed calls.
    Animation,
    Effects,  ///< After AfterFrame.
    Streams,  ///< After destruction.
    Store,
    Layout,  ///< After a pending scene switch.
    Audio,
    Draw,
    Overlay,
};

/// One run of the game: its objects, its clock and its frame. There is one at a time, and everything in the
/// engine works on that one. It needs no window, sound device or file.
class World {
public:
    explicit World(std::uint64_t seed = 1);
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    static World& Current();

    void RunFrame(double realSeconds);
    /// For the rest of the run. A system calls this from its constructor, and is made by PerRun.
    void AddHook(Stage stage, std::function<void()> hook);

private:
    friend struct Runtime;

    void RunStages(Stage first, Stage last);
    void RunStage(Stage stage);
    void RunDuePhysicsSteps();

    std::unique_ptr<Runtime> runtime;
    std::array<std::list<std::function<void()>>, static_cast<std::size_t>(Stage::Overlay) + 1> hooks;
};

}  // namespace driftline
