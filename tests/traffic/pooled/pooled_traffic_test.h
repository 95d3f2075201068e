/*
 * Sets up a small pool of identical cars on a waypoint graph, for tests that report each arrival
 * by hand. The order matters: AddLane and Link fill the graph, StartTraffic initialises the parts
 * with it, and then Place or HeadFor activates a car. Arrive reports a reached waypoint, and Doing
 * reads the action that the AI chose. Announced actions go back to the pool through a
 * subscription, where the AI can take them into account for other cars.
 */
#pragma once

#include "support/world_test.h"
#include "traffic/brix_traffic_system/driving_ai.h"
#include "traffic/brix_traffic_system/vehicle_positioning_system.h"
#include "traffic/brix_traffic_system/vehicles/engine_sound_component.h"
#include "traffic/brix_traffic_system/vehicles/traffic_vehicles.h"
#include "traffic/brix_traffic_system/vehicles/vehicle_lights_component.h"
#include "traffic/brix_traffic_system/waypoint_manager.h"

namespace driftline::BrixTrafficSystem {

using Action = SpecialDriveActionTypes;
using Actions = DrivingAI::Actions;

/// Stands in for the driving loop that the package lacks: it wires the parts up, and the tests move the cars.
class PooledTrafficTest : public WorldTest {
protected:
    static constexpr int carCount = 6;
    static constexpr int trafficLayer = 9;
    static constexpr int buildingLayer = 10;
    static constexpr int obstacleLayer = 11;
    static constexpr int playerLayer = 12;
    // The pool is given a single kind of car, so its index is 0.
    static constexpr int carType = 0;

    /// Weightless, 4 m long, and sensing from 2 m to 8 m ahead of its middle.
    static void BuildCar(SceneObject& root) {
        root.SetLayer(trafficLayer);
        auto& car = root.Add<VehicleComponent>();
        car.rb = root.Add<RigidBody>();
        // Without gravity a car needs no ground and keeps the height at which it is placed.
        car.rb->useGravity = false;
        car.rb->mass = 1000.0f;
        car.length = 4.0f;
        AddBoxCollider(root, {2, 1, 4});
        car.frontTrigger = root.AddChild("FrontTrigger", {0, 0, 2});
        // Centred 2 + 3.1 = 5.1 m ahead and 6 m long, the box spans 2.1 m to 8.1 m. It begins just
        // beyond the car's own collider, which ends at 2 m.
        AddBoxCollider(car.frontTrigger->AddChild("Box", {0, 0, 3.1f}), {1.8f, 1, 6}).SetTrigger(true);
        for (const float z : {1.5f, -1.5f}) {
            car.allWheels.push_back(
                {.wheelTransform = root.AddChild("Wheel", {0, 0, z}),
                 .wheelPosition = z > 0 ? Wheel::WheelPosition::Front : Wheel::WheelPosition::Back,
                 .wheelRadius = 0.3f,
                 .maxSuspension = 0.2f});
        }
        auto& lamps = root.Add<VehicleLightsComponent>();
        lamps.frontLights = root.AddChild("Front");
        lamps.blinkerLeft = root.AddChild("Left");
        lamps.blinkerRight = root.AddChild("Right");
        root.Add<EngineSoundComponent>().audioSource = root.Add<AudioSource>();
        root.Get<AudioSource>()->clip = std::make_shared<AudioClip>("Engine", 1.0f);
    }

    /// A chain of waypoints; gives the index of its first. Its last is a dead end until it is linked.
    int AddLane(Vec3 start, Vec3 step, int count, int speed = 50) {
        // A waypoint's index is its position in graph, and Link relies on that, so waypoints may
        // be appended but not reordered.
        const int first = Count(graph);
        for (int i = 0; i < count; ++i) {
            graph.push_back(std::make_shared<Waypoint>("Lane", first + i, start + step * i,
                                                       std::vector{VehicleTypes::Car}, std::vector<int>{},
                                                       std::vector<int>{}, std::vector<int>{}, speed, false));
            if (i > 0) {
                Link(first + i - 1, first + i);
            }
        }
        return first;
    }

    // Records the link at both ends, because the AI looks backwards too: a fork whose waypoint has
    // an empty prev leaves the indicator as it was.
    void Link(int from, int to) {
        graph[from]->neighbors.push_back(to);
        graph[from]->giveWay = false;
        graph[to]->prev.push_back(from);
    }

    void StartTraffic() {
        const LayerSetup layers;
        waypoints.Initialize(graph, carCount, false, false);
        pool.Initialize({{{{"Car", BuildCar}}}}, carCount, layers.buildingsLayers, layers.obstaclesLayers,
                        layers.playerLayers, 0.5f);
        positions.Initialize(carCount, waypoints);
        // Cars are added in the pool's order, so that an index means the same car in both.
        for (const VehicleComponent* car : pool.GetVehicleList()) {
            positions.AddCar(car->Object());
        }
        // The AI comes last, as it is handed the other three parts.
        ai.Initialize(carCount, waypoints, pool, positions, false, false, false);
        // Does the driving loop's share: it stores the announced action for the car and keeps the
        // latest value, whichever car that was for.
        AIEvents::onChangeDrivingState.Subscribe(*this, [this](int index, Action action, float value) {
            pool.SetCurrentAction(index, action);
            announcedValue = value;
        });
    }

    VehicleComponent& Car(int index) const { return *pool.GetVehicleList()[index]; }

    /// `front` is where its nose will be.
    void Place(int index, Vec3 front, int target = noWaypoint, float yaw = 0.0f, float speed = 0.0f) {
        pool.ActivateVehicle(Car(index), front, Quat::Yaw(yaw));
        Car(index).rb->velocity = Car(index).GetForwardVector() * speed;
        waypoints.SetTargetWaypointIndex(index, target);
        // Comes last, when the pose, speed and target of the car are in place.
        ai.VehicleActivated(index);
    }

    // Puts the cars 100 m up and 20 m apart, out of reach of each other's 8.1 m sensors, so that
    // waypoints and reported events decide what they do.
    void HeadFor(int index, int target) { Place(index, {20.0f * index, 100, 0}, target); }

    /// The car reaches its target; gives the one that it has afterwards.
    int Arrive(int index) {
        // The AI may refuse to move the car on; the target then stays, and the caller gets the
        // same index back.
        ai.WaypointRequested(index, carType);
        return waypoints.GetTargetWaypointIndex(index);
    }

    Action Doing(int index) const { return ai.currentActiveAction[index]; }

    std::vector<WaypointPtr> graph;
    // Declared ahead of the components below, since members are initialised in order and these are
    // added to it.
    SceneObject& manager = SceneObject::Create("Traffic");
    WaypointManager& waypoints = manager.Add<WaypointManager>();
    TrafficVehicles& pool = manager.Add<TrafficVehicles>();
    VehiclePositioningSystem& positions = manager.Add<VehiclePositioningSystem>();
    DrivingAI& ai = manager.Add<DrivingAI>();
    // Shared by all the cars, so read it before another one announces something.
    float announcedValue = 0.0f;
};

}  // namespace driftline::BrixTrafficSystem
