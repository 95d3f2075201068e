#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/scene/component.h"

namespace driftline {

float LengthOfPath(std::span<const Vec3> corners);

/// Finds the way from its object to a destination over the scene's NavigationSurface. It only advises:
/// whoever owns it does the moving.
class NavigationAgent : public Component {
public:
    float radius = 0.5f;  ///< A corner of the path this near counts as passed.
    float height = 2.0f;
    float speed = 3.5f;
    float angularSpeed = 120.0f;
    float acceleration = 8.0f;
    int avoidancePriority = 50;

    /// There is walkable ground under the object, or close beside it.
    bool IsOnMesh() const;
    /// Cheap enough for every step. False when there is no path; where the destination cannot be reached, the
    /// path leads as near as it can.
    bool SetDestination(Vec3 worldPoint);
    void ResetPath();

    bool HasPath() const { return !corners.empty(); }
    /// From where the agent stood at the last update to the end.
    const std::vector<Vec3>& PathCorners() const { return corners; }
    /// 0 without a path.
    float PathLength() const { return LengthOfPath(corners); }
    /// Toward the next corner at `speed`; zero without a path, and at its end.
    Vec3 DesiredVelocity() const;

private:
    void OnFrame() override;
    void OnDisable() override { ResetPath(); }

    void PlanIfDue();

    std::optional<Vec3> destination;
    Vec3 plannedFrom;
    Vec3 plannedTo;
    std::vector<Vec3> corners;
};

}  // namespace driftline
