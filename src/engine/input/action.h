#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/vector.h"

namespace driftline {

enum class ActionType {
    Value,   ///< Starts on leaving zero, is performed at every change, and is cancelled back at zero.
    Button,  ///< Starts and is performed when pressed, and is cancelled when let go.
};

/// One control, or a composite of several. The texts are kept as they were written.
struct ActionBinding {
    std::string
        name;  ///< Of a composite; or, for a part, its role: negative, positive, up, down, left, right.
    std::string path;        ///< A control such as "<Keyboard>/w", or nothing.
    std::string composite;   ///< "1DAxis(minValue=, maxValue=)" or "2DVector(mode=)", in place of a path.
    std::string processors;  ///< Scale, Normalize, Invert, ScaleVector2, InvertVector2 or StickDeadzone.
    std::string group;       ///< The binding group of a control scheme.
    std::vector<ActionBinding> parts;
};

struct ActionDefinition {
    std::string name;
    ActionType type = ActionType::Button;
    std::string controlType;   ///< Says how it is meant to be read: "Button", "Axis" or "Vector2".
    std::string interactions;  ///< "Press" makes a value action notify as a button does.
    std::string processors;
    /// Takes the controls' state when enabled. Without it, what is held then counts once it changes.
    bool initialCheck = false;
    std::vector<ActionBinding> bindings;
};

/// Narrows the bindings that count. Empty fields narrow nothing.
struct BindingFilter {
    std::string bindingMask;           ///< A binding group.
    std::vector<std::string> devices;  ///< Such as "<Keyboard>".
};

/// Something that the player does, whatever the device. Of its bindings the one that is pushed furthest
/// counts; one whose device is absent is inert. Notifications come at the start of a frame.
class InputAction : public Tracked {
public:
    Event<const InputAction&> started;
    Event<const InputAction&> performed;
    Event<const InputAction&> cancelled;

    /// Throws DataError for a path, composite, processor or interaction that does not exist.
    explicit InputAction(ActionDefinition definition, const BindingFilter* filter = nullptr);
    /// An action of its own on one control: `InputAction wheel{ActionType::Value, "<Mouse>/scroll"}`. That
    /// control counts 120 to a notch.
    InputAction(ActionType type, std::string_view path);
    ~InputAction() override;

    const std::string& Name() const { return definition.name; }
    const ActionDefinition& Definition() const { return definition; }

    void Enable();
    /// An action in progress is cancelled at once.
    void Disable();
    bool IsEnabled() const { return enabled; }

    /// Both are 0 while it is disabled.
    float Value() const { return value.x; }
    Vec2 Vector() const { return value; }
    /// Between started and cancelled.
    bool IsInProgress() const { return inProgress; }

private:
    friend class ActionUpdater;
    struct Sources;

    void Update();
    void Notify(bool changed);

    ActionDefinition definition;
    std::unique_ptr<Sources> sources;
    Vec2 value;
    Vec2 heldAtEnable;
    bool enabled = false;
    bool inProgress = false;
};

}  // namespace driftline
