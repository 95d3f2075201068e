/*
 * Turns the state of controls into started, performed and cancelled events. Enable registers an
 * action with the updater of the run, whose hook then calls Update on the enabled ones. Update
 * reads the sources, which pick the strongest binding and process its value, and Notify compares
 * the outcome with `inProgress` to choose the event. Handlers run in the middle of this and may
 * enable, disable or destroy actions, so the loops and the order of the steps allow for that.
 */
#include "engine/input/action.h"

#include <fmt/core.h>

#include <utility>

#include "engine/core/data_node.h"
#include "engine/input/input.h"
#include "engine/input/live_binding.h"
#include "engine/scene/world.h"

namespace driftline {
namespace {

/// Below the press threshold, so that a trembling trigger does not press twice.
constexpr float releaseThreshold = 0.75f * pressThreshold;

// Throws for an interaction other than "Press", so once the loop is done a text that is not empty
// means a press.
bool HasPressInteraction(std::string_view interactions) {
    for (const BindingOption& interaction : BindingOption::ParseList(interactions)) {
        if (interaction.Name() != "Press") {
            throw DataError(fmt::format("there is no interaction \"{}\"", interaction.Name()));
        }
        interaction.RejectOtherParameters();
    }
    return !interactions.empty();
}

}  // namespace

/// Updates the actions that were ever enabled, in that order.
class ActionUpdater {
public:
    ActionUpdater() {
        World::Current().AddHook(Stage::Actions, [this] { UpdateAll(); });
    }

    void Add(InputAction& action) {
        // An action that is enabled again keeps its first place and is not updated twice a frame.
        if (std::ranges::count(actions, &action, &Ref<InputAction>::Get) == 0) {
            actions.emplace_back(action);
        }
    }

private:
    void UpdateAll() {
        EraseEmpty(actions);
        // A handler may enable or destroy actions.
        for (std::size_t i = 0; i < actions.size(); ++i) {
            // Disabled actions stay listed and are skipped. The reference is looked up at each
            // turn, since an earlier handler may have destroyed the action.
            if (InputAction* action = actions[i]; action != nullptr && action->enabled) {
                action->Update();
            }
        }
    }

    std::vector<Ref<InputAction>> actions;
};

// What an action reads from, built once from its definition. The filter is not owned and must
// outlive the action; it is passed along at every reading, so a change to it counts from the next
// one.
struct InputAction::Sources {
    struct Reading {
        Vec2 value;
        bool isRelative = false;
    };

    Reading Read() const {
        Reading furthest;
        for (const LiveBinding& binding : bindings) {
            const Vec2 value = binding.Read(filter).value_or(Vec2::zero);
            // Strictly greater, so of two bindings pushed equally far the earlier one counts.
            // Lengths are compared before the action's own processors run.
            if (value.LengthSquared() > furthest.value.LengthSquared()) {
                furthest = {value, binding.IsRelative()};
            }
        }
        // Controls at rest skip the processors, so a processor cannot make a value out of nothing.
        if (furthest.value != Vec2::zero) {
            furthest.value = processors.Apply(furthest.value);
        }
        return furthest;
    }

    std::vector<LiveBinding> bindings;
    ProcessorChain processors;
    const BindingFilter* filter;
    bool actsAsButton;
};

// The initialisers read `definition` and not the parameter, which has been moved from by then.
// This relies on `definition` being declared before `sources`.
InputAction::InputAction(ActionDefinition newDefinition, const BindingFilter* filter)
    : definition(std::move(newDefinition)),
      sources(new Sources{
          .bindings = std::vector<LiveBinding>(definition.bindings.begin(), definition.bindings.end()),
          .processors = ProcessorChain(definition.processors),
          .filter = filter,
          .actsAsButton =
              HasPressInteraction(definition.interactions) || definition.type == ActionType::Button,
      }) {}

InputAction::InputAction(ActionType type, std::string_view path)
    : InputAction({.name = std::string(path),
                   .type = type,
                   .initialCheck = type == ActionType::Value,
                   .bindings = {{.path = std::string(path)}}}) {}

InputAction::~InputAction() = default;

void InputAction::Enable() {
    if (enabled) {
        return;
    }
    enabled = true;
    PerRun<ActionUpdater>().Add(*this);
    const Vec2 current = sources->Read().value;
    // No event is raised here. With initialCheck a held control is started by the next Update,
    // since `inProgress` is still false.
    value = definition.initialCheck ? current : Vec2::zero;
    // Zero with initialCheck; otherwise the whole reading, which Update ignores for as long as it
    // stays the same.
    heldAtEnable = current - value;
}

void InputAction::Disable() {
    enabled = false;
    // Cleared before the event, so that handlers of `cancelled` already read 0.
    value = Vec2::zero;
    if (std::exchange(inProgress, false)) {
        cancelled.Raise(*this);
    }
}

void InputAction::Update() {
    const Sources::Reading reading = sources->Read();
    if (heldAtEnable != Vec2::zero && reading.value == heldAtEnable) {
        return;
    }
    // Once the reading has differed, the held state is forgotten, and returning to the same value
    // counts as input.
    heldAtEnable = Vec2::zero;
    // A relative control reports movement, so two equal readings in a row are two movements and
    // both count.
    const bool changed = reading.value != value || reading.isRelative;
    value = reading.value;
    Notify(changed);
}

void InputAction::Notify(bool changed) {
    // Once pressed, a button holds until its value falls below three quarters of the press
    // threshold.
    const float threshold = inProgress ? releaseThreshold : pressThreshold;
    const bool actuated = sources->actsAsButton ? value.Length() >= threshold : value != Vec2::zero;
    const bool wasInProgress = std::exchange(inProgress, actuated);
    if (actuated && !wasInProgress) {
        // A handler of `started` may destroy or disable the action. The reference is tested first,
        // because `inProgress` may be read only while the action exists.
        const Ref<InputAction> self = this;
        started.Raise(*this);
        if (self && inProgress) {
            performed.Raise(*this);
        }
    } else if (actuated && changed && !sources->actsAsButton) {
        // Reached by value actions only: a button is performed once per press, however its value
        // moves meanwhile.
        performed.Raise(*this);
    } else if (!actuated && wasInProgress) {
        cancelled.Raise(*this);
    }
}

}  // namespace driftline
