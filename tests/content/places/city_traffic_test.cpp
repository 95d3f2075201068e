#include "content/cars/car_builder.h"
#include "content/cars/cars.h"
#include "content/content.h"
#include "content/places/city/road_graph.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/find.h"
#include "support/world_test.h"
#include "traffic/roadwise/intersection.h"
#include "traffic/roadwise/vehicle_ai.h"

namespace driftline {
namespace {

using Roadwise::Intersection;
using Roadwise::IntersectionType;
using Roadwise::Status;
using Roadwise::VehicleAI;

#ifdef __SANITIZE_ADDRESS__
constexpr int secondsWatched = 60;
#else
constexpr int secondsWatched = 600;
#endif

/// Rides in a traffic car and takes notes.
class Examiner : public Component, public ContactListener {
public:
    int crashes = 0;
    float stoodFor = 0.0f;
    float longestStand = 0.0f;
    float leastUpright = 1.0f;
    float highest = 0.0f;

private:
    /// A car that reaches the lights just as they turn green goes at once, and may clip one that is still
    /// crossing. That is the rule of the road here, and both must get over it.
    void OnContactBegin(const Collision& collision) override {
        const auto holdsUs = [this](const Intersection* junction) {
            return junction->intersectionType == IntersectionType::TRAFFIC_LIGHT &&
                   junction->Get<Collider>()->WorldBounds().Contains(Object().Position() + Vec3::up);
        };
        const bool metAtLights = collision.Object().Get<VehicleAI>() != nullptr &&
                                 std::ranges::any_of(FindComponents<Intersection>(), holdsUs);
        crashes += metAtLights ? 0 : 1;
    }

    void OnPhysicsStep() override {
        stoodFor = Get<RigidBody>()->velocity.Length() < 1.0f ? stoodFor + Time::Delta() : 0.0f;
        longestStand = std::max(longestStand, stoodFor);
        leastUpright = std::min(leastUpright, Object().Up().y);
        highest = std::max(highest, Object().Position().y);
    }
};

class CityTraffic : public WorldTest, public testing::WithParamInterface<int> {
protected:
    void Build(int seed, int cars) {
        Restart(seed);
        RegisterContent();
        BuildAndWake([cars] { BuildCity(TimeOfDay::Day, cars); });
        drivers = FindComponents<VehicleAI>();
        for (VehicleAI* driver : drivers) {
            driver->Object().Add<Examiner>();
        }
    }

    bool IsOnRoad(const VehicleAI& driver) const {
        const Vec3 at = driver.Object().Position();
        const auto holdsCar = [at](const CityBlock& block) {
            return Inset(block.area, -1.0f).Contains({at.x, at.z});
        };
        return Inset(plan.roads, 1.0f).Contains({at.x, at.z}) && std::ranges::none_of(plan.blocks, holdsCar);
    }

    /// Those who wait stand short of the crossing, and at a stop sign at most one is past it.
    void CheckJunction(const Intersection& junction) {
        int crossing = 0;
        for (const VehicleAI* driver : drivers) {
            const Vec3 offset = Abs(driver->Object().Position() - junction.Object().Position());
            if (std::max(offset.x, offset.z) < plan.StopLine()) {
                ++crossing;
                EXPECT_NE(driver->vehicleStatus, Status::STOP) << "at " << Time::Now();
            }
        }
        const bool hasLights = junction.intersectionType == IntersectionType::TRAFFIC_LIGHT;
        EXPECT_TRUE(hasLights || crossing <= 1) << "at " << Time::Now();
        (hasLights ? waitsAtLights : waitsAtSigns) += Count(junction.vehiclesQueue);
    }

    const CityPlan plan = CityPlan::Load();
    std::vector<VehicleAI*> drivers;
    int waitsAtLights = 0;
    int waitsAtSigns = 0;
};

TEST_P(CityTraffic, KeepsToTheRoadAndTheRulesAndKeepsMoving) {
    Build(GetParam(), 24);
    ASSERT_EQ(Count(drivers), 24);
    const std::vector<Intersection*> junctions = FindComponents<Intersection>();
    for (int second = 0; second < secondsWatched && !HasFailure(); ++second) {
        RunSeconds(1);
        for (const VehicleAI* driver : drivers) {
            EXPECT_TRUE(IsOnRoad(*driver)) << "at " << second;
        }
        std::ranges::for_each(junctions, [this](const Intersection* junction) { CheckJunction(*junction); });
    }
    for (const Examiner* notes : FindComponents<Examiner>()) {
        EXPECT_EQ(notes->crashes, 0);
        EXPECT_LT(notes->longestStand, 60);
        EXPECT_GT(notes->leastUpright, 0.98f);
        EXPECT_LT(notes->highest, 0.1f);
    }
    EXPECT_GT(waitsAtLights, 0);
    EXPECT_GT(waitsAtSigns, 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, CityTraffic, testing::Range(1, 4));

TEST_F(CityTraffic, StopsForThePlayersCarAndForAWalkerAndThenDrivesOn) {
    const std::function<SceneObject&(const Pose&)> obstacles[] = {
        [](const Pose& pose) -> SceneObject& {
            return *CarTemplate("Target").Spawn(
                pose.position + Vec3::up * RideHeight(CarDesignNamed("Target")),
                pose.rotation * Quat::Yaw(60));
        },
        [](const Pose& pose) -> SceneObject& {
            SceneObject& walker = SceneObject::Create("Walker", {pose.ToWorld({0.6f, 1, 0})});
            walker.SetLayer(Layers::Named(pedestrianLayer));
            walker.Add<CharacterController>().SetRadius(0.3f);
            return walker;
        },
    };
    for (const auto& place : obstacles) {
        Build(1, 1);
        SceneObject& car = drivers[0]->Object();
        RigidBody& body = *car.Get<RigidBody>();
        body.velocity = car.Forward() * 10.5f;
        SceneObject& obstacle = place({car.PointToWorld({0, 0, 14}), car.Rotation()});
        RunSeconds(5);
        EXPECT_LT(body.velocity.Length(), 0.1f);
        EXPECT_EQ(car.Get<Examiner>()->crashes, 0);
        EXPECT_EQ(drivers[0]->vehicleStatus, Status::GO);

        obstacle.Destroy();
        RunSeconds(1);
        EXPECT_GT(body.velocity.Length(), 1);
    }
}

}  // namespace
}  // namespace driftline
