#pragma once

#include "engine/scene/component.h"

namespace driftline {

class VKTA_CarController;

/// On a car: holds it where it has come to rest while nobody drives it, as its handbrake would against a
/// walker's shove. A running body is driven at its running speed, with whatever force that takes, and would
/// otherwise push a car down the street.
class ParkingHold : public Component {
public:
    float restingSpeed = 0.3f;  ///< Metres a second; a car left faster rolls on until it is slower.

private:
    void OnCreate() override;
    void OnPhysicsStep() override;

    VKTA_CarController* car = nullptr;
};

}  // namespace driftline
