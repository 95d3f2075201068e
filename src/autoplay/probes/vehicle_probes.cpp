#include "autoplay/probes/areas.h"
#include "vehicle/car_controller.h"
#include "vehicle/scene_manager.h"

namespace driftline {
namespace {

using Car = VKTA_CarController;

constexpr auto playerCar = VKTA_SceneManager::PlayerVehicle;

float SlideAngle(const Car& car) {
    const Vec3 velocity = car.Rigid().LocalVelocity().WithY(0.0f);
    return velocity.Length() > 1.0f ? Angle(Vec3::forward, velocity) : 0.0f;
}

void AddPoseProbes(ProbeTable& table) {
    table.AddFor(playerCar, "car.x", [](const Car& car) { return car.Object().Position().x; });
    table.AddFor(playerCar, "car.y", [](const Car& car) { return car.Object().Position().y; });
    table.AddFor(playerCar, "car.z", [](const Car& car) { return car.Object().Position().z; });
    table.AddFor(playerCar, "car.yaw", [](const Car& car) { return car.Object().EulerAngles().y; });
    table.AddFor(playerCar, "car.up", [](const Car& car) { return car.Object().Up().y; });
    table.AddFor(playerCar, "car.slide", SlideAngle);
}

}  // namespace

void AddVehicleProbes(ProbeTable& table) {
    AddPoseProbes(table);
    table.AddFor(playerCar, "car.name", [](const Car& car) { return car.Object().Name(); });
    table.AddFor(playerCar, "car.speed", &Car::physicalSpeed);
    table.AddFor(playerCar, "car.rpm", &Car::engineRPM);
    table.AddFor(playerCar, "car.gear",
                 [](const Car& car) { return car.direction < 0 ? -1 : car.currentGear + 1; });
    table.AddFor(playerCar, "car.throttle", &Car::throttleInput_P);
    table.AddFor(playerCar, "car.steer", &Car::steerInput_P);
}

}  // namespace driftline
