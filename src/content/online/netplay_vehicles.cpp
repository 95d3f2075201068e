/*
 * Turns each car design into a networked template, registers it both under its plain name and
 * under the list's folder, and lastly offers the whole list as an asset.
 */
#include "content/online/netplay_vehicles.h"

#include "content/cars/car_builder.h"
#include "content/cars/cars.h"
#include "online/vehicle/demo_vehicles_netplay.h"
#include "online/vehicle/netplay_sync.h"

namespace driftline {

void RegisterNetplayVehicles() {
    VKTA_DemoVehicles_Netplay list;
    for (const CarDesign& design : CarDesigns()) {
        // The builder keeps a reference to the design, so the designs must outlive the template.
        const Template& vehicle = list.vehicles.emplace_back(design.name, [&design](SceneObject& root) {
            BuildCar(root, design);
            root.Add<NetworkView>();
            root.Add<VKTA_NetplaySync>();
        });
        Templates::Register(design.name, vehicle);
        Templates::Register(VKTA_DemoVehicles_Netplay::folder + design.name, vehicle);
    }
    // The provider copies the list here, so it has to be complete by now.
    Assets::Register<VKTA_DemoVehicles_Netplay>(VKTA_DemoVehicles_Netplay::assetName,
                                                [list] { return list; });
}

}  // namespace driftline
