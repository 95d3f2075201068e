#pragma once

#include <list>

#include "engine/input/action.h"

namespace driftline {

struct ControlScheme {
    std::string name;
    std::string bindingGroup;
    std::vector<std::string> requiredDevices;
};

/// Actions that are switched on and off together.
class ActionMap {
public:
    std::string name;
    std::list<InputAction> actions;

    void Enable();
    void Disable();
    /// True when any of its actions is.
    bool IsEnabled() const;
    InputAction* FindAction(std::string_view actionName);
    /// Throws DataError when there is none.
    InputAction& Action(std::string_view actionName);
};

/// Action maps and control schemes, read from JSON. Only names and types are required:
///
///     {"name": "Controls",
///      "maps": [{"name": "Walking", "actions": [
///          {"name": "Turn", "type": "Value", "controlType": "Axis", "interactions": "Press",
///           "processors": "Scale(factor=2)", "initialCheck": true, "bindings": [
///              {"path": "<Gamepad>/leftStick/x", "group": "Pad", "processors": "Invert"},
///              {"name": "keys", "composite": "1DAxis", "parts": [
///                  {"name": "negative", "path": "<Keyboard>/a", "group": "Desk"},
///                  {"name": "positive", "path": "<Keyboard>/d", "group": "Desk"}]}]}]}],
///      "schemes": [{"name": "Desk", "bindingGroup": "Desk", "requiredDevices": ["<Keyboard>"]}]}
///
/// "initialCheck" defaults to true for a "Value" and to false for a "Button"; "bindingGroup" to the name.
class ActionAsset : public BindingFilter {
public:
    std::string name;
    std::list<ActionMap> maps;
    std::vector<ControlScheme> controlSchemes;

    /// Throws DataError, which names the source and what is wrong in it. Everything starts disabled.
    ActionAsset(std::string_view json, std::string_view sourceName);
    ActionAsset(const ActionAsset&) = delete;
    ActionAsset& operator=(const ActionAsset&) = delete;

    void Enable();
    void Disable();

    /// Throws DataError when there is none.
    ActionMap& Map(std::string_view mapName);
    /// By "Action" or "Map/Action"; null when there is none.
    InputAction* FindAction(std::string_view actionName);
    std::vector<InputAction*> Actions();
    bool Contains(const InputAction& action) const;
    /// The bindings of every action, each composite followed by its parts.
    std::vector<const ActionBinding*> Bindings() const;
    /// The first action that is bound to the control, or null.
    InputAction* FindBinding(std::string_view path);
    /// An index into controlSchemes, or -1.
    int FindControlScheme(std::string_view schemeName) const;
};

}  // namespace driftline
