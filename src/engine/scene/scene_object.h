#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/linked_list.h"
#include "engine/core/ref.h"
#include "engine/scene/layers.h"
#include "engine/scene/transform.h"
#include "engine/scene/type_query.h"

namespace driftline {

enum class Inactive { Skip, Include };
enum class Keep { WorldPose, LocalPose };

/// A named node of the scene that carries components.
class SceneObject final : public Tracked, public Transform {
public:
    /// A new top-level object. It is live at once, unless a scene or template is being built.
    static SceneObject& Create(std::string_view name, const Pose& pose = {});
    /// The child starts on its parent's layer.
    SceneObject& AddChild(std::string_view name, Vec3 localPosition = {}, Quat localRotation = {});
    ~SceneObject() override;

    /// Takes effect at the end of the frame; at once for an object that is still being built.
    void Destroy();
    void DestroyAfter(float seconds);
    /// Only a top-level object is spared by a scene change.
    void KeepAcrossScenes() { keptAcrossScenes = true; }

    const std::string& Name() const { return name; }
    void SetName(std::string_view newName);
    const std::string& Tag() const { return tag; }
    void SetTag(std::string_view newTag);
    bool HasTag(std::string_view wanted) const { return tag == wanted; }
    int Layer() const { return layer; }
    void SetLayer(int newLayer);
    void SetLayerWithChildren(int newLayer);

    /// Awake, and switched on together with all of its ancestors.
    bool IsActive() const { return active; }
    bool IsActiveSelf() const { return activeSelf; }
    void SetActive(bool on);

    SceneObject& Root();
    /// Null makes it a top-level object.
    void SetParent(SceneObject* newParent, Keep keep = Keep::WorldPose);
    /// True for the object itself as well.
    bool IsWithin(const SceneObject& ancestor) const;
    /// These three see inactive objects too, and give null when there is none.
    SceneObject* Child(int index) const;
    SceneObject* FindChild(std::string_view childName) const;
    SceneObject* FindDescendant(std::string_view descendantName) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);

    /// On a live object the component is created and enabled before this returns.
    template <class T>
    T& Add() {
        return Add<T>([](T&) {});
    }

    /// Configures the component before any of its callbacks runs.
    template <class T, class Configure>
    T& Add(Configure&& configure) {
        T& component = static_cast<T&>(Attach(std::make_unique<T>()));
        configure(component);
        WakeAdded(component);
        return component;
    }

    /// The first component that is a T, enabled or not, or null. T may be an interface.
    template <class T>
    T* Get() const {
        return static_cast<T*>(Match(queryFor<T>));
    }

    template <class T>
    T& GetOrAdd() {
        T* existing = Get<T>();
        return existing != nullptr ? *existing : Add<T>();
    }

    /// Searches the object itself, then its ancestors, inactive ones included.
    template <class T>
    T* GetInParents() const {
        return static_cast<T*>(MatchInParents(queryFor<T>));
    }

    /// Searches the object itself, then its descendants depth first. Skipping goes by each descendant's own
    /// switch, so it works the same while the tree is being built or read.
    template <class T>
    T* GetInChildren(Inactive inactive = Inactive::Skip) const {
        return static_cast<T*>(MatchInChildren(queryFor<T>, inactive));
    }

    template <class T>
    std::vector<T*> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<T*> found;
        ForEachInChildren<T>([&found](T& component) { found.push_back(&component); }, inactive);
        return found;
    }

    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<T*> found;
        ForEach<T>([&found](T& component) { found.push_back(&component); });
        return found;
    }

    /// The ForEach forms allocate nothing, and the visitor may add components and children.
    template <class T, class Visit>
    void ForEach(Visit&& visit) const {
        for (std::size_t i = 0; i < components.size(); ++i) {
            if (void* match = queryFor<T>.Match(*components[i])) {
                visit(*static_cast<T*>(match));
            }
        }
    }

    template <class T, class Visit>
    void ForEachInChildren(Visit&& visit, Inactive inactive = Inactive::Skip) const {
        ForEach<T>(visit);
        for (std::size_t i = 0; i < children.size(); ++i) {
            if (inactive == Inactive::Include || children[i]->activeSelf) {
                children[i]->ForEachInChildren<T>(visit, inactive);
            }
        }
    }

    /// Reaches OnMessage of every component of this object and its descendants, as far as they are active.
    void Broadcast(std::string_view message) const;

private:
    friend class Component;
    friend class Hierarchy;
    friend class SceneIndex;

    explicit SceneObject(std::string_view name);

    Component& Attach(std::unique_ptr<Component> component);
    void WakeAdded(Component& component);
    void LinkUnder(SceneObject* newParent);
    bool IsBeingBuilt() const;
    void* Match(TypeQuery& query) const;
    void* MatchInParents(TypeQuery& query) const;
    void* MatchInChildren(TypeQuery& query, Inactive inactive) const;

    std::string name;
    std::string tag;
    int layer = Layers::defaultLayer;
    bool activeSelf = true;
    bool active = false;
    bool dormant = false;  ///< The root of something that is being built, or of a template's specimen.
    bool keptAcrossScenes = false;
    bool destroyed = false;
    std::vector<std::unique_ptr<Component>> components;

    std::size_t storageSlot = 0;
    ListLink<SceneObject> rootLink{this};
    ListLink<SceneObject> nameLink{this};
    ListLink<SceneObject> tagLink{this};
};

}  // namespace driftline
