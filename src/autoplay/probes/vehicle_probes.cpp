#include "autoplay/probes/areas.h"
#include "vehicle/car_controller.h"
#include "vehicle/scene_manager.h"

namespace driftline {
namespace {

using Car = VKTA_CarController;

const Car* PlayerCar() {
    const VKTA_SceneManager* manager = VKTA_SceneManager::Existing();
    return manager != nullptr ? manager->activePlayerVehicle.Get() : nullptr;
}

float SlideAngle(const Car& car) {
    const Vec3 velocity = car.Rigid().LocalVelocity().WithY(0.0f);
    return velocity.Length() > 1.0f ? Angle(Vec3::forward, velocity) : 0.0f;
}

void AddPoseProbes(ProbeTable& table) {
    table.AddFor(PlayerCar, "car.x", [](const Car& car) { return car.Object().Position().x; });
    table.AddFor(PlayerCar, "car.y", [](const Car& car) { return car.Object().Position().y; });
    table.AddFor(PlayerCar, "car.z", [](const Car& car) { return car.Object().Position().z; });
    table.AddFor(PlayerCar, "car.yaw", [](const Car& car) { return car.Object().EulerAngles().y; });
    table.AddFor(PlayerCar, "car.up", [](const Car& car) { return car.Object().Up().y; });
    table.AddFor(PlayerCar, "car.slide", SlideAngle);
}

}  // namespace

void AddVehicleProbes(ProbeTable& table) {
    AddPoseProbes(table);
    table.AddFor(PlayerCar, "car.name", [](const Car& car) { return car.Object().Name(); });
    table.AddFor(PlayerCar, "car.speed", &Car::physicalSpeed);
    table.AddFor(PlayerCar, "car.rpm", &Car::engineRPM);
    table.AddFor(PlayerCar, "car.gear",
                 [](const Car& car) { return car.direction < 0 ? -1 : car.currentGear + 1; });
    table.AddFor(PlayerCar, "car.throttle", &Car::throttleInput_P);
    table.AddFor(PlayerCar, "car.steer", &Car::steerInput_P);
}

}  // namespace driftline
