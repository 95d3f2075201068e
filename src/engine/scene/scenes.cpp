/*
 * Keeps the table of scenes and at most one pending load, and carries out the switch between
 * scenes. A request only records an index and a fresh SceneLoad; nothing is destroyed or built
 * until SwitchIfDue finds that load ready and allowed to activate. The Load forms jump straight to
 * ready progress, while a background load climbs there through AdvanceBackgroundLoad.
 */
#include "engine/scene/scenes.h"

#include <map>

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/scene/runtime.h"

namespace driftline {
namespace {

/// A scene is built by code in one go; a background load takes a few frames so that a screen can show it.
constexpr float progressPerFrame = 0.3f;

struct SceneEntry {
    std::string name;
    Scenes::Builder build;
};

// The ordered map gives Names its order, and makes IndexOf pick the lowest index when two scenes
// share a name.
struct SceneList {
    std::map<int, SceneEntry> byIndex;
    int active = -1;
    std::int64_t switchedInFrame = -1;
    int requested = -1;
    std::shared_ptr<SceneLoad> load;
};

SceneList& List() {
    return PerRun<SceneList>();
}

void SkipToReady(const std::shared_ptr<SceneLoad>& load) {
    if (load) {
        load->progress = SceneLoad::readyProgress;
    }
}

}  // namespace

void Scenes::Register(int index, std::string_view name, Builder build) {
    List().byIndex[index] = {std::string(name), std::move(build)};
}

int Scenes::IndexOf(std::string_view name) {
    for (const auto& [index, scene] : List().byIndex) {
        if (scene.name == name) {
            return index;
        }
    }
    return -1;
}

std::string Scenes::NameOf(int index) {
    const auto found = List().byIndex.find(index);
    return found != List().byIndex.end() ? found->second.name : "";
}

std::vector<std::string> Scenes::Names() {
    std::vector<std::string> names;
    for (const auto& [index, scene] : List().byIndex) {
        names.push_back(scene.name);
    }
    return names;
}

int Scenes::ActiveIndex() {
    return List().active;
}

bool Scenes::JustSwitched() {
    // The counts match until BeginFrame counts the next frame. The initial -1 matches no frame,
    // because counting starts at 0.
    return List().switchedInFrame == Time::FrameCount();
}

void Scenes::Load(int index) {
    SkipToReady(LoadInBackground(index));
}

void Scenes::Load(std::string_view name) {
    SkipToReady(LoadInBackground(name));
}

std::shared_ptr<SceneLoad> Scenes::LoadInBackground(int index) {
    SceneList& list = List();
    if (!list.byIndex.contains(index)) {
        Log::Error("There is no scene with index {}.", index);
        return nullptr;
    }
    // Both fields are overwritten, which is how a later request wins. The SceneLoad it replaces is
    // dropped and does not get isDone from the switch.
    list.requested = index;
    list.load = std::make_shared<SceneLoad>();
    return list.load;
}

std::shared_ptr<SceneLoad> Scenes::LoadInBackground(std::string_view name) {
    const int index = IndexOf(name);
    if (index < 0) {
        Log::Error("There is no scene \"{}\".", name);
        return nullptr;
    }
    return LoadInBackground(index);
}

bool Scenes::IsLoading() {
    return List().load != nullptr;
}

void Scenes::LoadNow(std::string_view name) {
    Load(name);
    SwitchIfDue();
}

void Scenes::AdvanceBackgroundLoad() {
    if (const std::shared_ptr<SceneLoad>& load = List().load) {
        // Progress goes 0.3, 0.6, 0.9, so a load is ready on the third call. The cap gives exactly
        // readyProgress, the value that SwitchIfDue compares with.
        load->progress = std::min(load->progress + progressPerFrame, SceneLoad::readyProgress);
    }
}

void Scenes::SwitchIfDue() {
    SceneList& list = List();
    if (!list.load || !list.load->allowActivation || list.load->progress < SceneLoad::readyProgress) {
        return;
    }
    // Taken out before anything is destroyed or built, so that a load requested by the new scene's
    // builder stays pending for a later switch.
    const std::shared_ptr<SceneLoad> load = std::exchange(list.load, nullptr);
    const int index = list.requested;
    Hierarchy& hierarchy = Runtime::Current().hierarchy;
    hierarchy.DestroyScene(Hierarchy::Survivors::Keep);

    // Set ahead of the build, so code that runs while the scene is built and woken already sees
    // the new ActiveIndex, and SinceSceneLoad counts from this moment.
    list.active = index;
    list.switchedInFrame = Time::FrameCount();
    Time::state.sceneLoadedAt = Time::state.now;
    hierarchy.BuildAndWake(list.byIndex.at(index).build);
    load->progress = 1.0f;
    load->isDone = true;
    OnActiveSceneChanged.Raise();
}

}  // namespace driftline
