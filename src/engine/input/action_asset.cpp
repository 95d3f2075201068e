/*
 * Builds action maps from a JSON text and finds maps, actions, bindings and control schemes in
 * them. The helpers turn nodes into plain definitions, from which the constructor makes the
 * actions, handing each the asset itself as its binding filter. Lookups go through the lists in
 * file order, so the first match wins. Functions with Find in their name report a miss by their
 * result, whereas Map and Action throw DataError.
 */
#include "engine/input/action_asset.h"

#include <fmt/core.h>

#include "engine/core/data_node.h"

namespace driftline {
namespace {

// Lets a file leave out a list; an absent key counts as an empty one.
std::vector<DataNode> OptionalList(const DataNode& node, std::string_view key) {
    return node.Has(key) ? node[key].Items() : std::vector<DataNode>{};
}

ActionBinding ReadBinding(const DataNode& node) {
    ActionBinding binding;
    node.Read("name", binding.name);
    node.Read("path", binding.path);
    node.Read("composite", binding.composite);
    node.Read("processors", binding.processors);
    node.Read("group", binding.group);
    for (const DataNode& part : OptionalList(node, "parts")) {
        // Parts have the same fields as a binding, so they are read by the same function.
        binding.parts.push_back(ReadBinding(part));
    }
    return binding;
}

ActionDefinition ReadAction(const DataNode& node) {
    ActionDefinition action{.name = node["name"].As<std::string>(),
                            .type = node["type"].AsEnum<ActionType>({"Value", "Button"})};
    // The default follows from the type and is set before the reading below, so that the file can
    // override it.
    action.initialCheck = action.type == ActionType::Value;
    node.Read("controlType", action.controlType);
    node.Read("interactions", action.interactions);
    node.Read("processors", action.processors);
    node.Read("initialCheck", action.initialCheck);
    for (const DataNode& binding : OptionalList(node, "bindings")) {
        action.bindings.push_back(ReadBinding(binding));
    }
    return action;
}

ControlScheme ReadScheme(const DataNode& node) {
    ControlScheme scheme{.name = node["name"].As<std::string>()};
    // The group is named after the scheme unless the file gives another name.
    scheme.bindingGroup = scheme.name;
    node.Read("bindingGroup", scheme.bindingGroup);
    node.Read("requiredDevices", scheme.requiredDevices);
    return scheme;
}

// Compares the text exactly as written, and looks at the binding and its direct parts but no
// deeper.
bool IsBoundTo(const ActionBinding& binding, std::string_view path) {
    return binding.path == path || std::ranges::any_of(binding.parts, [path](const ActionBinding& part) {
               return part.path == path;
           });
}

}  // namespace

// Actions that are already enabled are left as they are, so this also completes a map that is
// partly enabled.
void ActionMap::Enable() {
    std::ranges::for_each(actions, &InputAction::Enable);
}

void ActionMap::Disable() {
    std::ranges::for_each(actions, &InputAction::Disable);
}

// One enabled action is enough, so true does not mean that the whole map is enabled.
bool ActionMap::IsEnabled() const {
    return std::ranges::any_of(actions, &InputAction::IsEnabled);
}

// The pointer leads into `actions` and is good for as long as that element stays in place.
InputAction* ActionMap::FindAction(std::string_view actionName) {
    const auto found = std::ranges::find(actions, actionName, &InputAction::Name);
    return found != actions.end() ? &*found : nullptr;
}

// For names that must exist: a misspelt one fails here, with both names in the message.
InputAction& ActionMap::Action(std::string_view actionName) {
    InputAction* action = FindAction(actionName);
    if (action == nullptr) {
        throw DataError(fmt::format("the action map \"{}\" has no action \"{}\"", name, actionName));
    }
    return *action;
}

ActionAsset::ActionAsset(std::string_view json, std::string_view sourceName) {
    const DataNode root = DataNode::Parse(json, sourceName);
    name = root["name"].As<std::string>();
    for (const DataNode& mapNode : root["maps"].Items()) {
        ActionMap& map = maps.emplace_back();
        map.name = mapNode["name"].As<std::string>();
        for (const DataNode& actionNode : mapNode["actions"].Items()) {
            const ActionDefinition action = ReadAction(actionNode);
            try {
                // The action keeps `this` as its filter, so a mask or device list set on the asset
                // later applies to all its actions. The asset must therefore stay at its address
                // while they exist.
                map.actions.emplace_back(action, this);
            } catch (const DataError& error) {
                // The constructor of an action knows neither the file nor where it stands in it,
                // so both names are added here. Errors from ReadAction arise outside the try block
                // and pass through unchanged.
                throw DataError(fmt::format("{}: action \"{}\": {}", sourceName, action.name, error.what()));
            }
        }
    }
    for (const DataNode& scheme : OptionalList(root, "schemes")) {
        controlSchemes.push_back(ReadScheme(scheme));
    }
    // Has to come last: a field that is still unread after all the lists above is one that the
    // loader does not know.
    root.RejectUnreadFields();
}

void ActionAsset::Enable() {
    std::ranges::for_each(maps, &ActionMap::Enable);
}

void ActionAsset::Disable() {
    std::ranges::for_each(maps, &ActionMap::Disable);
}

ActionMap& ActionAsset::Map(std::string_view mapName) {
    const auto found = std::ranges::find(maps, mapName, &ActionMap::name);
    if (found == maps.end()) {
        throw DataError(fmt::format("\"{}\" has no action map \"{}\"", name, mapName));
    }
    return *found;
}

InputAction* ActionAsset::FindAction(std::string_view actionName) {
    for (ActionMap& map : maps) {
        // An action's own name may hold a slash, so the map is recognised by its name and not by the slash.
        const bool isQualified = actionName.starts_with(map.name + '/');
        // With a map "Car", the name "Car/Boost" is looked up as "Boost" there and in full in the
        // other maps. A bare "Boost" is tried in each map in turn.
        if (InputAction* action = map.FindAction(actionName.substr(isQualified ? map.name.size() + 1 : 0))) {
            return action;
        }
    }
    return nullptr;
}

// The pointers lead to the asset's own actions, map by map in file order, and the caller does not
// own them.
std::vector<InputAction*> ActionAsset::Actions() {
    std::vector<InputAction*> all;
    for (ActionMap& map : maps) {
        for (InputAction& action : map.actions) {
            all.push_back(&action);
        }
    }
    return all;
}

// Compares identities and not names, so an action of another asset with the same name is not
// contained.
bool ActionAsset::Contains(const InputAction& action) const {
    return std::ranges::any_of(maps, [&action](const ActionMap& map) {
        return std::ranges::count(map.actions, action.Id(), &InputAction::Id) > 0;
    });
}

// A composite comes directly before its parts. The pointers lead into the definitions that the
// actions hold, so they must not outlive the asset's actions.
std::vector<const ActionBinding*> ActionAsset::Bindings() const {
    std::vector<const ActionBinding*> all;
    for (const ActionMap& map : maps) {
        for (const InputAction& action : map.actions) {
            for (const ActionBinding& binding : action.Definition().bindings) {
                all.push_back(&binding);
                std::ranges::for_each(binding.parts,
                                      [&all](const ActionBinding& part) { all.push_back(&part); });
            }
        }
    }
    return all;
}

// Gives the first action bound to the path, even if others share it, and regardless of the filter
// or of whether the action is enabled.
InputAction* ActionAsset::FindBinding(std::string_view path) {
    for (InputAction* action : Actions()) {
        for (const ActionBinding& binding : action->Definition().bindings) {
            if (IsBoundTo(binding, path)) {
                return action;
            }
        }
    }
    return nullptr;
}

// The index into `controlSchemes`, or -1 for an unknown name.
int ActionAsset::FindControlScheme(std::string_view schemeName) const {
    const auto found = std::ranges::find(controlSchemes, schemeName, &ControlScheme::name);
    return found != controlSchemes.end() ? static_cast<int>(found - controlSchemes.begin()) : -1;
}

}  // namespace driftline
