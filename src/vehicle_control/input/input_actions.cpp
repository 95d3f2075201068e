/*
 * Ties the actions of a map to the handler methods of a listener interface, and takes those ties
 * back. Each AddCallbacks pairs one action with one handler and passes the pair to Connect, which
 * subscribes it to the three notifications of that action. The subscriptions are made under the
 * listener's Tracked identity, and RemoveCallbacks uses that same identity to drop them, so no
 * list of handlers is kept here. Adding goes by the named actions, while removing walks through
 * whatever the map contains.
 */
#include "vehicle_control/input/input_actions.h"

namespace driftline {
namespace {

// The listener arrives as a plain interface, and none of the three interfaces derives from
// Tracked, so the concrete class has to inherit from both. The handler is a pointer to a virtual
// method: calling it runs the listener's override, or the empty default if there is none.
template <class Listener>
void Connect(InputAction& action, Listener& listener, void (Listener::*handler)(const InputAction&)) {
    // This casts across from the interface to the Tracked base of the same object. The reference
    // form throws std::bad_cast when the object has no such public base, and that happens before
    // anything has been subscribed.
    const Ref<const Tracked> owner = dynamic_cast<const Tracked&>(listener);
    // The lambda is copied out of this function, so it takes the handler by value. It holds the
    // listener by reference, which must still refer to a living object whenever an action
    // notifies.
    const auto call = [&listener, handler](const InputAction& source) { (listener.*handler)(source); };
    // The array holds addresses, so the subscription goes to the action's own notifications and
    // not to copies. One handler serves the three phases and must ask the action it receives which
    // of them it is in.
    for (auto* notification : {&action.started, &action.performed, &action.cancelled}) {
        notification->Subscribe(owner, call);
    }
}

}  // namespace

// The caller passes the Tracked base of the object it gave to AddCallbacks. The method can be
// const because the view only refers to the map: the view stays the same while the actions'
// subscriber lists change.
void ActionMapView::RemoveCallbacks(const Tracked& listener) const {
    // Walking the map itself means a newly added action is covered here without a change, unlike
    // in the AddCallbacks methods.
    for (InputAction& action : map.actions) {
        for (auto* notification : {&action.started, &action.performed, &action.cancelled}) {
            notification->Unsubscribe(listener);
        }
    }
}

// The pairs are matched by hand, and the handlers share one signature, so the compiler accepts a
// handler beside the wrong action. A new action needs its field, its interface method and a line
// here; without that line its handler is never called.
void VehicleActions::AddCallbacks(IVehicleActions& listener) const {
    Connect(Throttle, listener, &IVehicleActions::OnThrottle);
    Connect(Brake, listener, &IVehicleActions::OnBrake);
    Connect(Steering, listener, &IVehicleActions::OnSteering);
    Connect(Handbrake, listener, &IVehicleActions::OnHandbrake);
    Connect(StartStopEngine, listener, &IVehicleActions::OnStartStopEngine);
    Connect(LowBeamLights, listener, &IVehicleActions::OnLowBeamLights);
    Connect(HighBeamLights, listener, &IVehicleActions::OnHighBeamLights);
    Connect(IndicatorRight, listener, &IVehicleActions::OnIndicatorRight);
    Connect(IndicatorLeft, listener, &IVehicleActions::OnIndicatorLeft);
    Connect(IndicatorHazard, listener, &IVehicleActions::OnIndicatorHazard);
    Connect(GearShiftUp, listener, &IVehicleActions::OnGearShiftUp);
    Connect(GearShiftDown, listener, &IVehicleActions::OnGearShiftDown);
    Connect(NOS, listener, &IVehicleActions::OnNOS);
    Connect(TrailerDetach, listener, &IVehicleActions::OnTrailerDetach);
    Connect(NGear, listener, &IVehicleActions::OnNGear);
    Connect(FirstGear, listener, &IVehicleActions::OnFirstGear);
    Connect(SecondGear, listener, &IVehicleActions::OnSecondGear);
    Connect(ThirdGear, listener, &IVehicleActions::OnThirdGear);
    Connect(FourthGear, listener, &IVehicleActions::OnFourthGear);
    Connect(FifthGear, listener, &IVehicleActions::OnFifthGear);
    Connect(SixthGear, listener, &IVehicleActions::OnSixthGear);
    Connect(RGear, listener, &IVehicleActions::OnRGear);
    Connect(Clutch, listener, &IVehicleActions::OnClutch);
}

// Works like the vehicle version on the Camera map. A listener of several maps calls AddCallbacks
// on each view, and RemoveCallbacks on each as well, since a view reaches only its own map.
void CameraActions::AddCallbacks(ICameraActions& listener) const {
    Connect(Orbit, listener, &ICameraActions::OnOrbit);
    Connect(ChangeCamera, listener, &ICameraActions::OnChangeCamera);
    Connect(LookBack, listener, &ICameraActions::OnLookBack);
    Connect(Zoom, listener, &ICameraActions::OnZoom);
}

// Both actions are bound to plain key presses, yet their handlers also hear the start and the
// cancel. A handler that acts without looking at the phase would act more than once for a single
// press.
void OptionalActions::AddCallbacks(IOptionalActions& listener) const {
    Connect(Record, listener, &IOptionalActions::OnRecord);
    Connect(Replay, listener, &IOptionalActions::OnReplay);
}

}  // namespace driftline
