/*
 * Collects the indices of what lies in one cell, with separate lists for cars and pedestrians.
 * Each waypoint goes into its general list, and those fit for spawning also into a second one with
 * the types allowed there.
 */
#include "traffic/brix_urban_assets/grid_cell.h"

namespace driftline::BrixUrbanAssets {

void GridCell::AddWaypoint(int waypointIndex, std::optional<std::string_view> name,
                           std::vector<int> allowedCars, bool isInIntersection) {
    waypointsInCell.push_back(waypointIndex);
    // A waypoint without a name, or with "Connect" anywhere in it, is listed but gets no spawn
    // entry.
    if (name && name->find("Connect") == std::string_view::npos && !isInIntersection) {
        spawnWaypoints.push_back({waypointIndex, std::move(allowedCars)});
    }
}

void GridCell::AddPedestrianWaypoint(int waypointIndex, std::string_view /*name*/,
                                     std::vector<int> allowedPedestrians) {
    pedestriansWaypointsInCell.push_back(waypointIndex);
    pedestrianSpawnWaypoints.push_back({waypointIndex, std::move(allowedPedestrians)});
}

void GridCell::AddIntersection(int intersection) {
    // An intersection may be reported repeatedly but is listed once.
    if (std::ranges::count(intersectionsInCell, intersection) == 0) {
        intersectionsInCell.push_back(intersection);
    }
}

// Leaves the pedestrian lists as they are.
void GridCell::ClearReferences() {
    waypointsInCell.clear();
    spawnWaypoints.clear();
    intersectionsInCell.clear();
}

void GridCell::ClearPedestrianReferences() {
    pedestriansWaypointsInCell.clear();
    pedestrianSpawnWaypoints.clear();
}

}  // namespace driftline::BrixUrbanAssets
