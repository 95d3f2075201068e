/*
 * Passes the vertical and horizontal axes to WheelDrive::Move as acceleration and steering each
 * frame, with the space bar as the brake.
 */
#include "traffic/roadwise/vehicle_controller.h"

#include "engine/input/input.h"
#include "engine/input/named_axes.h"

namespace driftline::Roadwise {

void VehicleController::OnFirstFrame() {
    wheelDrive = Get<WheelDrive>();
}

void VehicleController::OnFrame() {
    const float brake = Input().Keyboard().IsHeld(Key::Space) ? 1.0f : 0.0f;
    wheelDrive->Move(Axes().Value("Vertical"), Axes().Value("Horizontal"), brake);
}

}  // namespace driftline::Roadwise
