#pragma once

#include <span>

#include "engine/scene/scene_index.h"

namespace driftline {

/// Owns the scene objects, and takes them through building, waking, deactivation and destruction.
class Hierarchy {
public:
    explicit Hierarchy(SceneIndex& index) : index(index) {}

    SceneObject& NewObject(std::string_view name, SceneObject* parent);
    void AddRoot(SceneObject& object) { roots.Append(object.rootLink); }
    const LinkedList<SceneObject>& Roots() const { return roots; }

    /// What `build` creates stays dormant until the outermost build ends, and then wakes together.
    void BuildAndWake(const std::function<void()>& build);
    /// What `build` creates never wakes, is never found, and stays for the rest of the run.
    void BuildSpecimen(const std::function<void()>& build);
    /// Brings the subtree in line with its switches and tells its components.
    void RefreshActive(SceneObject& object);

    void Destroy(SceneObject& object);
    void Destroy(Component& component);
    void DestroyPending();
    enum class Survivors { Keep, Destroy };
    void DestroyScene(Survivors survivors);

private:
    using ObjectRefs = std::vector<Ref<SceneObject>>;

    ObjectRefs BuildDormant(const std::function<void()>& build);
    void MarkActive(SceneObject& object);
    void NotifyChanged(std::size_t first);
    void DestroyTogether(std::span<const Ref<SceneObject>> doomed);
    void TellDestroyed(SceneObject& object);
    void TellDestroyed(Component& component);
    void Remove(Component& component);
    void Free(SceneObject& object);

    SceneIndex& index;
    LinkedList<SceneObject> roots;
    std::vector<std::unique_ptr<SceneObject>> storage;
    ObjectRefs* underConstruction = nullptr;
    /// The components whose objects changed state. A stack, because their callbacks switch other objects.
    std::vector<Ref<Component>> changed;
    ObjectRefs doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
};

}  // namespace driftline
