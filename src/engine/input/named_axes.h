#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/per_run.h"
#include "engine/core/string_map.h"

namespace driftline {

/// Controls are binding paths, such as "<Keyboard>/a" and "<Gamepad>/leftStick/x".
struct AxisDefinition {
    /// Buttons: the value eases toward -1 or 1 while one is held.
    std::vector<std::string> negative;
    std::vector<std::string> positive;
    /// Sticks, triggers and mouse movement: taken as they are, times the scale, when they outweigh the
    /// buttons.
    std::vector<std::string> analogue;
    float scale = 1.0f;
    float sensitivity = 3.0f;  ///< Units per second toward a held button.
    float gravity = 3.0f;      ///< Units per second back to 0.
    bool snap = true;          ///< The opposite button starts from 0.
};

/// Axes and buttons by name: `Axes().Value("Horizontal")`, `Axes().WasPressed("Submit")`. Every run has
/// "Horizontal", "Vertical", "Mouse X", "Mouse Y", "Jump", "Submit" and "Cancel". An unknown name logs one
/// error and reads as 0.
class NamedAxes {
public:
    NamedAxes();
    ~NamedAxes();

    /// Replaces an axis of the same name. Throws DataError for a control that does not exist.
    void Define(std::string_view name, const AxisDefinition& definition);
    const AxisDefinition& Definition(std::string_view name);

    float Value(std::string_view name);
    /// With no easing.
    float Raw(std::string_view name);
    bool IsHeld(std::string_view name);
    bool WasPressed(std::string_view name);
    bool WasReleased(std::string_view name);

private:
    struct Axis;

    Axis& Find(std::string_view name);

    StringMap<std::unique_ptr<Axis>> axes;
};

inline NamedAxes& Axes() {
    return PerRun<NamedAxes>();
}

}  // namespace driftline
