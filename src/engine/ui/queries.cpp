/*
 * Answers questions about what is on screen, such as which object lies at a point or which control
 * bears a name. InterfaceAt and VisibleControls take a fresh snapshot from the run's UiSystem on
 * each call, so results match the scene as it stands and are best not kept. FindControl and
 * ClickableControlNames filter that list.
 */
#include "engine/ui/queries.h"

#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_system.h"

namespace driftline {
namespace {

bool IsLabelled(const SceneObject& object, std::string_view text) {
    const auto* label = object.GetInChildren<Label>();
    return label != nullptr && label->text == text;
}

}  // namespace

SceneObject* InterfaceAt(Vec2 screenPosition) {
    return PerRun<UiSystem>().Snapshot().ObjectAt(screenPosition);
}

std::vector<VisibleControl> VisibleControls() {
    return PerRun<UiSystem>().Snapshot().Controls();
}

std::optional<VisibleControl> FindControl(std::string_view nameOrLabel) {
    std::optional<VisibleControl> best;
    int bestRank = 0;
    for (const VisibleControl& control : VisibleControls()) {
        const bool named = control.object->Name() == nameOrLabel;
        const bool matches = named || (control.object->Get<UiControl>() != nullptr &&
                                       IsLabelled(*control.object, nameOrLabel));
        // Being reachable outweighs a name match: a reachable label match ranks 3, a covered name
        // match 2. On a tie the control drawn earlier stays, because a later one must rank
        // strictly higher.
        const int rank = 1 + (named ? 1 : 0) + (control.reachable ? 2 : 0);
        if (matches && rank > bestRank) {
            best = control;
            bestRank = rank;
        }
    }
    return best;
}

std::vector<std::string> ClickableControlNames() {
    std::vector<std::string> names;
    for (const VisibleControl& control : VisibleControls()) {
        if (control.reachable) {
            names.push_back(control.object->Name());
        }
    }
    return names;
}

std::optional<std::string> TextOf(const SceneObject& object) {
    // An input field goes first because labels below it could otherwise answer in its place.
    if (const auto* field = object.Get<InputField>()) {
        return field->Text();
    }
    const auto* label = object.GetInChildren<Label>();
    return label != nullptr ? std::optional(label->text) : std::nullopt;
}

}  // namespace driftline
