/*
 * Shows scripts the connection, the room and the cars that stand for other players here. The
 * probes for a single remote car all use the first one found, so they suit a room of two best.
 */
#include "autoplay/probes/areas.h"
#include "engine/net/client/network.h"
#include "engine/net/protocol/transport.h"
#include "engine/scene/find.h"
#include "online/vehicle/netplay_sync.h"
#include "vehicle/car_controller.h"

namespace driftline {
namespace {

using Car = VKTA_CarController;

constexpr double secondsPerHour = 3600.0;

// One entry for each synchronised car that is a remote copy; the player's own is left out.
std::vector<const Car*> RemoteCars() {
    std::vector<const Car*> cars;
    for (const VKTA_NetplaySync* sync : FindComponents<VKTA_NetplaySync>()) {
        if (sync->IsRemoteCopy()) {
            cars.push_back(sync->CarController());
        }
    }
    return cars;
}

// Null until another player's car has appeared.
const Car* FirstRemoteCar() {
    const std::vector<const Car*> cars = RemoteCars();
    return cars.empty() ? nullptr : cars.front();
}

}  // namespace

void AddOnlineProbes(ProbeTable& table) {
    // Cut down to the hour while still a double, as a float would lose the fractions of a large
    // count. It starts again at 0 each hour: 3605 s reads as 5.
    table.Add("clock", [] { return static_cast<float>(std::fmod(net::SteadySeconds(), secondsPerHour)); });
    table.Add("net.state", [] { return std::string(NameOf(Network::State())); });
    table.Add("room.players", [] { return Count(Network::Players()); });
    table.Add("room.master", [] { return Network::IsMaster(); });
    table.Add("remote.cars", [] { return Count(RemoteCars()); });
    table.AddFor(FirstRemoteCar, "remote.position", [](const Car& car) { return car.Object().Position(); });
    table.AddFor(FirstRemoteCar, "remote.speed", &Car::physicalSpeed);
    // Gears count from 0 inside the car and from 1 here, so 0 reads as 1. Reverse is -1, whatever
    // currentGear says.
    table.AddFor(FirstRemoteCar, "remote.gear",
                 [](const Car& car) { return car.direction < 0 ? -1 : car.currentGear + 1; });
    table.AddFor(FirstRemoteCar, "remote.lowBeam", &Car::lowBeamLights);
    table.AddFor(FirstRemoteCar, "remote.name",
                 [](const Car& car) { return car.Get<NetworkView>()->Owner()->nickname; });
}

}  // namespace driftline
