#include "world/bike/roll_limit.h"

namespace driftline {

void MotorDönmeSınırla::OnFrame() {
    const Vec3 angles = Object().EulerAngles();
    const float roll = DeltaAngle(0.0f, angles.z);
    const float limited = Clamp(roll, minDönmeAçısı, maxDönmeAçısı);
    // Writing the transform moves the body, so it is left alone while it is within its limits.
    if (limited != roll) {
        Object().SetRotation(Quat::Euler(angles.WithZ(limited)));
    }
}

}  // namespace driftline
