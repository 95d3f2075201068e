#pragma once

#include "engine/scene/find_cached.h"

namespace driftline {

class InputField;
class Slider;
class Toggle;
class VKTA_CarController;
class VKTA_ColorPickerBySliders;

/// The customizer panel: its controls are bound to these operations, which act on the player's car. Every
/// control and sub-panel is optional.
class VKTA_CustomizerExample : public Component {
public:
    static VKTA_CustomizerExample* Instance() { return FindCached(instance); }

    bool autoLoadWhenVehicleSpawns = false;
    Ref<SceneObject> wheelsMenu, configurationMenu, steeringAssistancesMenu, colorsMenu;

    Ref<Slider> frontCamber, rearCamber;
    Ref<Slider> frontSuspensionDistances, rearSuspensionDistances;
    Ref<Slider> frontSuspensionDampers, rearSuspensionDampers;
    Ref<Slider> frontSuspensionSprings, rearSuspensionSprings;
    Ref<Slider> gearShiftingThreshold, clutchThreshold;
    Ref<Toggle> TCS, ABS, ESP, SH, counterSteering, limitSteering, NOS, revLimiter, transmission;
    Ref<InputField> maxBrake, maxTorque;
    // CheckUIs leaves these three alone.
    Ref<Toggle> turbo, exhaustFlame;
    Ref<InputField> maxSpeed;

    /// Shows the car's values in the controls, without their notifications.
    void CheckUIs();
    /// Shows that sub-panel alone, or hides it when it is open already.
    void OpenMenu(SceneObject* activeMenu) const;
    void CloseAllMenus() const;
    void SetCustomizationMode(bool state);

    void SetFrontCambersBySlider(const Slider* slider) const;
    void SetRearCambersBySlider(const Slider* slider) const;
    void SetFrontSuspensionTargetsBySlider(const Slider* slider) const;
    void SetRearSuspensionTargetsBySlider(const Slider* slider) const;
    void SetAllSuspensionTargetsByButton(float strength) const;
    void SetFrontSuspensionDistancesBySlider(const Slider* slider) const;
    void SetRearSuspensionDistancesBySlider(const Slider* slider) const;
    void SetFrontSuspensionsSpringForceBySlider(const Slider* slider) const;
    void SetRearSuspensionsSpringForceBySlider(const Slider* slider) const;
    void SetFrontSuspensionsSpringDamperBySlider(const Slider* slider) const;
    void SetRearSuspensionsSpringDamperBySlider(const Slider* slider) const;
    void SetSmokeColorByColorPicker(const VKTA_ColorPickerBySliders* color) const;
    void SetHeadlightColorByColorPicker(const VKTA_ColorPickerBySliders* color) const;
    /// A value outside the list of VKTA_ChangableWheels changes nothing.
    void ChangeWheelsBySlider(const Slider* slider) const;

    void RepairCar() const;
    void SaveStats() const;
    void LoadStats();
    /// Back to the template of the main menu's car; in a scene without that menu, of the player's car.
    void ResetStats();

    static float StringToFloat(std::string_view stringValue, float defaultValue);

private:
    void OnEnable() override;
    void OnFirstFrame() override { CheckUIs(); }
    void OnDisable() override;

    Routine LoadOnceCarIsReady();
    void ShowStance(const VKTA_CarController& car) const;
    void ShowAids(const VKTA_CarController& car) const;
    void ShowDrivetrain(const VKTA_CarController& car) const;

    static inline Ref<VKTA_CustomizerExample> instance;
};

}  // namespace driftline
