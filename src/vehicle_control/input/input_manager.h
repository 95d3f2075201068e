#pragma once

#include "engine/core/event.h"
#include "vehicle/inputs.h"
#include "vehicle/singleton.h"

namespace driftline {

class VKTA_InputActions;

/// The scene's one source of the player's driving. Pedals and steering go into a record that is refreshed
/// every frame; everything else is a command, raised as an event for whoever handles it. It knows no car.
class VKTA_InputManager : public VKTA_Singleton<VKTA_InputManager> {
public:
    static constexpr std::string_view typeName = "VKTA_InputManager";

    static inline Event<> OnGearShiftedUp;
    static inline Event<> OnGearShiftedDown;
    static inline Event<int /*gearIndex*/> OnGearShiftedTo;  ///< Nothing raises it.
    static inline Event<> OnChangedCamera;
    static inline Event<bool /*state*/> OnLookBackCamera;
    static inline Event<> OnPressedLowBeamLights;
    static inline Event<> OnPressedHighBeamLights;
    static inline Event<> OnPressedLeftIndicatorLights;
    static inline Event<> OnPressedRightIndicatorLights;
    static inline Event<> OnPressedIndicatorLights;
    static inline Event<> OnStartEngine;  ///< Toggles: it stops an engine that runs.
    static inline Event<> OnStopEngine;
    static inline Event<> OnSteeringHelper;
    static inline Event<> OnTractionHelper;
    static inline Event<> OnAngularDragHelper;
    static inline Event<> OnTurnHelper;
    static inline Event<> OnABS;
    static inline Event<> OnESP;
    static inline Event<> OnTCS;
    static inline Event<> OnRecord;
    static inline Event<> OnReplay;
    static inline Event<> OnTrailerDetach;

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
    void ReadActions();
    void ReadMobileControls();
    void ReadNamedAxes();
    void ReadCommandKeys() const;

    /// Made on first use, and kept for the run.
    static inline Ref<VKTA_InputActions> newInputSystemActions;
};

}  // namespace driftline
