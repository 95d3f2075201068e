/*
 * Drives cars at the solids of the harbour and the city, and judges each solid by where the car
 * gets to. Most tests build a bare place with StartIn, then spawn a car for each run; the fountain
 * test loads the whole City scene and takes the player's car instead. The fixture's car member
 * says which car is being driven, so it is set before anything is measured.
 */
#include "career/saved_progress.h"
#include "content/places/city/city_plan.h"
#include "content/places/city/streets.h"
#include "content/places/places.h"
#include "content/places/scenery.h"
#include "engine/scene/scenes.h"
#include "support/car_test.h"
#include "vehicle/facade.h"
#include "vehicle/scene_manager.h"

namespace driftline {
namespace {

/// A car in a place, driven with real keys.
class DrivingInPlace : public CarTest {
protected:
    void StartIn(const std::function<Place()>& build) {
        Restart();
        RegisterContent();
        BuildAndWake([&] {
            build();
            AddDrivingSystems(presets::stable);
        });
    }

    /// Creeps along the pose's forward axis until something stops the car; gives how far it came.
    float CreepUntilStopped(const Pose& start) {
        car = &SpawnCar("Target", start);
        RunSeconds(0.5f);
        HoldFor(Key::W, 1.2f);
        // The throttle comes first, since a car still at rest would meet this condition at once.
        EXPECT_TRUE(RunUntil([&] { return GroundSpeed() < 0.5f; }, 10));
        // Only the way along the starting direction counts, so a car that is turned aside by what
        // it hits gains nothing by sliding along it.
        return Dot(Position() - start.position, start.rotation * Vec3::forward);
    }
};

TEST_F(DrivingInPlace, AStorageTankStopsACarAtItsWallFromEveryDirection) {
    StartIn(BuildHarbour);
    const Vec3 tank{138.0f, 0.0f, -156.5f};
    constexpr float startDistance = 20.0f;
    std::vector<float> stops;
    // A round wall is equally far on all three bearings. A square one with a half side of 5 m
    // would be met at 5 m on bearing 0 but at about 7.1 m on 315, well outside the tolerance.
    for (const float bearing : {0.0f, 337.5f, 315.0f}) {
        const Quat towardTank = Quat::Yaw(bearing + 180.0f);
        const Vec3 start = tank + Quat::Yaw(bearing) * Vec3::forward * startDistance;
        // What is left of the 20 m is the distance from the tank's middle to the car: a car that
        // came 12 m stopped 8 m away.
        stops.push_back(startDistance - CreepUntilStopped({start, towardTank}));
    }
    for (const float stop : stops) {
        EXPECT_NEAR(stop, stops.front(), 0.4f) << "a car stops short of the tank, or sinks into it";
    }
}

// Its rim stands lower than a bumper, which at speed would ride up over a solid no taller.
TEST_F(DrivingInPlace, ACarCannotSlipInBehindTheStorageTanksInTheCornerOfTheQuay) {
    StartIn(BuildHarbour);
    const Vec3 corner{166.0f, 0.0f, -166.0f};
    // Along each of the two quay edges, and slantwise between them.
    const Pose starts[] = {{{162.5f, 0.0f, -120.0f}, Quat::Yaw(180.0f)},
                           {{100.0f, 0.0f, -163.0f}, Quat::Yaw(90.0f)},
                           {{130.0f, 0.0f, -120.0f}, Quat::Yaw(150.0f)}};
    for (const Pose& start : starts) {
        CreepUntilStopped(start);
        // The nearer tank's middle is 13.4 m from the corner.
        EXPECT_GT(Distance(Position(), corner), 16.0f) << "from " << testing::PrintToString(start.position);
        // The next run heads for the same corner and must not be stopped by this car.
        car->Object().Destroy();
    }
}

TEST_F(DrivingInPlace, TheParksFountainStopsACarAtItsRimOnEveryPathAtAnySpeed) {
    Restart();
    RegisterContent();
    saved::SetMultiplayer(false);
    Scenes::LoadNow("City");
    RunSeconds(0.5f);
    car = VKTA_SceneManager::Instance().activePlayerVehicle;
    const std::vector<CityBlock> blocks = CityPlan::Load().blocks;
    const auto park = std::ranges::find(blocks, BlockKind::Park, &CityBlock::kind);
    ASSERT_NE(park, blocks.end());
    const Vec3 fountain = OnGround(park->area.Center(), kerbHeight);
    constexpr float rim = 4.6f;
    for (const float kmh : {0.0f, 60.0f, 120.0f}) {
        for (const float bearing : {0.0f, 45.0f, 90.0f, 180.0f}) {
            const Vec3 start = fountain + Quat::Yaw(bearing) * Vec3::forward * 11.0f;
            VKTA::Transport(start, Quat::Yaw(bearing + 180.0f));
            RunSeconds(1.0f);
            // The speed is given outright, as 11 m is too short a run-up: at 120 km/h, or 33 m/s,
            // the car covers it in a third of a second.
            car->Rigid().velocity = car->Object().Forward() * (kmh / kmhPerMetrePerSecond);
            float nearest = infinity;
            Hold(Key::W);
            for (int frame = 0; frame < 150; ++frame) {
                RunFrames();
                // The nearest point of the whole run is kept, because a car that rode over the rim
                // and out on the far side would end up far away again. Heights are dropped, so
                // climbing does not count as distance.
                nearest = std::min(nearest, Distance(Position().WithY(0), fountain.WithY(0)));
            }
            Release(Key::W);
            EXPECT_GT(nearest, rim + 1.5f) << kmh << " km/h from " << bearing << " degrees";
        }
    }
}

TEST_F(DrivingInPlace, ACarRunsAlongThePromenadeBesideTheSeaWall) {
    StartIn([] { return BuildCity(TimeOfDay::Night, 0); });
    const Side shore = SidesOf(CityPlan::Load().roads)[0];
    const float metresFromWall[] = {2.5f, 1.1f};
    for (const float fromWall : metresFromWall) {
        // The offset is reckoned from 9 m, so 2.5 m from the wall is 6.5 m out and 1.1 m is 7.9 m.
        // The quarter turn points the car along the shore.
        const Pose start{shore.At(0.05f, 9.0f - fromWall).WithY(0.12f), Quat::Yaw(shore.yaw - 90.0f)};
        car = &SpawnCar("Target", start);
        RunSeconds(0.5f);
        HoldFor(Key::W, 8.0f);
        // 100 m in 8 s from rest takes 12.5 m/s on average, which a car that keeps catching on the
        // wall would not reach.
        EXPECT_GT(Dot(Position() - start.position, shore.along), 100.0f) << fromWall << " m from the wall";
        car->Object().Destroy();
    }
}

}  // namespace
}  // namespace driftline
