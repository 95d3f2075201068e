#pragma once

#include "engine/physics/physics.h"
#include "vehicle/singleton.h"

namespace driftline {

/// A spectator at the roadside, who watches the car pass and then jumps ahead of it again.
class VKTA_FixedCamera : public VKTA_Singleton<VKTA_FixedCamera> {
public:
    static constexpr std::string_view typeName = "VKTA_FixedCamera";

    bool canTrackNow = false;  ///< Set while the player camera rides here.
    float maxDistance = 50.0f;
    float minimumFOV = 20.0f;
    float maximumFOV = 60.0f;
    Vec3 targetPosition;
    float distance = 0.0f;

    /// Takes a spot ahead of the car from which it sees the car, or else the nearest one on the way there.
    void ChangePosition();

private:
    void AfterFrame() override;

    void StandAhead(const SceneObject& car);
    bool SeesFromHere(const SceneObject& car) const;
    void StepInFrontOfObstacle(const SceneObject& car);
    static std::optional<RayHit> ObstacleBetween(Vec3 from, Vec3 to, const SceneObject& car);
    static LayerMask Obstacles();

    float WantedFieldOfView() const;
};

}  // namespace driftline
