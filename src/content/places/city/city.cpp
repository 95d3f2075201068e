#include "content/kit/daylight.h"
#include "content/places/city/blocks.h"
#include "content/places/city/road_graph.h"
#include "content/places/city/streets.h"
#include "content/places/city/traffic_car.h"

namespace driftline {

namespace {

constexpr int spawnRows = 4;
constexpr float spawnSpacing = 9.0f;
constexpr float spawnKerbGap = 1.5f;
/// A car starts on one of this many free places nearest the middle of the city.
constexpr int downtownPlaces = 60;

/// Along both kerbs of the road that leads north to the middle of the city, clear of the driving lanes. The
/// right kerb has one more, nearest the junction.
std::vector<Pose> SpawnPoints(const CityPlan& plan) {
    const Vec3 middle = plan.junctions[plan.junctions.size() / 2].center;
    const auto at = [&](float side, int row) {
        const float back = plan.StopLine() + spawnSpacing * (static_cast<float>(spawnRows - row) + 0.6f);
        return Pose{middle + Vec3{side * (plan.HalfWidth() - spawnKerbGap), 0.0f, -back}};
    };
    std::vector<Pose> points;
    for (const float side : {1.0f, -1.0f}) {
        for (int row = 0; row < spawnRows; ++row) {
            points.push_back(at(side, row));
        }
    }
    points.push_back(at(1.0f, spawnRows));
    return points;
}

void AddTraffic(RoadGraph graph, int carCount, TimeOfDay time) {
    std::vector<Pose>& free = graph.startingPlaces;
    std::ranges::stable_sort(free, {}, [](const Pose& place) { return place.position.Length(); });
    for (int car = 0; car < carCount && !free.empty(); ++car) {
        const auto place = free.begin() + Random().Range(0, std::min(Count(free), downtownPlaces));
        AddTrafficCar(*graph.system, *place, car, time);
        free.erase(place);
    }
}

}  // namespace

Place BuildCity(TimeOfDay time, int trafficCars) {
    const CityPlan plan = CityPlan::Load();
    time == TimeOfDay::Day ? AddDaylight() : AddNightLight();
    Scenery scenery("City", time);
    AddStreets(scenery, plan);
    for (const CityBlock& block : plan.blocks) {
        AddBlock(scenery, block);
    }
    AddTraffic(AddRoadGraph(scenery, plan), trafficCars, time);
    return {SpawnPoints(plan)};
}

}  // namespace driftline
