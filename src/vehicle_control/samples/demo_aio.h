#pragma once

#include "engine/scene/component.h"

namespace driftline {

/// A launcher for the sample scenes that outlives them. Any of its links may be missing.
class VKTA_DemoAIO : public Component {
public:
    /// The first one to be created; later ones destroy their objects.
    static inline Ref<VKTA_DemoAIO> Instance;

    Ref<SceneObject> content;  ///< Shown in scene 0.
    Ref<SceneObject> loading;
    Ref<SceneObject> back;  ///< Shown in the others, unless they have a way back of their own.
    std::vector<Ref<SceneObject>> netplayButtons;
    std::vector<Ref<SceneObject>> sharedAssetsButtons;
    Ref<SceneObject> netplayInfo;
    Ref<SceneObject> sharedAssetsInfo;

    void LoadScene(int levelIndex) const;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
};

}  // namespace driftline
