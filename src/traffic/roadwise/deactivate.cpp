/*
 * Gathers the tagged cars once, on the first frame, then lets each press of space flip them along
 * with the traffic system's save and resume.
 */
#include "traffic/roadwise/deactivate.h"

#include "engine/input/input.h"
#include "engine/scene/find.h"
#include "traffic/roadwise/traffic_system.h"

namespace driftline::Roadwise {

void Deactivate::OnFirstFrame() {
    vehicles = ToRefs(FindAllWithTag(autonomousVehicle));
    ts = FindComponent<TrafficSystem>();
}

void Deactivate::OnFrame() {
    if (!Input().Keyboard().WasPressed(Key::Space)) {
        return;
    }
    isActive = !isActive;
    if (isActive) {
        SetCarsActive(true);
        ts->ResumeTrafficSystem();
    } else {
        // Saving runs before the cars go off, and resuming after they are back on.
        ts->SaveTrafficSystem();
        SetCarsActive(false);
    }
}

void Deactivate::SetCarsActive(bool on) {
    // Cars may have been destroyed since they were gathered.
    EraseEmpty(vehicles);
    for (const Ref<SceneObject>& car : vehicles) {
        car->SetActive(on);
    }
}

}  // namespace driftline::Roadwise
