/*
 * Runs the city with 24 traffic cars for simulated minutes and judges whether they keep to the
 * road, obey lights and stop signs and never get stuck. `Build` puts an `Examiner` on each car and
 * a `RedLightCamera` on each lamp; these take notes while the world runs. Once a second the test
 * itself checks positions, gaps and junctions, and at the end it reads the notes. It also demands
 * that cars queued, waited and passed on green, since an idle city would break no rule.
 */
#include "content/content.h"
#include "content/places/city/road_graph.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/find.h"
#include "support/world_test.h"
#include "traffic/roadwise/intersection.h"
#include "traffic/roadwise/red_light_status.h"
#include "traffic/roadwise/traffic_system.h"
#include "traffic/roadwise/vehicle_ai.h"

namespace driftline {
namespace {

using Roadwise::Intersection;
using Roadwise::IntersectionType;
using Roadwise::RedLightStatus;
using Roadwise::Status;
using Roadwise::VehicleAI;

#ifdef __SANITIZE_ADDRESS__
// Address Sanitizer slows the run, so it watches a tenth of the time. The number of cars that must
// pass on green shrinks with it, from more than 60 to more than 6.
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
    // The height of the car's up vector: 1 when level, and less the further it tilts.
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
        // Only a touch between two traffic cars inside a junction with lights is excused. Hitting
        // anything else there, or another car elsewhere, counts as a crash.
        const bool metAtLights = collision.Object().Get<VehicleAI>() != nullptr &&
                                 std::ranges::any_of(FindComponents<Intersection>(), holdsUs);
        crashes += metAtLights ? 0 : 1;
    }

    void OnPhysicsStep() override {
        // The count starts again from zero as soon as the car reaches 1 m/s, so creeping counts as
        // standing.
        stoodFor = Get<RigidBody>()->velocity.Length() < 1.0f ? stoodFor + Time::Delta() : 0.0f;
        longestStand = std::max(longestStand, stoodFor);
        leastUpright = std::min(leastUpright, Object().Up().y);
        highest = std::max(highest, Object().Position().y);
    }
};

/// Stands at a traffic light and judges the cars that face it by the lens that is lit.
class RedLightCamera : public Component {
public:
    int passedOnGreen = 0;
    int ranTheRed = 0;
    float longestWaitAtGreen = 0.0f;
    // `Build` sets this and the drivers right after adding the camera, before the next frame can
    // use them.
    float stopLine = 0.0f;
    std::vector<VehicleAI*> drivers;

private:
    /// There is no amber: a car whose nose has reached the line as the light changes drives on.
    static constexpr float graceSeconds = 1.5f;
    // How far behind the stop line, in metres, the first car in line is looked for.
    static constexpr float headOfQueue = 6.0f;

    void OnFrame() override {
        const bool isRed = Get<RedLightStatus>()->redLens->IsActive();
        // The time for which the present light has been showing; it falls back to zero in the
        // frame in which the light changes.
        shownFor = std::exchange(showsRed, isRed) == isRed ? shownFor + Time::Delta() : 0.0f;
        // This looks at the car that was first in line in the last frame, so it must come before
        // `nearest` is replaced. A car that crosses within the first 1.5 seconds of red counts as
        // neither passed nor guilty.
        if (nearest != nullptr && ShortOfLine(*nearest) < 0.0f) {
            passedOnGreen += isRed ? 0 : 1;
            ranTheRed += isRed && shownFor > graceSeconds ? 1 : 0;
        }
        const VehicleAI* before = std::exchange(nearest, FirstInLine());
        const bool stands = nearest != nullptr && nearest == before && nearest->vehicleStatus == Status::STOP;
        if (stands && !isRed) {
            // The wait runs from the change to green, not from when the car stopped: one still
            // standing 2 seconds into green records 2.
            longestWaitAtGreen = std::max(longestWaitAtGreen, shownFor);
        }
    }

    Vec3 FromJunction(const VehicleAI& driver) const {
        return driver.Object().Position() - Get<RedLightStatus>()->intersection->Object().Position();
    }

    float ShortOfLine(const VehicleAI& driver) const {
        // The lamp faces the oncoming cars, so this is positive before the line and negative past
        // it. With the line at 8, a car 11 metres out is 3 short of it.
        return Dot(FromJunction(driver), Object().Forward()) - stopLine;
    }

    const VehicleAI* FirstInLine() const {
        // The search takes the first match in list order, not the closest, so it is the short
        // stretch behind the line that singles out the head of the queue. The -0.8 lets a car's
        // heading differ by about 37 degrees from straight towards the lamp.
        const auto found = std::ranges::find_if(drivers, [this](const VehicleAI* driver) {
            return FromJunction(*driver).Length() < stopLine + headOfQueue && ShortOfLine(*driver) >= 0.0f &&
                   Dot(driver->Object().Forward(), Object().Forward()) < -0.8f;
        });
        return found != drivers.end() ? *found : nullptr;
    }

    const VehicleAI* nearest = nullptr;
    bool showsRed = false;
    float shownFor = 0.0f;
};

class CityTraffic : public WorldTest, public testing::WithParamInterface<int> {
protected:
    void Build(int seed) {
        // The seed is set before the city is built, so that random choices made while building
        // follow it too.
        Restart(seed);
        RegisterContent();
        BuildAndWake([] { BuildCity(TimeOfDay::Day, 24); });
        drivers = FindComponents<VehicleAI>();
        for (VehicleAI* driver : drivers) {
            driver->Object().Add<Examiner>();
        }
        for (RedLightStatus* lamp : FindComponents<RedLightStatus>()) {
            auto& camera = lamp->Object().Add<RedLightCamera>();
            camera.stopLine = plan.StopLine();
            camera.drivers = drivers;
        }
    }

    bool IsOnRoad(const VehicleAI& driver) const {
        const Vec3 at = driver.Object().Position();
        const auto holdsCar = [at](const CityBlock& block) {
            // A negative inset grows the block by a metre. The car's centre must therefore stay a
            // metre away from the blocks as well as from the outer edge of the roads.
            return Inset(block.area, -1.0f).Contains({at.x, at.z});
        };
        return Inset(plan.roads, 1.0f).Contains({at.x, at.z}) && std::ranges::none_of(plan.blocks, holdsCar);
    }

    /// Metres from its bumper to a car that is going its way.
    static float GapAhead(const VehicleAI& driver) {
        const SceneObject& car = driver.Object();
        const auto* box = car.Get<BoxCollider>();
        // The ray starts a centimetre ahead of the car's own box, so that it cannot hit the car
        // itself. With a centre at 0 and a length of 4, that is 2.01.
        const Vec3 bumper = car.PointToWorld({0, 0.6f, box->Center().z + box->Size().z / 2 + 0.01f});
        const LayerMask cars = LayerMask::Of({Layers::Named(Roadwise::autonomousVehicle)});
        const std::optional<RayHit> hit = Physics::Raycast(bumper, car.Forward(), 10, cars);
        // Crossing and oncoming cars do not count, only those within about 26 degrees of the same
        // heading. Infinity stands for no such car within 10 metres and leaves a running minimum
        // unchanged.
        return hit && Dot(hit->Object().Forward(), car.Forward()) > 0.9f ? hit->distance : infinity;
    }

    static void CheckRedLightCameras() {
        int passedOnGreen = 0;
        for (const RedLightCamera* camera : FindComponents<RedLightCamera>()) {
            passedOnGreen += camera->passedOnGreen;
            EXPECT_EQ(camera->ranTheRed, 0);
            EXPECT_LT(camera->longestWaitAtGreen, 2.1f);
        }
        EXPECT_GT(passedOnGreen, secondsWatched / 10);
    }

    /// Those who wait stand short of the crossing, and at a stop sign at most one is past it.
    void CheckJunction(const Intersection& junction) {
        int crossing = 0;
        for (const VehicleAI* driver : drivers) {
            const Vec3 offset = Abs(driver->Object().Position() - junction.Object().Position());
            // The crossing is a square: with the stop line at 8, offsets of 3 and 7 lie inside it,
            // and 3 and 9 do not.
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
    // Queue lengths summed over all checks, so one car that waits for 5 seconds may count five
    // times. The test only needs them to be above zero.
    int waitsAtLights = 0;
    int waitsAtSigns = 0;
};

TEST_P(CityTraffic, KeepsToTheRoadAndTheRulesAndKeepsMoving) {
    Build(GetParam());
    ASSERT_EQ(Count(drivers), 24);
    const std::vector<Intersection*> junctions = FindComponents<Intersection>();
    float leastGap = infinity;
    // The loop ends after the first second with a failure, as one car gone astray would otherwise
    // fail again every second.
    for (int second = 0; second < secondsWatched && !HasFailure(); ++second) {
        RunSeconds(1);
        for (const VehicleAI* driver : drivers) {
            EXPECT_TRUE(IsOnRoad(*driver)) << "at " << second;
            leastGap = std::min(leastGap, GapAhead(*driver));
        }
        std::ranges::for_each(junctions, [this](const Intersection* junction) { CheckJunction(*junction); });
    }
    for (const Examiner* notes : FindComponents<Examiner>()) {
        EXPECT_EQ(notes->crashes, 0);
        EXPECT_LT(notes->longestStand, 60);
        EXPECT_GT(notes->leastUpright, 0.98f);
        EXPECT_LT(notes->highest, 0.1f);
    }
    EXPECT_GT(leastGap, 1.5f);
    // Without this, a run in which no car ever came up behind another would pass the check above
    // with its initial infinity.
    EXPECT_LT(leastGap, infinity) << "nobody ever queued";
    CheckRedLightCameras();
    EXPECT_GT(waitsAtLights, 0);
    EXPECT_GT(waitsAtSigns, 0);
}

// Seed 10 was picked for its pile-up at the lights.
INSTANTIATE_TEST_SUITE_P(Seeds, CityTraffic, testing::Values(1, 2, 10));

}  // namespace
}  // namespace driftline
