#pragma once

#include <optional>

#include "engine/ui/label.h"

namespace driftline::fennic {

class PlayerActions;

/// Shows how far the player is from its object.
class CheckPoint : public Component {
public:
    enum class MeasureType { metres, kilometres, inches, feet, yards, miles };

    Ref<Label> text;
    MeasureType measureType = MeasureType::metres;
    int decimals = 0;
    float updatePeriod = 0.0f;

    Routine UpdateValue();

private:
    void OnFirstFrame() override;

    Ref<SceneObject> Player;
};

/// Shows the frame rate, and the lowest and highest that it has measured.
class GetGameInformation : public Component {
public:
    bool showFps = false;
    bool showMinimumAndMaximumFps = false;
    float fpsRefreshRate = 0.0f;  ///< Seconds between measurements.
    Ref<SceneObject> fpsObject;
    Ref<SceneObject> minFpsObject;
    Ref<SceneObject> maxFpsObject;
    Color appropriateValueColor;
    Color intermediateValueColor;
    Color badValueColor;

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    void Measure();
    void Show(const SceneObject* object, std::string_view caption, float rate) const;

    float fpsTimer = 0.0f;
    float fps = 0.0f;
    std::optional<float> minFps;
    float maxFps = 0.0f;
    Ref<SceneObject> container;
};

/// Writes the interact key, or the gamepad's button, into the label on its object.
class DisplayKey : public Component {
public:
    static PlayerActions& inputActions();

private:
    void OnFrame() override;
};

}  // namespace driftline::fennic
