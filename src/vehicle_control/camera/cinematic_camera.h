#pragma once

#include "vehicle/singleton.h"

namespace driftline {

/// Runs ahead of the followed car and faces it. An animation may move the pivot to frame its shots.
class VKTA_CinematicCamera : public VKTA_Singleton<VKTA_CinematicCamera> {
public:
    static constexpr std::string_view typeName = "VKTA_CinematicCamera";

    Ref<SceneObject> pivot;
    Vec3 targetPosition;
    float targetFOV = 60.0f;

    /// What the player camera rides on. It is created when none was given.
    SceneObject& Pivot();

private:
    void OnFirstFrame() override;
    void OnFrame() override { RunAhead(); }

    void RunAhead();
};

/// Hands an animated field of view to the cinematic camera above it.
class VKTA_FOVForCinematicCamera : public Component {
public:
    Ref<VKTA_CinematicCamera> cinematicCamera;
    float FOV = 30.0f;

private:
    void OnCreate() override { cinematicCamera = GetInParents<VKTA_CinematicCamera>(); }
    void OnFrame() override;
};

}  // namespace driftline
