/*
 * Registers the probes that read the bike, which is looked up at each reading, so they give null
 * while there is none.
 */
#include "autoplay/probes/areas.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/find.h"
#include "world/bike/bike_controll.h"

namespace driftline {
namespace {

const BikeControll* Bike() {
    return FindComponent<BikeControll>();
}

void AddBikeProbes(ProbeTable& table) {
    table.AddFor(Bike, "bike.speed", [](const BikeControll& bike) {
        return bike.myRigidbody->LocalVelocity().z * kmhPerMetrePerSecond;
    });
    table.AddFor(Bike, "bike.gear", &BikeControll::currentGear);
    // DeltaAngle takes the shortest signed turn from 0, so a rotation of 350 becomes -10, and the
    // minus makes the lean 10.
    table.AddFor(Bike, "bike.lean",
                 [](const BikeControll& bike) { return -DeltaAngle(0.0f, bike.MotorRotation); });
    table.AddFor(Bike, "bike.wheelie", &BikeControll::Wheelie);
    table.AddFor(Bike, "bike.up", [](const BikeControll& bike) { return bike.Object().Up().y; });
}

}  // namespace

void AddWorldProbes(ProbeTable& table) {
    AddBikeProbes(table);
}

}  // namespace driftline
