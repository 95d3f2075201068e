#pragma once

#include "engine/scene/component.h"

namespace driftline {

class Image;
class Label;
class RawImage;
class VKTA_CarController;

/// The driving HUD: it shows the player's car on whichever of its widgets are linked.
class VKTA_UIManager : public Component {
public:
    /// A needle that turns from wherever it stood at first.
    class Needle {
    public:
        enum class TurnAxis { X, Y, Z };
        static constexpr float notReadYet = -1.0f;

        Ref<SceneObject> gauge;
        Ref<SceneObject> needle;
        TurnAxis turnAxis = TurnAxis::Z;
        float multiplierRotation = 0.1f;  ///< Degrees for each unit of input.
        float defRotation = notReadYet;
        float currentRotation = 0.0f;
        float input = 0.0f;

        void Operate(float _input);
    };

    static constexpr Color litIcon{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr Color darkIcon{0.0f, 0.0f, 0.0f, 0.2f};

    Ref<VKTA_CarController> carController;
    Ref<SceneObject> oldEventReceiver;  ///< Active while driving reads the named axes.
    Ref<SceneObject> newEventReceiver;  ///< Active while it reads the action map.
    Ref<SceneObject> dashboard;
    Ref<SceneObject> mobileControllers;
    Ref<SceneObject> options, customizer, informer;  ///< Only kept for others to find.

    Ref<SceneObject> dashCam;  ///< The dial that is drawn off screen, and shown by `dashRender`.
    Ref<RawImage> dashRender;
    Ref<Image> left, right, hazard, headlights, ESP, ABS;
    Ref<Image> NOS;
    Ref<Label> speedText, RPMText, gearText;
    Ref<SceneObject> recording, replaying;
    float minRPMAngle = 0.0f;  ///< Neither angle is read.
    float maxRPMAngle = 0.0f;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void AfterFrame() override;
    void OnDisable() override;

    void ShowPanelsOnlyWithCar() const;
    void ShowStatusIcons() const;
    void ShowReadings() const;
    void ShowAddons() const;
};

}  // namespace driftline
