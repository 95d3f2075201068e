#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/core/per_run.h"
#include "engine/scene/template.h"
#include "vehicle/behavior_type.h"

namespace driftline {

/// The settings that every car shares. One asset serves the whole run, so a change outlives its scene.
struct VKTA_Settings {
    enum class MobileController { TouchScreen = 0, Gyro = 1, SteeringWheel = 2, Joystick = 3 };
    using BehaviorType = driftline::BehaviorType;

    static constexpr std::string_view assetName = "VKTA_Settings";

    static VKTA_Settings& Instance();
    /// Null while `overrideBehavior` is off or the index names no preset.
    const BehaviorType* SelectedBehaviorType() const;

    bool overrideBehavior = true;  ///< Cars apply the selected preset.
    int behaviorSelectedIndex = 0;
    std::vector<BehaviorType> behaviorTypes;

    // The scene manager applies these when it is created.
    bool overrideFPS = true;
    int maxFPS = 60;
    bool overrideFixedTimeStep = true;
    float fixedTimeStep = 0.02f;
    bool useTelemetry = false;

    bool useInputDebugger = false;  ///< Each command to a car is shown as a pop-up.
    bool useNewInputSystem = true;  ///< Read the action map, and not the named axes and keys.
    bool mobileControllerEnabled = false;
    MobileController mobileController = MobileController::TouchScreen;
    float gyroSensitivity = 2.5f;

    // What a new car starts with.
    float maxAngularVelocity = 6.0f;
    bool useFixedWheelColliders = true;  ///< A wheel weighs a fifteenth of its car.
    bool autoReset = true;
    Curve engineCurve;
    Curve steeringCurve;
    bool setLayers = true;
    std::string VKTALayer = "VKTA_Vehicle";
    std::string VKTAWheelColliderLayer = "VKTA_WheelCollider";
    std::string VKTADetachablePartLayer = "VKTA_DetachablePart";

    bool useHeadLightsAsVertexLights = false;
    bool useBrakeLightsAsVertexLights = true;
    bool useReverseLightsAsVertexLights = true;
    bool useIndicatorLightsAsVertexLights = true;
    bool useOtherLightsAsVertexLights = true;
    Template headLights_Low, headLights_High, brakeLights, reverseLights;
    Template indicatorLights_L, indicatorLights_R, tailLights, lightBox;

    Template VKTAMainCamera, VKTAHoodCamera, VKTAWheelCamera, VKTACinematicCamera, VKTAFixedCamera;
    Template VKTACanvas, VKTATelemetry, VKTADash;
    Template contactParticles, scratchParticles, wheelSparkleParticles, exhaustGas, skidmarksManager;

    MixerGroupPtr audioMixer;
    AudioClipPtr engineLowClipOn, engineLowClipOff, engineMedClipOn, engineMedClipOff;
    AudioClipPtr engineHighClipOn, engineHighClipOff, engineStartClip, reversingClip;
    AudioClipPtr windClip, brakeClip, wheelDeflateClip, wheelInflateClip, wheelFlatClip;
    AudioClipPtr indicatorClip, bumpClip, NOSClip, turboClip;
    std::vector<AudioClipPtr> gearClips, crashClips, blowoutClip, exhaustFlameClips;

    // Which sections an authoring tool shows unfolded. The game reads none of them.
    bool foldGeneralSettings = false, foldBehaviorSettings = false, foldControllerSettings = false;
    bool foldUISettings = false, foldWheelPhysics = false, foldOptimization = false;
    bool foldTagsAndLayers = false, resourcesSettings = false;

private:
    static inline RunStatic<VKTA_Settings*> instance;
};

}  // namespace driftline
