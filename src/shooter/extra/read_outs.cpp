/*
 * Three independent read-outs write into labels: a distance, frame rates and a key hint. The
 * distance comes from a routine that wakes once per period, while the other two are refreshed
 * every frame. Frame rates are sampled on a countdown, so the shown numbers change only when
 * Measure has run. The key hint combines the last used device with the bindings of the interact
 * action.
 */
#include "shooter/extra/read_outs.h"

#include <cctype>

#include "engine/core/number_format.h"
#include "engine/core/per_run.h"
#include "shooter/inputs/device_detection.h"
#include "shooter/inputs/player_actions.h"
#include "shooter/managers/utilities.h"

namespace driftline::fennic {
namespace {

constexpr float badFrameRate = 15.0f;
constexpr float goodFrameRate = 45.0f;

struct Unit {
    float perMetre;
    const char* text;
};

/// In the order of CheckPoint::MeasureType.
constexpr Unit units[] = {
    {1.0f, "m"},     {0.001f, "km"},   {39.37f, "inch"},
    {3.28f, "feet"}, {1.09f, "yards"}, {0.0006213712f, "miles"},
};

/// "<Keyboard>/e" reads "E", and "<Gamepad>/buttonNorth" reads "Button North".
std::string DisplayName(std::string_view path) {
    // A path without a slash is taken whole, because npos + 1 wraps round to 0.
    std::string name;
    for (const unsigned char letter : path.substr(path.rfind('/') + 1)) {
        if (std::isupper(letter) != 0) {
            name += ' ';
        }
        name += static_cast<char>(name.empty() ? std::toupper(letter) : letter);
    }
    return name;
}

}  // namespace

void CheckPoint::OnFirstFrame() {
    Player = FindPlayer();
    StartRoutine(UpdateValue());
}

Routine CheckPoint::UpdateValue() {
    while (true) {
        // The wait comes first, so the label keeps its own text for one period.
        co_await Seconds{updatePeriod};
        // The enum value is the row number, so a new measure needs its unit at the same place in
        // the table.
        const Unit& unit = units[static_cast<int>(measureType)];
        const float metres = Distance(Object().Position(), Player->Position());
        // 1500 metres shown in kilometres with one decimal is 1500 * 0.001, written "1.5km".
        text->text = FormatFixed(metres * unit.perMetre, decimals) + unit.text;
    }
}

void GetGameInformation::OnFirstFrame() {
    container = Object().Child(0);
    fpsTimer = fpsRefreshRate;
    if (!showFps) {
        DestroyIfPresent(fpsObject);
    }
    if (!showMinimumAndMaximumFps) {
        DestroyIfPresent(minFpsObject);
        DestroyIfPresent(maxFpsObject);
    }
}

void GetGameInformation::OnFrame() {
    if (!showFps) {
        return;
    }
    fpsTimer -= Time::Delta();
    // A frame with no elapsed time would make Measure divide by zero. The countdown stays expired,
    // so the next frame that takes time is measured instead.
    if (fpsTimer <= 0.0f && Time::Delta() > 0.0f) {
        Measure();
    }
    Show(fpsObject, "FPS: ", fps);
    Show(minFpsObject, "MIN FPS: ", minFps.value_or(0.0f));
    Show(maxFpsObject, "MAX FPS: ", maxFps);
}

void GetGameInformation::Measure() {
    // The rate of this single frame, not an average: 0.02 seconds gives 50.
    fps = 1.0f / Time::Delta();
    // The first measurement becomes the minimum itself. Starting from 0, as the maximum does,
    // would leave the minimum at 0 for good.
    minFps = std::min(minFps.value_or(fps), fps);
    maxFps = std::max(maxFps, fps);
    fpsTimer = fpsRefreshRate;
}

void GetGameInformation::Show(const SceneObject* object, std::string_view caption, float rate) const {
    Label* label = object != nullptr ? object->Get<Label>() : nullptr;
    if (label == nullptr) {
        return;
    }
    label->text = std::string(caption) + FormatFixed(rate);
    // Both limits belong to the middle colour: 10 is bad, 15 and 45 are intermediate, and 46 is
    // appropriate.
    if (rate < badFrameRate) {
        label->color = badValueColor;
    } else {
        label->color = rate > goodFrameRate ? appropriateValueColor : intermediateValueColor;
    }
}

PlayerActions& DisplayKey::inputActions() {
    return PerRun<PlayerActions>();
}

void DisplayKey::OnFrame() {
    const DeviceDetection* devices = DeviceDetection::Instance;
    // Without a DeviceDetection in the game, the keyboard's key is shown.
    const bool usesPad = devices != nullptr && devices->mode != DeviceDetection::InputMode::Keyboard;
    const ControlScheme& scheme =
        usesPad ? inputActions().ControllerScheme() : inputActions().KeyboardScheme();
    for (const ActionBinding& binding : inputActions().GameControls().Interacting().Definition().bindings) {
        // If several bindings share the scheme's group the last one stays in the label, and if
        // none does the text is left alone.
        if (binding.group == scheme.bindingGroup) {
            Ref(Get<Label>())->text = DisplayName(binding.path);
        }
    }
}

}  // namespace driftline::fennic
