/*
 * Finds a part's car among its ancestors and remembers it, and switches off a part that has none.
 */
#include "vehicle/car_part.h"

#include "vehicle/car_controller.h"

namespace driftline {

bool CarPart::FindCarOrDisable() {
    if (CarController() == nullptr) {
        SetEnabled(false);
        return false;
    }
    return true;
}

VKTA_CarController* CarPart::FindCar() const {
    _carController = GetInParents<VKTA_CarController>();
    return _carController;
}

}  // namespace driftline
