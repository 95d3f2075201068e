/*
 * Watches the computer-driven cars of the proving ground. The fixture loads the scene, and the
 * tests find its cars by name. In the first test nobody touches the controls, and one closure both
 * records speeds and gaps and decides when to stop. In the second the player's car serves as bait
 * for the chaser.
 */
#include "content/scenes/proving_ground/layout.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "support/car_test.h"
#include "vehicle/damage/damage.h"
#include "vehicle/facade.h"
#include "vehicle/scene_manager.h"
#include "vehicle_control/drivers/ai.h"
#include "vehicle_control/drivers/ai_brake_zone.h"

namespace driftline {
namespace {

class Course : public CarTest {
protected:
    Course() {
        RegisterContent();
        Scenes::Load("ProvingGround");
        // The scene must be up before a test looks for its cars, as CarNamed does not check that
        // it found one.
        RunFrames(3);
    }

    static VKTA_CarController& CarNamed(std::string_view name) {
        return *FindObject(name)->Get<VKTA_CarController>();
    }
};

TEST_F(Course, ThePaceCarLapsThreeTimesAndSlowsInTheBrakeZoneWithItsFollowerBehind) {
    const VKTA_CarController& pace = CarNamed("PaceCar");
    const VKTA_CarController& follower = CarNamed("Follower");
    const VKTA_AI& driver = *pace.GetInChildren<VKTA_AI>();
    const float zoneMiddle = FindObject("BrakeZone")->Position().z;
    float fastest = 0.0f;
    float fastestLateInZone = 0.0f;
    float widestGap = 0.0f;
    const auto watch = [&] {
        fastest = std::max(fastest, pace.physicalSpeed);
        // The first half of the zone and 8 m more are left out, since the car is still braking
        // there.
        if (driver.brakeZone && pace.Object().Position().z > zoneMiddle + 8.0f) {
            fastestLateInZone = std::max(fastestLateInZone, pace.physicalSpeed);
        }
        widestGap = std::max(widestGap, Distance(pace.Object().Position(), follower.Object().Position()));
        // Reversing ends the run early, so that the lap check below fails at once and not after
        // 160 seconds.
        return driver.lap == 3 || driver.reversingNow;
    };
    ASSERT_TRUE(RunUntil(watch, 160));
    EXPECT_EQ(driver.lap, 3);
    EXPECT_GT(fastest, 65.0f);
    // This also fails if the car never met the zone, as the value then stays 0.
    EXPECT_NEAR(fastestLateInZone, 30.0f, 5.0f);
    EXPECT_LT(widestGap, 90.0f);
    EXPECT_TRUE(pace.Damage()->repaired && follower.Damage()->repaired);
}

TEST_F(Course, TheChaserWaitsUntilThePlayerComesNear) {
    const SceneObject& chaser = CarNamed("Chaser").Object();
    car = VKTA_SceneManager::Instance().activePlayerVehicle;
    ASSERT_LT(Position().Length(), 2.0f);
    RunSeconds(3);
    EXPECT_LT(Distance(chaser.Position(), proving_ground::chaserPlace), 1.5f);
    // This is about 36 m from the chaser, which must then close in to 6 m by itself.
    VKTA::Transport(proving_ground::chaserPlace + Vec3{-20, 1, -30}, {});
    EXPECT_TRUE(RunUntil([&] { return Distance(chaser.Position(), Position()) < 6.0f; }, 10));
}

}  // namespace
}  // namespace driftline
