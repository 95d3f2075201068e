#pragma once

#include "traffic/roadwise/wheel_drive.h"

namespace driftline::Roadwise {

/// Drives a traffic car from the keyboard.
class VehicleController : public Component {
public:
    Ref<WheelDrive> wheelDrive;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
};

}  // namespace driftline::Roadwise
