/*
 * Creates scene objects, works out which are active, and takes them apart again. A change of state
 * runs in two stages: MarkActive settles a whole subtree and its index entries, then NotifyChanged
 * tells the components, so callbacks see a consistent scene. Destruction is queued until
 * DestroyPending, except for objects still being built, which go at once.
 */
#include "engine/scene/hierarchy.h"

namespace driftline {

SceneObject& Hierarchy::NewObject(std::string_view name, SceneObject* parent) {
    SceneObject& object = *storage.emplace_back(new SceneObject(name));
    // The slot lets Free find the object in storage without a search.
    object.storageSlot = storage.size() - 1;
    object.LinkUnder(parent);
    // Only parentless objects need the mark. Their children stay inactive because the parent is.
    if (underConstruction != nullptr && parent == nullptr) {
        object.dormant = true;
        underConstruction->emplace_back(object);
    }
    RefreshActive(object);
    return object;
}

void Hierarchy::BuildAndWake(const std::function<void()>& build) {
    // An inner build adds to the outer build's list, so its objects wake with the outermost one.
    if (underConstruction != nullptr) {
        build();
        return;
    }
    const ObjectRefs built = BuildDormant(build);
    // Every object is released and marked before any component is told, so the first callback
    // already finds the whole build active.
    for (SceneObject* object : built) {
        object->dormant = false;
    }
    const std::size_t first = changed.size();
    for (SceneObject* object : built) {
        MarkActive(*object);
    }
    NotifyChanged(first);
}

void Hierarchy::BuildSpecimen(const std::function<void()>& build) {
    for (SceneObject* object : BuildDormant(build)) {
        // Still dormant and now off the root list, they are out of reach of the sweep in
        // DestroyScene.
        object->rootLink.Leave();
    }
}

Hierarchy::ObjectRefs Hierarchy::BuildDormant(const std::function<void()>& build) {
    ObjectRefs built;
    // Each build collects into its own list, so a specimen made inside another build is not woken
    // with it.
    ObjectRefs* outer = std::exchange(underConstruction, &built);
    try {
        build();
    } catch (...) {
        // Without this, underConstruction would go on pointing to a local that is gone.
        underConstruction = outer;
        throw;
    }
    underConstruction = outer;
    // Objects destroyed during the build were freed at once and left empty references.
    EraseEmpty(built);
    return built;
}

void Hierarchy::RefreshActive(SceneObject& object) {
    const std::size_t first = changed.size();
    MarkActive(object);
    NotifyChanged(first);
}

void Hierarchy::MarkActive(SceneObject& object) {
    const bool parentAllows = object.parent == nullptr || object.parent->active;
    const bool active = parentAllows && object.activeSelf && !object.dormant && !object.destroyed;
    // An unchanged object ends the descent, since its children depend only on it and on their own
    // switches.
    if (active == object.active) {
        return;
    }
    object.active = active;
    // The index reads object.active, so it must be updated after the new value is set.
    index.UpdateName(object);
    index.UpdateTag(object);
    for (const auto& component : object.components) {
        index.UpdateType(*component);
        changed.emplace_back(*component);
        if (!active) {
            component->StopAllRoutines();
        }
    }
    for (SceneObject* child : object.children) {
        MarkActive(*child);
    }
}

void Hierarchy::NotifyChanged(std::size_t first) {
    // Callbacks may switch other objects, which pushes entries above end. With entries 0 to 2 in
    // hand, a nested change uses 3 and up, tells them, and trims back to 3 before it returns.
    // Access is by index because the vector may move.
    const std::size_t end = changed.size();
    // All components are created before any is refreshed, so one that goes live can count on the
    // others.
    for (const Component::Operation pass : {&Component::CreateIfDue, &Component::RefreshLive}) {
        for (std::size_t i = first; i < end; ++i) {
            if (Component* component = changed[i]) {
                (component->*pass)();
            }
        }
    }
    changed.resize(first);
}

void Hierarchy::Destroy(SceneObject& object) {
    if (object.IsBeingBuilt()) {
        const Ref<SceneObject> doomed[] = {object};
        DestroyTogether(doomed);
    } else {
        doomedObjects.emplace_back(object);
    }
}

void Hierarchy::Destroy(Component& component) {
    if (component.object->IsBeingBuilt()) {
        Remove(component);
    } else {
        doomedComponents.emplace_back(component);
    }
}

void Hierarchy::DestroyPending() {
    while (!doomedComponents.empty() || !doomedObjects.empty()) {
        // The list is taken away first, because OnDestroy may doom more components; the outer loop
        // picks those up. A reference is empty if its component has gone meanwhile.
        for (const Ref<Component>& component : std::exchange(doomedComponents, {})) {
            if (component) {
                Remove(*component);
            }
        }
        DestroyTogether(std::exchange(doomedObjects, {}));
    }
}

void Hierarchy::DestroyScene(Survivors survivors) {
    // A dying component may make new objects, such as a manager that it asks for one last time.
    do {
        DestroyPending();
        for (SceneObject& root : roots) {
            if (survivors == Survivors::Destroy || !root.keptAcrossScenes) {
                doomedObjects.emplace_back(root);
            }
        }
    } while (!doomedObjects.empty());
    index.ForgetUnusedNames();
}

// Everything is disabled before anything is told of its end, and told before anything is freed.
void Hierarchy::DestroyTogether(std::span<const Ref<SceneObject>> doomed) {
    // An object that is listed twice, or was freed along with its ancestor, has an empty reference
    // by then and is skipped.
    const auto forEachLeft = [doomed](const auto& visit) {
        for (SceneObject* object : doomed) {
            if (object != nullptr) {
                visit(*object);
            }
        }
    };
    forEachLeft([this](SceneObject& object) {
        object.destroyed = true;
        RefreshActive(object);
    });
    forEachLeft([this](SceneObject& object) { TellDestroyed(object); });
    forEachLeft([this](SceneObject& object) {
        // Unlinking takes the object out of its parent's children, which would otherwise keep a
        // pointer to freed memory.
        object.LinkUnder(nullptr);
        Free(object);
    });
}

void Hierarchy::TellDestroyed(SceneObject& object) {
    object.destroyed = true;
    object.ForEach<Component>([this](Component& component) { TellDestroyed(component); });
    // The size is read each time, so a child added by an OnDestroy is told as well.
    for (std::size_t i = 0; i < object.children.size(); ++i) {
        TellDestroyed(*object.children[i]);
    }
}

void Hierarchy::TellDestroyed(Component& component) {
    // A component may be reached both by itself and through its object; only the first visit
    // counts.
    if (std::exchange(component.destroyed, true)) {
        return;
    }
    component.RefreshLive();
    index.UpdateType(component);
    // A component that was never created gets no OnDestroy.
    if (component.created) {
        component.Notify(&Component::OnDestroy);
    }
}

void Hierarchy::Remove(Component& component) {
    TellDestroyed(component);
    auto& siblings = component.object->components;
    const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    // Ownership moves out first, so the component is freed after its entry has left the list.
    const std::unique_ptr<Component> removed = std::move(*place);
    siblings.erase(place);
}

void Hierarchy::Free(SceneObject& object) {
    for (SceneObject* child : std::exchange(object.children, {})) {
        Free(*child);
    }
    const std::size_t slot = object.storageSlot;
    // The last object fills the hole: freeing slot 1 of 4 moves the one in slot 3 to slot 1, and
    // its storageSlot must follow.
    std::swap(storage[slot], storage.back());
    storage[slot]->storageSlot = slot;
    storage.pop_back();
}

}  // namespace driftline
