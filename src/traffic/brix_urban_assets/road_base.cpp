/*
 * Keeps a road's list of lanes in step with its lane count, and names the waypoints at the ends of
 * each lane. Lanes are addressed by their index in `lanes`, and an index outside it throws.
 */
#include "traffic/brix_urban_assets/road_base.h"

#include <fmt/core.h>

namespace driftline::BrixUrbanAssets {

namespace {

// Zero generations is the object itself; climbing past the root gives an empty name.
std::string_view AncestorName(const SceneObject& object, int generations) {
    const SceneObject* ancestor = &object;
    for (int i = 0; i < generations && ancestor != nullptr; ++i) {
        ancestor = ancestor->Parent();
    }
    return ancestor != nullptr ? std::string_view(ancestor->Name()) : std::string_view();
}

// A waypoint stands below its lane, "Lanes" and its road.
void NameConnector(const WaypointSettingsBase* connector, std::string_view suffix) {
    if (connector != nullptr) {
        SceneObject& object = connector->Object();
        // In lane "Lane_0" of road "RoadA", the suffix "-In" gives "RoadA-Lane_0-In".
        object.SetName(fmt::format("{}-{}{}", AncestorName(object, 3), AncestorName(object, 1), suffix));
    }
}

}  // namespace

void WaypointSettingsBase::EditorSetup() {
    neighbors.clear();
    prev.clear();
    otherLanes.clear();
}

void RoadBase::SetDefaults(int laneCount, float width, float spacing) {
    nrOfLanes = laneCount;
    laneWidth = width;
    waypointDistance = spacing;
}

void RoadBase::SetRoadProperties(int globalMaxSpeed, int nrOfCars) {
    // Without this, lanes that already exist would keep their old speed and allowed cars.
    lanes.clear();
    UpdateLaneNumber(globalMaxSpeed, nrOfCars);
}

void RoadBase::UpdateLaneNumber(int maxSpeed, int nrOfCars) {
    // Starts after the existing lanes, which stay untouched: going from 2 to 4 adds lane 2 with
    // direction true and lane 3 with false.
    for (int number = Count(lanes); number < nrOfLanes; ++number) {
        lanes.push_back({.laneDirection = number % 2 == 0, .laneSpeed = maxSpeed});
        lanes.back().UpdateAllowedCars(nrOfCars);
    }
    // Drops surplus lanes from the end. A negative count would turn into a huge size, hence the
    // max.
    lanes.resize(std::max(nrOfLanes, 0));
}

void RoadBase::SwitchDirection(int laneNumber) {
    const LaneConnectors edges = lanes.at(laneNumber).laneEdges;
    // Swaps the two ends, which also renames both waypoints to match.
    AddLaneConnector(edges.outConnector, edges.inConnector, laneNumber);
}

std::vector<int> RoadBase::GetAllowedCars(int laneNumber) const {
    const std::vector<bool>& allowed = lanes.at(laneNumber).allowedCars;
    std::vector<int> types;
    // Turns flags into indices: {true, false, true} gives types 0 and 2.
    for (int type = 0; type < Count(allowed); ++type) {
        if (allowed[type]) {
            types.push_back(type);
        }
    }
    return types;
}

int RoadBase::GetNrOfLanes() const {
    const SceneObject* holder = Object().FindChild("Lanes");
    return holder != nullptr ? Count(holder->Children()) : 0;
}

void RoadBase::AddLaneConnector(WaypointSettingsBase* inConnector, WaypointSettingsBase* outConnector,
                                int index) {
    NameConnector(inConnector, "-In");
    NameConnector(outConnector, "-Out");
    lanes.at(index).laneEdges = {inConnector, outConnector};
}

}  // namespace driftline::BrixUrbanAssets
