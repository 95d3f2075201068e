/*
 * Gives the actions of the asset typed names, so that callers write actions.Vehicle.Throttle
 * instead of looking up strings. VKTA_InputActions loads the asset from its text and then builds
 * one view for each map, and each view looks up its actions once, while it is being constructed.
 * The views own nothing: their fields are references to the asset's maps and actions. Code can
 * poll an action through its field, or implement one of the listener interfaces and register it
 * with AddCallbacks. The strings used here have to match the names in the asset text exactly.
 */
#pragma once

#include "engine/input/action_asset.h"

namespace driftline {

/// One map of an action asset, with its actions under their own names.
class ActionMapView {
public:
    // The view keeps a reference, so the map has to outlive it. Being explicit, the constructor
    // never turns a map into a view silently.
    explicit ActionMapView(ActionMap& map) : map(map) {}

    // Hands out the map for changes even from a const view, because const covers the reference and
    // not the map behind it. Enable and Disable are const for the same reason.
    ActionMap& Get() const { return map; }
    void Enable() const { map.Enable(); }
    void Disable() const { map.Disable(); }
    bool IsEnabled() const { return map.IsEnabled(); }
    /// Takes back what AddCallbacks gave to this listener.
    void RemoveCallbacks(const Tracked& listener) const;

protected:
    // The derived views initialise their action references from this member. That works because a
    // base class is complete before the members of the derived class are initialised. As a
    // reference it can't be bound again, so views can't be assigned to each other.
    ActionMap& map;
};

// For a Tracked listener that wants to hear whenever an action of a map starts, is performed or is cancelled.

class IVehicleActions {
public:
    // The virtual destructor lets a listener be deleted through the interface.
    virtual ~IVehicleActions() = default;
    // The handlers have empty bodies instead of being pure, so a listener overrides just the ones
    // it needs. Marking them override in the listener matters: a misspelt name would otherwise
    // compile as a new method that nobody calls.
    virtual void OnThrottle(const InputAction&) {}
    virtual void OnBrake(const InputAction&) {}
    virtual void OnSteering(const InputAction&) {}
    virtual void OnHandbrake(const InputAction&) {}
    virtual void OnStartStopEngine(const InputAction&) {}
    virtual void OnLowBeamLights(const InputAction&) {}
    virtual void OnHighBeamLights(const InputAction&) {}
    virtual void OnIndicatorRight(const InputAction&) {}
    virtual void OnIndicatorLeft(const InputAction&) {}
    virtual void OnIndicatorHazard(const InputAction&) {}
    virtual void OnGearShiftUp(const InputAction&) {}
    virtual void OnGearShiftDown(const InputAction&) {}
    virtual void OnNOS(const InputAction&) {}
    virtual void OnTrailerDetach(const InputAction&) {}
    virtual void OnNGear(const InputAction&) {}
    virtual void OnFirstGear(const InputAction&) {}
    virtual void OnSecondGear(const InputAction&) {}
    virtual void OnThirdGear(const InputAction&) {}
    virtual void OnFourthGear(const InputAction&) {}
    virtual void OnFifthGear(const InputAction&) {}
    virtual void OnSixthGear(const InputAction&) {}
    virtual void OnRGear(const InputAction&) {}
    virtual void OnClutch(const InputAction&) {}
};

// Follows the same pattern as IVehicleActions. A class may implement several of these interfaces
// at once, since their handler names don't overlap.
class ICameraActions {
public:
    virtual ~ICameraActions() = default;
    virtual void OnOrbit(const InputAction&) {}
    virtual void OnChangeCamera(const InputAction&) {}
    virtual void OnLookBack(const InputAction&) {}
    virtual void OnZoom(const InputAction&) {}
};

// The handlers for the Optional map, which holds recording and replaying apart from driving, so
// that it can be enabled or disabled on its own.
class IOptionalActions {
public:
    virtual ~IOptionalActions() = default;
    virtual void OnRecord(const InputAction&) {}
    virtual void OnReplay(const InputAction&) {}
};

// The inherited constructor takes the map, and the field initialisers below then run against it. A
// view is therefore bound completely or, if a lookup throws, not created.
struct VehicleActions : ActionMapView {
    using ActionMapView::ActionMapView;

    InputAction& Throttle = map.Action("Throttle");
    InputAction& Brake = map.Action("Brake");
    InputAction& Steering = map.Action("Steering");
    InputAction& Handbrake = map.Action("Handbrake");
    // The lookup string is the name from the asset text, with its spaces and slash, and not the
    // C++ field name. Renaming the field is harmless to the lookup, but renaming the action means
    // changing both files.
    InputAction& StartStopEngine = map.Action("Start/Stop Engine");
    InputAction& LowBeamLights = map.Action("Low Beam Lights");
    InputAction& HighBeamLights = map.Action("High Beam Lights");
    InputAction& IndicatorRight = map.Action("Indicator Right");
    InputAction& IndicatorLeft = map.Action("Indicator Left");
    InputAction& IndicatorHazard = map.Action("Indicator Hazard");
    InputAction& GearShiftUp = map.Action("Gear Shift Up");
    InputAction& GearShiftDown = map.Action("Gear Shift Down");
    InputAction& NOS = map.Action("NOS");
    InputAction& TrailerDetach = map.Action("Trailer Detach");
    InputAction& NGear = map.Action("N Gear");
    // The numbered gears and RGear are written without a space in the asset, while N Gear has one.
    // Making them uniform here alone would break the lookup.
    InputAction& FirstGear = map.Action("1stGear");
    InputAction& SecondGear = map.Action("2ndGear");
    InputAction& ThirdGear = map.Action("3rdGear");
    InputAction& FourthGear = map.Action("4thGear");
    InputAction& FifthGear = map.Action("5thGear");
    InputAction& SixthGear = map.Action("6thGear");
    InputAction& RGear = map.Action("RGear");
    InputAction& Clutch = map.Action("Clutch");

    // Takes the interface rather than a Tracked, but the object behind it must be a Tracked too,
    // or the call throws. Pair it with RemoveCallbacks on the same view.
    void AddCallbacks(IVehicleActions& listener) const;
};

// The manager reads Orbit as a two-part vector every frame, and takes ChangeCamera and LookBack as
// commands.
struct CameraActions : ActionMapView {
    using ActionMapView::ActionMapView;

    InputAction& Orbit = map.Action("Orbit");
    InputAction& ChangeCamera = map.Action("Change Camera");
    InputAction& LookBack = map.Action("Look Back");
    InputAction& Zoom = map.Action("Zoom");

    void AddCallbacks(ICameraActions& listener) const;
};

// The smallest view, and the shortest model to copy for a further map: a field for each action, an
// interface, and an AddCallbacks that joins them.
struct OptionalActions : ActionMapView {
    using ActionMapView::ActionMapView;

    InputAction& Record = map.Action("Record");
    InputAction& Replay = map.Action("Replay");

    void AddCallbacks(IOptionalActions& listener) const;
};

/// The driving controls for keyboard and mouse, gamepad, steering wheel and hand controllers.
class VKTA_InputActions : public ActionAsset, public Tracked {
public:
    // The views look up their maps in the ActionAsset base, which is constructed from the text
    // before these members. They are also destroyed before it, so they don't outlive the maps they
    // refer to.
    VehicleActions Vehicle{Map("Vehicle")};
    CameraActions Camera{Map("Camera")};
    OptionalActions Optional{Map("Optional")};

    // The text is a static member, so it can be passed to the base before this object has any
    // members of its own.
    VKTA_InputActions() : ActionAsset(text, "VKTA_InputActions") {}

    // The string is the scheme's name in the asset text, which is also the group name on its
    // bindings. Changing it in one place only would separate the getter from its scheme.
    const ControlScheme& KeyboardMouseScheme() const { return Scheme("Keyboard Mouse"); }
    const ControlScheme& GamepadScheme() const { return Scheme("Gamepad"); }
    const ControlScheme& G920Scheme() const { return Scheme("G920"); }
    const ControlScheme& OculusQuestScheme() const { return Scheme("Oculus Quest"); }

private:
    // Looks the scheme up by name on each call and returns a reference into the asset's own list,
    // so the caller must not keep it longer than the asset.
    const ControlScheme& Scheme(std::string_view schemeName) const {
        // The search yields a position, and at() checks that position against the list where plain
        // indexing would not.
        return controlSchemes.at(FindControlScheme(schemeName));
    }

    // Defined in a source file of its own, which keeps the long JSON out of everything that
    // includes this header.
    static const std::string_view text;
};

}  // namespace driftline
