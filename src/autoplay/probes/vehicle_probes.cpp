/*
 * Registers the probes that read the player's car, its damage and the camera's mode. The readings
 * start from a finder that runs anew each time, so they follow a change of car and give null while
 * there is none. AddVehicleProbes is the way in; the local functions serve as finders, as readers
 * or to register a group.
 */
#include "autoplay/probes/areas.h"
#include "vehicle/car_controller.h"
#include "vehicle/damage/damage.h"
#include "vehicle/damage/detachable_part.h"
#include "vehicle/drivetrain/wheel_collider.h"
#include "vehicle/effects/light.h"
#include "vehicle/scene_manager.h"
#include "vehicle_control/camera/camera.h"

namespace driftline {
namespace {

using Car = VKTA_CarController;

constexpr auto playerCar = VKTA_SceneManager::PlayerVehicle;

// The angle between the car's forward axis and its motion, in the car's own axes and without the
// vertical part. At a speed of 1 or less the direction means little, so the result is 0. Driving
// straight backwards gives the widest angle.
float SlideAngle(const Car& car) {
    const Vec3 velocity = car.Rigid().LocalVelocity().WithY(0.0f);
    return velocity.Length() > 1.0f ? Angle(Vec3::forward, velocity) : 0.0f;
}

const char* ModeName(const VKTA_Camera& rig) {
    // The mode's value is the index, so these names must stay in the order of the camera's modes,
    // and a new mode needs a name here.
    constexpr const char* names[] = {"TPS", "FPS", "WHEEL", "FIXED", "CINEMATIC", "TOP"};
    return names[static_cast<int>(rig.cameraMode)];
}

void AddPoseProbes(ProbeTable& table) {
    table.AddFor(playerCar, "car.x", [](const Car& car) { return car.Object().Position().x; });
    table.AddFor(playerCar, "car.y", [](const Car& car) { return car.Object().Position().y; });
    table.AddFor(playerCar, "car.z", [](const Car& car) { return car.Object().Position().z; });
    table.AddFor(playerCar, "car.yaw", [](const Car& car) { return car.Object().EulerAngles().y; });
    // The height of the car's up direction: 1 when level, 0 on its side, -1 on its roof.
    table.AddFor(playerCar, "car.up", [](const Car& car) { return car.Object().Up().y; });
    table.AddFor(playerCar, "car.slide", SlideAngle);
}

const VKTA_Damage* PlayerDamage() {
    return playerCar() != nullptr ? playerCar()->Damage() : nullptr;
}

// The farthest that a vertex lies from its undamaged place, or 0 without meshes. The same indexes
// are used in both sets of meshes, so these must agree in their number and in the order of their
// vertices.
float DeepestDent(const VKTA_Damage& damage) {
    float deepest = 0.0f;
    for (int mesh = 0; mesh < Count(damage.originalMeshData); ++mesh) {
        const std::vector<Vec3>& undamaged = damage.originalMeshData[mesh].meshVerts;
        for (int i = 0; i < Count(undamaged); ++i) {
            deepest = std::max(deepest, Distance(undamaged[i], damage.damagedMeshData[mesh].meshVerts[i]));
        }
    }
    return deepest;
}

void AddDamageProbes(ProbeTable& table) {
    const auto addCount = [&table](const char* name, auto list, auto test) {
        // The list and the test are copied into the probe, which outlives this call. Both are
        // pointers to members, and count_if invokes the test on the items, so a flag and a method
        // both work.
        table.AddFor(PlayerDamage, name, [list, test](const VKTA_Damage& damage) {
            // ProbeValue has no constructor for the wide type that count_if returns, and the
            // conversion would be ambiguous without the cast.
            return static_cast<int>(std::ranges::count_if(damage.*list, test));
        });
    };
    table.AddFor(PlayerDamage, "car.dent", DeepestDent);
    addCount("car.brokenLamps", &VKTA_Damage::lights, &VKTA_Light::broken);
    addCount("car.loosePanels", &VKTA_Damage::parts, &VKTA_DetachablePart::IsLoose);
    addCount("car.lostPanels", &VKTA_Damage::parts, &VKTA_DetachablePart::broken);
    addCount("car.flatTyres", &VKTA_Damage::wheels, &VKTA_WheelCollider::deflated);
    addCount("car.wheels", &VKTA_Damage::wheels, &VKTA_WheelCollider::IsAttached);
}

}  // namespace

void AddVehicleProbes(ProbeTable& table) {
    AddPoseProbes(table);
    AddDamageProbes(table);
    table.AddFor(FindComponent<VKTA_Camera>, "camera.mode", ModeName);
    table.AddFor(playerCar, "car.name", [](const Car& car) { return car.Object().Name(); });
    table.AddFor(playerCar, "car.speed", &Car::physicalSpeed);
    table.AddFor(playerCar, "car.rpm", &Car::engineRPM);
    // Forward gears are stored from 0 and read from 1: a currentGear of 0 reads as 1. Reverse is
    // -1 whatever currentGear holds.
    table.AddFor(playerCar, "car.gear",
                 [](const Car& car) { return car.direction < 0 ? -1 : car.currentGear + 1; });
    table.AddFor(playerCar, "car.throttle", &Car::throttleInput_P);
    table.AddFor(playerCar, "car.steer", &Car::steerInput_P);
}

}  // namespace driftline
