#include "career/quality_settings_applier.h"
#include "content/cars/car_builder.h"
#include "content/cars/cars.h"
#include "content/kit/widgets.h"
#include "content/places/places.h"
#include "content/scenes/scene_builders.h"
#include "content/screens/driving_hud.h"
#include "engine/physics/physics_wheel.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/scene/find.h"
#include "traffic/roadwise/vehicle_ai.h"
#include "traffic/roadwise/wheel_drive.h"

namespace driftline {
namespace {

/// Over the driving screen, which is drawn as it will be in play.
constexpr int noticeOrder = 100;

/// Without it the player looks at a car that will not move, and does not know why. Near the top, where the
/// driving screen leaves room.
void AddNotice() {
    SceneObject& canvas = ScreenCanvas("QualityNotice", noticeOrder);
    SceneObject& panel = Panel(canvas, "Notice", {Anchor::Top, {0.0f, 48.0f}, {560.0f, 0.0f}});
    BodyText(panel, "Finding the best picture quality for this machine\u2026");
    Caption(panel, "Only on the first start");
}

/// The city's cars start from rest, and would hardly be under way by the end of the trial, while the player
/// meets them driving. So they set off at their cruising speed, with their wheels turning to match, as soon
/// as the city has woken.
class TrafficUnderWay : public Component {
private:
    void OnFirstFrame() override {
        for (Roadwise::VehicleAI* driver : FindComponents<Roadwise::VehicleAI>()) {
            const Roadwise::WheelDrive& drive = *driver->Get<Roadwise::WheelDrive>();
            const float speed = drive.GetSpeedMS(drive.maxSpeed);
            driver->Get<RigidBody>()->velocity = driver->Object().Forward() * speed;
            for (PhysicsWheel* wheel : driver->Object().GetAllInChildren<PhysicsWheel>()) {
                wheel->SetRpm(speed / (2.0f * pi * wheel->radius) * 60.0f);
            }
        }
    }
};

}  // namespace

void BuildQualityNoticeScene() {
    auto& camera = SceneObject::Create("Main Camera").Add<Camera>();
    camera.backdrop = Backdrop::Color;
    camera.backgroundColor = palette::panelLight;
    AddNotice();
}

/// The city as it is played, with the options that the player has stored.
void BuildQualityTrialScene() {
    constexpr std::string_view car = "Target";
    const Place city = BuildCity(TimeOfDay::Day);
    SceneObject::Create("Traffic Under Way").Add<TrafficUnderWay>();
    AddDrivingSystems(presets::drift);
    AddDrivingHud();
    SceneObject::Create("OptionsApplier").Add<ZK_QualitySettingsApplier>();
    AddNotice();
    const Pose start = city.spawnPoints.front();
    CarTemplate(car).Spawn(start.position + Vec3::up * RideHeight(CarDesignNamed(car)), start.rotation);
}

}  // namespace driftline
