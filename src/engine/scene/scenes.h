#pragma once

#include <string>
#include <string_view>

#include "engine/core/event.h"

namespace driftline {

/// A load in the background. Its progress waits at `readyProgress` for as long as activation is held back.
struct SceneLoad {
    static constexpr float readyProgress = 0.9f;

    float progress = 0.0f;
    bool allowActivation = true;
    bool isDone = false;
};

/// The game's scenes, and the switch from one to the next. A switch destroys every top-level object that is
/// not kept across scenes. Asking for an unknown scene logs an error and changes nothing.
class Scenes {
public:
    /// Creates the scene's top-level objects, which wake together when it returns.
    using Builder = std::function<void()>;

    /// Raised once the new scene is awake, before its first frame.
    static inline Event<> OnActiveSceneChanged;

    static void Register(int index, std::string_view name, Builder build);
    /// -1 for an unknown name.
    static int IndexOf(std::string_view name);
    /// Empty for an unknown index.
    static std::string NameOf(int index);
    /// In the order of their indices.
    static std::vector<std::string> Names();

    /// -1 before the first load.
    static int ActiveIndex();
    static std::string ActiveName() { return NameOf(ActiveIndex()); }
    /// The active scene is awake but has not had a frame yet, so its cameras are not in place.
    static bool JustSwitched();

    /// Switches at the end of the frame. A later request replaces an earlier one.
    static void Load(int index);
    static void Load(std::string_view name);
    /// Null for an unknown scene.
    static std::shared_ptr<SceneLoad> LoadInBackground(int index);
    static std::shared_ptr<SceneLoad> LoadInBackground(std::string_view name);
    static bool IsLoading();
    /// For the start of a run and for tests; never from inside a frame.
    static void LoadNow(std::string_view name);

private:
    friend class World;

    static void AdvanceBackgroundLoad();
    static void SwitchIfDue();
};

}  // namespace driftline
