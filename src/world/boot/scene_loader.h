#pragma once

#include "engine/scene/component.h"

namespace driftline {
class Image;
struct SceneLoad;
}  // namespace driftline

namespace driftline::boot {

/// Loads a scene in the background behind a bar. The bar fills by the clock, and the scene does not wait for
/// it.
class SceneLoader : public Component {
public:
    float time = 0.0f;
    float second1 = 0.0f;  ///< Seconds for a full bar.
    Ref<Image> slider;
    int sceneToLoad = 1;
    bool isLoadingComplete = false;
    std::shared_ptr<SceneLoad> asyncLoad;

private:
    void OnCreate() override;
    void OnFirstFrame() override { StartRoutine(Load()); }
    void OnFrame() override;

    Routine Load();
    void AdvanceBar();
};

}  // namespace driftline::boot
