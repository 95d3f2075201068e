#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "traffic/brix_urban_assets/path.h"

namespace driftline::BrixUrbanAssets {

// The roads as they are authored, from which the waypoint graph is generated.

class RoadBase;

/// Joins the end of one lane to the start of another.
struct ConnectionCurve {
    std::string name;
    Ref<SceneObject> holder;
    std::optional<Path> curve;
    Ref<RoadBase> fromRoad;
    int fromIndex = 0;
    Ref<RoadBase> toRoad;
    int toIndex = 0;
    bool draw = false;
    bool drawWaypoints = false;
};

class WaypointSettingsBase : public Component {
public:
    std::vector<Ref<WaypointSettingsBase>> neighbors;
    std::vector<Ref<WaypointSettingsBase>> prev;
    std::vector<Ref<WaypointSettingsBase>> otherLanes;
    std::shared_ptr<ConnectionCurve> connection;
    bool stop = false;
    bool draw = true;

    /// Unlinks it from every other waypoint.
    void EditorSetup();
    virtual void Initialize() {}
};

struct LaneConnectors {
    Ref<WaypointSettingsBase> inConnector;
    Ref<WaypointSettingsBase> outConnector;
};

struct Lane {
    LaneConnectors laneEdges{};
    bool laneDirection = true;
    int laneSpeed = 0;
    std::vector<bool> allowedCars{};  ///< By vehicle type.

    /// Types that are new to it are allowed.
    void UpdateAllowedCars(int nrOfCars) { allowedCars.resize(std::max(nrOfCars, Count(allowedCars)), true); }
};

class RoadBase : public Component {
public:
    std::vector<Lane> lanes;
    std::optional<Path> path;
    Vec3 positionOffset;
    Vec3 rotationOffset;
    float laneWidth = 4.0f;
    float waypointDistance = 4.0f;
    int nrOfLanes = 2;
    int selectedSegmentIndex = -1;
    bool draw = false;
    bool isInsidePrefab = false;

    void SetDefaults(int laneCount, float width, float spacing);
    void CreatePath(Vec3 start, Vec3 end) { path.emplace(start, end); }
    /// Makes all lanes afresh.
    void SetRoadProperties(int globalMaxSpeed, int nrOfCars);
    /// Adds or drops lanes until there are `nrOfLanes`. They run in alternating directions.
    void UpdateLaneNumber(int maxSpeed, int nrOfCars);
    void SwitchDirection(int laneNumber);
    std::vector<int> GetAllowedCars(int laneNumber) const;
    /// Of the lanes that have been generated below the child "Lanes".
    int GetNrOfLanes() const;
    /// Names both waypoints after their road and lane.
    void AddLaneConnector(WaypointSettingsBase* inConnector, WaypointSettingsBase* outConnector, int index);
};

}  // namespace driftline::BrixUrbanAssets
