#pragma once

#include "engine/scene/component.h"

namespace driftline {

class VKTA_CarController;

/// A component that works for the car above it in the hierarchy.
class CarPart : public Component {
public:
    /// The nearest controller among the ancestors, or null.
    VKTA_CarController* CarController() const {
        VKTA_CarController* known = _carController;
        return known != nullptr ? known : FindCar();
    }

protected:
    /// For OnEnable. A part that has passed this test may use Car() in all of its other callbacks.
    [[nodiscard]] bool FindCarOrDisable();
    VKTA_CarController& Car() const;

private:
    VKTA_CarController* FindCar() const;

    mutable Ref<VKTA_CarController> _carController;
};

inline VKTA_CarController& CarPart::Car() const {
    VKTA_CarController* car = CarController();
    if (car == nullptr) {
        ThrowEmptyRef();
    }
    return *car;
}

}  // namespace driftline
