#pragma once

#include <deque>

#include "engine/core/string_map.h"
#include "engine/scene/component.h"

namespace driftline {

/// The active objects by name and tag, and their components by type, each in the order of activation.
class SceneIndex {
public:
    /// Each of these enters or removes its argument according to whether the object is active.
    void UpdateName(SceneObject& object);
    void UpdateTag(SceneObject& object);
    void UpdateType(Component& component);
    void ForgetUnusedNames();

    const LinkedList<SceneObject>& Named(std::string_view name) const { return ListIn(byName, name); }
    const LinkedList<SceneObject>& Tagged(std::string_view tag) const { return ListIn(byTag, tag); }
    void* FirstOfType(TypeQuery& query) const;
    std::vector<void*> AllOfType(TypeQuery& query) const;

private:
    using ObjectLists = StringMap<LinkedList<SceneObject>>;

    const LinkedList<SceneObject>& ListIn(const ObjectLists& lists, std::string_view key) const;

    ObjectLists byName;
    ObjectLists byTag;
    LinkedList<SceneObject> noObjects;
    std::deque<LinkedList<Component>> byType;
    std::uint64_t activations = 0;
};

}  // namespace driftline
