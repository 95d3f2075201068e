/*
 * Keeps linked lists of active objects by name and tag, and of their components by type number.
 * The Update methods take an entry out and append it again if it still belongs, so each list runs
 * in order of entry. Queries by type test one component per list and use activationOrder to
 * compare across lists.
 */
#include "engine/scene/scene_index.h"

namespace driftline {

void SceneIndex::UpdateName(SceneObject& object) {
    // It must leave first, as the link may still be in the list of the former name. An active
    // object thus moves to the end, even under the same name.
    object.nameLink.Leave();
    if (object.active) {
        FindOrAdd(byName, object.name).Append(object.nameLink);
    }
}

void SceneIndex::UpdateTag(SceneObject& object) {
    object.tagLink.Leave();
    if (object.active && !object.tag.empty()) {
        FindOrAdd(byTag, object.tag).Append(object.tagLink);
    }
}

void SceneIndex::UpdateType(Component& component) {
    component.typeLink.Leave();
    if (!component.object->active || component.destroyed) {
        return;
    }
    // With 3 lists and type number 5, three more are added. Growing a deque at its end leaves the
    // existing lists where they are.
    while (byType.size() <= component.typeNumber) {
        byType.emplace_back();
    }
    component.activationOrder = ++activations;
    byType[component.typeNumber].Append(component.typeLink);
}

void SceneIndex::ForgetUnusedNames() {
    std::erase_if(byName, [](const auto& entry) { return entry.second.IsEmpty(); });
}

void* SceneIndex::FirstOfType(TypeQuery& query) const {
    Component* earliest = nullptr;
    for (const LinkedList<Component>& list : byType) {
        Component* first = list.First();
        // A list holds a single type, so its first component answers for the rest and is also its
        // earliest. Between lists whose first orders are 7 and 4, the 4 wins.
        if (first != nullptr && query.Match(*first) != nullptr &&
            (earliest == nullptr || first->activationOrder < earliest->activationOrder)) {
            earliest = first;
        }
    }
    // The result is what the query returns, since an interface may lie at another address than the
    // component.
    return earliest != nullptr ? query.Match(*earliest) : nullptr;
}

std::vector<void*> SceneIndex::AllOfType(TypeQuery& query) const {
    std::vector<Component*> found;
    for (const LinkedList<Component>& list : byType) {
        if (!list.IsEmpty() && query.Match(*list.First()) != nullptr) {
            for (Component& component : list) {
                found.push_back(&component);
            }
        }
    }
    std::ranges::sort(found, {}, &Component::activationOrder);
    std::vector<void*> matches(found.size());
    std::ranges::transform(found, matches.begin(),
                           [&](Component* component) { return query.Match(*component); });
    return matches;
}

const LinkedList<SceneObject>& SceneIndex::ListIn(const ObjectLists& lists, std::string_view key) const {
    const auto found = lists.find(key);
    // An unknown key yields the shared empty list, so a look-up never adds an entry.
    return found != lists.end() ? found->second : noObjects;
}

}  // namespace driftline
