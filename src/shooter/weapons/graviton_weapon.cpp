/*
 * Casts a ray from the camera and moves the object it caught last a step toward the point
 * maxDistance ahead, as long as that object is near enough.
 */
#include "shooter/weapons/graviton_weapon.h"

namespace driftline::fennic {

void GravitonWeapon::Graviton() {
    const Ray sight{playerCamera->Position(), playerCamera->Forward()};
    // A miss keeps the former hit, so the object stays caught when the view leaves it.
    obj = Physics::Raycast(sight.origin, sight.direction, maxDistance, hitLayer).value_or(obj);
    if (!obj.collider) {
        return;
    }
    SceneObject& caught = obj.Object();
    if (Distance(caught.Position(), Object().Position()) <= 2.0f * maxDistance) {
        caught.SetPosition(Lerp(caught.Position(), sight.PointAt(maxDistance), lerpSpeed * Time::Delta()));
    }
}

}  // namespace driftline::fennic
