#pragma once

#include "engine/core/event.h"
#include "vehicle/inputs.h"
#include "vehicle/singleton.h"

namespace driftline {

class VKTA_InputActions;

/// The scene's one source of the player's driving. Pedals and steering go into a record that is refreshed
/// every frame; everything else is a command, raised as an event for whoever handles it. It knows no car.
/// While it is disabled it raises no command, and its record keeps its last values.
class VKTA_InputManager : public VKTA_Singleton<VKTA_InputManager> {
public:
    using onGearShiftedUp = Event<>;
    using onGearShiftedDown = Event<>;
    using onGearShiftedTo = Event<int /*gearIndex*/>;
    using onChangedCamera = Event<>;
    using onLookBackCamera = Event<bool /*state*/>;
    using onPressedLowBeamLights = Event<>;
    using onPressedHighBeamLights = Event<>;
    using onPressedLeftIndicatorLights = Event<>;
    using onPressedRightIndicatorLights = Event<>;
    using onPressedIndicatorLights = Event<>;
    using onStartEngine = Event<>;
    using onStopEngine = Event<>;
    using onSteeringHelper = Event<>;
    using onTractionHelper = Event<>;
    using onAngularDragHelper = Event<>;
    using onTurnHelper = Event<>;
    using onABS = Event<>;
    using onESP = Event<>;
    using onTCS = Event<>;
    using onRecord = Event<>;
    using onReplay = Event<>;
    using onTrailerDetach = Event<>;

    static constexpr std::string_view typeName = "VKTA_InputManager";

    static inline onGearShiftedUp OnGearShiftedUp;
    static inline onGearShiftedDown OnGearShiftedDown;
    static inline onGearShiftedTo OnGearShiftedTo;  ///< Nothing raises it.
    static inline onChangedCamera OnChangedCamera;
    static inline onLookBackCamera OnLookBackCamera;
    static inline onPressedLowBeamLights OnPressedLowBeamLights;
    static inline onPressedHighBeamLights OnPressedHighBeamLights;
    static inline onPressedLeftIndicatorLights OnPressedLeftIndicatorLights;
    static inline onPressedRightIndicatorLights OnPressedRightIndicatorLights;
    static inline onPressedIndicatorLights OnPressedIndicatorLights;
    static inline onStartEngine OnStartEngine;  ///< Toggles: it stops an engine that runs.
    static inline onStopEngine OnStopEngine;
    static inline onSteeringHelper OnSteeringHelper;
    static inline onTractionHelper OnTractionHelper;
    static inline onAngularDragHelper OnAngularDragHelper;
    static inline onTurnHelper OnTurnHelper;
    static inline onABS OnABS;
    static inline onESP OnESP;
    static inline onTCS OnTCS;
    static inline onRecord OnRecord;
    static inline onReplay OnReplay;
    static inline onTrailerDetach OnTrailerDetach;

    VKTA_Inputs inputs;
    bool overrideInputs = false;  ///< The record stays as it is.

    const VKTA_Inputs& GetInputs() const { return inputs; }
    /// Holds for the rest of the scene.
    void OverrideInputs(const VKTA_Inputs& overridedInputs);

    void GearShiftUp() const { OnGearShiftedUp.Raise(); }
    void GearShiftDown() const { OnGearShiftedDown.Raise(); }
    void ChangeCamera() const { OnChangedCamera.Raise(); }
    void LowBeamHeadlights() const { OnPressedLowBeamLights.Raise(); }
    void HighBeamHeadlights() const { OnPressedHighBeamLights.Raise(); }
    void IndicatorLeftlights() const { OnPressedLeftIndicatorLights.Raise(); }
    void IndicatorRightlights() const { OnPressedRightIndicatorLights.Raise(); }
    void Indicatorlights() const { OnPressedIndicatorLights.Raise(); }
    void StartEngine() const { OnStartEngine.Raise(); }
    void StopEngine() const { OnStopEngine.Raise(); }
    void SteeringHelper() const { OnSteeringHelper.Raise(); }
    void TractionHelper() const { OnTractionHelper.Raise(); }
    void AngularDragHelper() const { OnAngularDragHelper.Raise(); }
    void TurnHelper() const { OnTurnHelper.Raise(); }
    void ABS() const { OnABS.Raise(); }
    void ESP() const { OnESP.Raise(); }
    void TCS() const { OnTCS.Raise(); }
    void Record() const { OnRecord.Raise(); }
    void Replay() const { OnReplay.Raise(); }
    void TrailDetach() const { OnTrailerDetach.Raise(); }
    void LookBackCamera(bool state) const { OnLookBackCamera.Raise(state); }
    void LookBackCameraPerformed() const { LookBackCamera(true); }
    void LookBackCameraCanceled() const { LookBackCamera(false); }

private:
    void OnFrame() override;

    static VKTA_InputActions& Actions();
    VKTA_Inputs ReadKeysAndPads() const;
    static VKTA_Inputs ReadActions();
    void ReadMobileControls();
    void AddDriving(const VKTA_Inputs& fromKeysAndPads);
    static VKTA_Inputs ReadNamedAxes();
    void ReadCommandKeys() const;

    /// Made on first use, and kept for the run.
    static inline Ref<VKTA_InputActions> newInputSystemActions;
};

}  // namespace driftline
