/*
 * Turns a CityPlan into linked segments that traffic can follow, in two passes. The first lays the
 * lanes between neighbouring junctions and notes where cars may start. The second joins those
 * lanes with turns and puts junctions under lights or stop signs. The passes cannot be swapped, as
 * the second looks up lanes that must exist by then. The lanes map serves only the building; what
 * lasts are the links in nextSegments and the lists held by the intersections.
 */
#include "content/places/city/road_graph.h"

#include <map>

#include "content/places/city/signals.h"
#include "content/places/city/streets.h"
#include "traffic/roadwise/intersection.h"
#include "traffic/roadwise/segment.h"

namespace driftline {

namespace {

using Roadwise::Intersection;
using Roadwise::IntersectionType;
using Roadwise::Segment;

constexpr int piecesPerLane = 4;
/// Metres past the kerb line at which a lane ends and its turns begin.
constexpr float turnLead = 2.0f;
/// Metres before the stop line at which a car's nose is told to stop.
constexpr float stoppingRoom = 1.0f;
constexpr float lightsSeconds = 10.0f;
/// Drivers pick any link alike, so listing a turn more often keeps the traffic downtown, where the player is.
constexpr int inwardOdds = 2;

struct Lane {
    // A plain pointer, so the segment has to stay at its address while the system adds more of
    // them.
    Segment* segment = nullptr;
    Vec3 start;
    Vec3 end;

    Vec3 Way() const { return (end - start).Normalized(); }
};

class GraphBuilder {
public:
    GraphBuilder(Scenery& scenery, const CityPlan& plan) : scenery(scenery), plan(plan) {}

    RoadGraph Build();

private:
    void AddLane(int from, int to);
    void AddJunction(int index);
    Intersection& AddIntersection(const Junction& junction);
    void AddTurn(const Lane& in, const Lane& out);
    void Govern(Intersection& intersection, const Junction& junction, int neighbour, const Lane& in);

    Scenery& scenery;
    const CityPlan& plan;
    RoadGraph graph;
    std::map<std::pair<int, int>, Lane> lanes;  ///< By the junctions that they lead from and to.
};

RoadGraph GraphBuilder::Build() {
    graph.system = SceneObject::Create("TrafficSystem").Add<Roadwise::TrafficSystem>();
    graph.system->segDetectThresh = 0.5f;
    graph.system->collisionLayers = {"VKTA_Vehicle", std::string(pedestrianLayer)};
    for (int from = 0; from < Count(plan.junctions); ++from) {
        for (const int to : plan.junctions[from].neighbours) {
            AddLane(from, to);
        }
    }
    for (int index = 0; index < Count(plan.junctions); ++index) {
        AddJunction(index);
    }
    return graph;
}

void GraphBuilder::AddLane(int from, int to) {
    const Pose frame = plan.Leaving(plan.junctions[from], to);
    // Both ends stop this far from the centres of their junctions, which leaves room for the
    // turns. If the centres were 100 m apart and the margin 10 m, the lane would run from 10 to 90
    // m, with starting places at 34 and 58 m.
    const float margin = plan.HalfWidth() + turnLead;
    const float length = Distance(frame.position, plan.junctions[to].center);
    Lane& lane = lanes[{from, to}];
    lane.start = frame.ToWorld({plan.laneOffset, 0.0f, margin});
    lane.end = frame.ToWorld({plan.laneOffset, 0.0f, length - margin});
    std::vector<Vec3> points;
    for (int i = 0; i <= piecesPerLane; ++i) {
        points.push_back(Lerp(lane.start, lane.end, static_cast<float>(i) / piecesPerLane));
    }
    lane.segment = &graph.system->AddSegment(points);
    for (const float share : {0.3f, 0.6f}) {
        graph.startingPlaces.push_back({Lerp(lane.start, lane.end, share), frame.rotation});
    }
}

void GraphBuilder::AddJunction(int index) {
    const Junction& junction = plan.junctions[index];
    Intersection* intersection =
        junction.control == JunctionControl::None ? nullptr : &AddIntersection(junction);
    for (const int from : junction.neighbours) {
        // `at` throws for an unknown lane, so neighbours must be mutual: a junction listed by
        // another has to list that one too.
        const Lane& in = lanes.at({from, index});
        for (const int to : junction.neighbours) {
            const Lane& out = lanes.at({index, to});
            // Drivers do not give way to oncoming cars, so they turn left only where they cross one by one.
            const bool turnsLeft = Cross(in.Way(), out.Way()).y < -0.5f;
            if (to != from && !(turnsLeft && junction.control == JunctionControl::Lights)) {
                AddTurn(in, out);
            }
        }
        // Comes after the inner loop because Govern copies the turns of this lane, which must be
        // complete by then.
        if (intersection != nullptr) {
            Govern(*intersection, junction, from, in);
        }
    }
}

Intersection& GraphBuilder::AddIntersection(const Junction& junction) {
    const float width = 2.0f * (plan.StopLine() + stoppingRoom);
    SceneObject& object = graph.system->Object().AddChild("Intersection", junction.center);
    object.SetLayer(Layers::ignoreRaycast);
    AddBoxCollider(object, {width, 2.0f, width}, Vec3::up * 1.2f).SetTrigger(true);
    Intersection& intersection = object.Add<Intersection>();
    intersection.intersectionType = junction.control == JunctionControl::Lights
                                        ? IntersectionType::TRAFFIC_LIGHT
                                        : IntersectionType::STOP;
    // The id is the place in the system's list, so it is taken before the intersection is
    // appended. Odd and even ids start with different groups on red, which keeps the lights from
    // changing in one beat across the city.
    intersection.id = Count(graph.system->intersections);
    intersection.trafficSystem = graph.system;
    intersection.lightsDuration = lightsSeconds;
    intersection.currentRedLightsGroup = 1 + intersection.id % 2;
    graph.system->intersections.emplace_back(intersection);
    return intersection;
}

void GraphBuilder::AddTurn(const Lane& in, const Lane& out) {
    const bool isStraight = Dot(in.Way(), out.Way()) > 0.5f;
    // The corner is where the lines of the two lanes meet, and it bends a curve of which only
    // three inner points are kept, as the lanes hold the ends. From (0, 0) heading along z to a
    // lane starting at (10, 10), the corner is (0, 10) and the middle point (2.5, 7.5). Straight
    // on, half the way is used, which spaces the points evenly.
    const Vec3 corner = in.end + Project(out.start - in.end, in.Way()) * (isStraight ? 0.5f : 1.0f);
    std::vector<Vec3> points;
    for (const float t : {0.25f, 0.5f, 0.75f}) {
        points.push_back(Lerp(Lerp(in.end, corner, t), Lerp(corner, out.start, t), t));
    }
    Segment& turn = graph.system->AddSegment(points);
    turn.nextSegments = {out.segment};
    const bool leadsInward =
        Distance(out.end, OnGround(plan.roads.Center())) < Distance(out.start, OnGround(plan.roads.Center()));
    // The repeated entry is what weights the choice: with one turn inward and one outward, the
    // list has three entries and two of them lead inward.
    in.segment->nextSegments.insert(in.segment->nextSegments.end(), leadsInward ? inwardOdds : 1, turn);
}

void GraphBuilder::Govern(Intersection& intersection, const Junction& junction, int neighbour,
                          const Lane& in) {
    // This pose looks away from the junction, so its left is the right-hand kerb of arriving
    // drivers, and a sign that faces along it faces them.
    const Pose road = plan.Leaving(junction, neighbour);
    const Pose kerbside{road.ToWorld({-plan.HalfWidth() - 0.7f, kerbHeight, plan.StopLine() - 0.6f}),
                        road.rotation};
    if (junction.control == JunctionControl::StopSigns) {
        AddStopSign(scenery, kerbside);
        return;
    }
    // Roads along z form group 1 and roads along x group 2, so opposite arms share their lights
    // and crossing ones do not.
    const int group = std::abs(in.Way().z) > 0.5f ? 1 : 2;
    auto& segments = group == 1 ? intersection.lightsNbr1 : intersection.lightsNbr2;
    segments.emplace_back(in.segment);
    segments.insert(segments.end(), in.segment->nextSegments.begin(), in.segment->nextSegments.end());
    AddTrafficLight(scenery, kerbside, intersection, group);
}

}  // namespace

RoadGraph AddRoadGraph(Scenery& scenery, const CityPlan& plan) {
    return GraphBuilder(scenery, plan).Build();
}

}  // namespace driftline
