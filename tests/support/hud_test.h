/*
 * Starts a car scene with the driving HUD built on top, and lets tests find its controls by name
 * and press them with fingers.
 */
#pragma once

#include "content/screens/driving_hud.h"
#include "engine/scene/find.h"
#include "engine/ui/queries.h"
#include "support/car_test.h"
#include "vehicle/settings.h"

namespace driftline {

/// A shipped car with the shipped HUD.
class HudTest : public CarTest {
protected:
    void StartWithHud(const Setup& setup) {
        Start(setup);
        BuildAndWake(AddDrivingHud);
        RunFrames(2);
    }

    void StartWithHud() { StartWithHud(Setup{}); }

    template <class T>
    static T& On(std::string_view objectName) {
        const Ref<SceneObject> object = FindObject(objectName);
        return *Ref<T>(object->Get<T>());
    }

    // A missing control throws through value() instead of giving a wrong point.
    static Vec2 CentreOf(std::string_view control) { return FindControl(control).value().centre; }

    // The finger stays down by default, so lifting it takes a second call with the same finger and
    // false.
    void PutFinger(int finger, Vec2 position, bool down = true) {
        Input().Feed(FingerEvent{finger, position, down});
        RunFrames();
    }
};

}  // namespace driftline
