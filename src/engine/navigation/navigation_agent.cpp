/*
 * Plans a path over the scene's navigation mesh and derives the velocity that follows it.
 * SetDestination and OnFrame both go through PlanIfDue, which replaces the corners only when the
 * agent or its goal has moved far enough. DesiredVelocity reports a velocity and moves nothing
 * itself.
 */
#include "engine/navigation/navigation_agent.h"

#include "engine/navigation/navigation_mesh.h"
#include "engine/scene/find.h"

namespace driftline {
namespace {

/// A path is planned again once either of its ends has moved this far.
constexpr float replanningDistance = 0.5f;

// Null when the scene has no surface or the one found is not live.
NavigationMesh* SceneMesh() {
    NavigationSurface* surface = FindComponent<NavigationSurface>();
    return surface != nullptr && surface->IsLive() ? &surface->Walkable() : nullptr;
}

}  // namespace

bool NavigationAgent::IsOnMesh() const {
    NavigationMesh* mesh = SceneMesh();
    return IsLive() && mesh != nullptr && mesh->Covers(Object().Position());
}

// While the agent is not live the new point is ignored, and the answer concerns the path it
// already has.
bool NavigationAgent::SetDestination(Vec3 worldPoint) {
    if (IsLive()) {
        destination = worldPoint;
        PlanIfDue();
    }
    return HasPath();
}

void NavigationAgent::ResetPath() {
    destination.reset();
    corners.clear();
}

float LengthOfPath(std::span<const Vec3> corners) {
    float length = 0.0f;
    for (std::size_t i = 1; i < corners.size(); ++i) {
        length += Distance(corners[i - 1], corners[i]);
    }
    return length;
}

Vec3 NavigationAgent::DesiredVelocity() const {
    // Heads for the first corner further away than the radius, ignoring height. When none is left,
    // the velocity is zero.
    for (std::size_t i = 1; i < corners.size(); ++i) {
        const Vec3 way = (corners[i] - Object().Position()).WithY(0.0f);
        if (way.Length() > radius) {
            return way.Normalized() * speed;
        }
    }
    return {};
}

void NavigationAgent::OnFrame() {
    if (destination) {
        PlanIfDue();
    }
}

void NavigationAgent::PlanIfDue() {
    const Vec3 position = Object().Position();
    // Distances count from the last planning, not the last frame, so slow drift adds up. Without a
    // path, planning is tried again on each call.
    if (HasPath() && Distance(position, plannedFrom) < replanningDistance &&
        Distance(*destination, plannedTo) < replanningDistance) {
        return;
    }
    plannedFrom = position;
    plannedTo = *destination;
    // Cleared first, so that no old path survives when there is no mesh.
    corners.clear();
    if (NavigationMesh* mesh = SceneMesh()) {
        mesh->FindPath(plannedFrom, plannedTo, corners);
    }
}

}  // namespace driftline
