/*
 * Implements the object tree, the component list and the searches through both. Changes that
 * others depend on are passed to the current Runtime: names and tags to the index, switches,
 * parents and destruction to the hierarchy. Attach only stores a component; WakeAdded is the
 * separate step that indexes and starts it.
 */
#include "engine/scene/scene_object.h"

#include "engine/core/log.h"
#include "engine/scene/component.h"
#include "engine/scene/runtime.h"

namespace driftline {

SceneObject::SceneObject(std::string_view name) : name(name) {}

SceneObject::~SceneObject() = default;

SceneObject& SceneObject::Create(std::string_view name, const Pose& pose) {
    SceneObject& object = Runtime::Current().hierarchy.NewObject(name, nullptr);
    object.SetLocalPose(pose);
    return object;
}

SceneObject& SceneObject::AddChild(std::string_view childName, Vec3 localPosition, Quat localRotation) {
    SceneObject& child = Runtime::Current().hierarchy.NewObject(childName, this);
    // The layer is copied once. A later SetLayer on the parent does not reach the child, but
    // SetLayerWithChildren does.
    child.layer = layer;
    child.SetLocalPose({localPosition, localRotation});
    return child;
}

void SceneObject::Destroy() {
    Runtime::Current().hierarchy.Destroy(*this);
}

void SceneObject::DestroyAfter(float seconds) {
    // RunDue skips the entry once the owner is no longer alive, so the captured pointer is used
    // only while the object exists.
    Runtime::Current().delayedCalls.Add({.owner = Id(), .call = [this] { Destroy(); }}, seconds);
}

void SceneObject::SetName(std::string_view newName) {
    name = newName;
    Runtime::Current().index.UpdateName(*this);
}

void SceneObject::SetTag(std::string_view newTag) {
    tag = newTag;
    Runtime::Current().index.UpdateTag(*this);
}

void SceneObject::SetLayer(int newLayer) {
    // Numbers out of range are pulled in: 40 becomes 31 and -1 becomes 0.
    const int wanted = ClampInt(newLayer, 0, Layers::count - 1);
    if (wanted != layer) {
        layer = wanted;
        ForEach<Component>([](Component& component) { component.NotifyIfLive(&Component::OnLayerChanged); });
    }
}

void SceneObject::SetLayerWithChildren(int newLayer) {
    SetLayer(newLayer);
    for (SceneObject* child : children) {
        child->SetLayerWithChildren(newLayer);
    }
}

void SceneObject::SetActive(bool on) {
    if (on != activeSelf) {
        // Below an inactive parent the switch is only remembered, and takes effect when the parent
        // becomes active.
        activeSelf = on;
        Runtime::Current().hierarchy.RefreshActive(*this);
    }
}

SceneObject& SceneObject::Root() {
    return parent != nullptr ? parent->Root() : *this;
}

void SceneObject::SetParent(SceneObject* newParent, Keep keep) {
    if (newParent == parent || destroyed) {
        return;
    }
    // A loop in the tree would make the recursion in Root and IsWithin endless.
    if (newParent != nullptr && newParent->IsWithin(*this)) {
        Log::Error(R"("{}" cannot be put below itself, under "{}".)", name, newParent->name);
        return;
    }
    // Both are read before the move, because they depend on the old parent.
    const Pose pose = WorldPose();
    const Vec3 scale = WorldScale();
    LinkUnder(newParent);
    if (keep == Keep::WorldPose) {
        SetWorldPose(pose);
        // By now parent is the new one, so the old world scale is converted against it.
        SetLocalScale(parent != nullptr ? Unscaled(scale, parent->WorldScale()) : scale);
    }
    // The new parent may be active where the old one was not, or the reverse. This comes before
    // OnParentChanged, so that only components still live afterwards hear of the move.
    Runtime::Current().hierarchy.RefreshActive(*this);
    ForEachInChildren<Component>([](Component& c) { c.NotifyIfLive(&Component::OnParentChanged); });
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent != nullptr && parent->IsWithin(ancestor));
}

SceneObject* SceneObject::Child(int index) const {
    return HasIndex(children, index) ? children[index] : nullptr;
}

SceneObject* SceneObject::FindChild(std::string_view childName) const {
    // Looks at direct children only and takes the first in sibling order.
    const auto found = std::ranges::find(children, childName, &SceneObject::name);
    return found != children.end() ? *found : nullptr;
}

SceneObject* SceneObject::FindDescendant(std::string_view descendantName) const {
    for (SceneObject* child : children) {
        if (SceneObject* found =
                child->name == descendantName ? child : child->FindDescendant(descendantName)) {
            return found;
        }
    }
    return nullptr;
}

int SceneObject::SiblingIndex() const {
    if (parent == nullptr) {
        // Roots have no order here, so each of them reports 0.
        return 0;
    }
    return static_cast<int>(std::ranges::find(parent->children, this) - parent->children.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    if (parent != nullptr) {
        std::vector<SceneObject*>& siblings = parent->children;
        std::erase(siblings, this);
        // The index counts after removal: in A, B, C, moving A to 1 gives B, A, C, and moving it
        // to 9 puts it last.
        siblings.insert(siblings.begin() + ClampInt(index, 0, Count(siblings)), this);
    }
}

void SceneObject::Broadcast(std::string_view message) const {
    ForEachInChildren<Component>([message](Component& component) {
        // Asks for a created component on an active object, whether or not the component itself is
        // live.
        if (component.created && component.Object().IsActive()) {
            component.Guarded([&] { component.OnMessage(message); });
        }
    });
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    component->AttachTo(*this);
    return *components.emplace_back(std::move(component));
}

void SceneObject::WakeAdded(Component& component) {
    Runtime::Current().index.UpdateType(component);
    component.CreateIfDue();
    component.RefreshLive();
}

// Appends the object as the last child, or as a root for null. It does not work out the active
// state, so a caller that keeps the object must call RefreshActive afterwards.
void SceneObject::LinkUnder(SceneObject* newParent) {
    if (parent != nullptr) {
        std::erase(parent->children, this);
    }
    parent = newParent;
    if (parent != nullptr) {
        rootLink.Leave();
        parent->children.push_back(this);
    } else {
        Runtime::Current().hierarchy.AddRoot(*this);
    }
    MarkLocalChange();
}

bool SceneObject::IsBeingBuilt() const {
    // Only the top object of a build carries the mark, so the question goes up through the
    // parents.
    return dormant || (parent != nullptr && parent->IsBeingBuilt());
}

void* SceneObject::Match(TypeQuery& query) const {
    for (const auto& component : components) {
        if (void* match = query.Match(*component)) {
            return match;
        }
    }
    return nullptr;
}

void* SceneObject::MatchInParents(TypeQuery& query) const {
    void* match = Match(query);
    // The object's own components come first, then those of the nearest ancestor that has a match.
    return match != nullptr || parent == nullptr ? match : parent->MatchInParents(query);
}

void* SceneObject::MatchInChildren(TypeQuery& query, Inactive inactive) const {
    void* match = Match(query);
    for (std::size_t i = 0; match == nullptr && i < children.size(); ++i) {
        // This tests the child's own switch, not its active state, so a search from an inactive
        // object still reaches children that are switched on. The starting object's own switch is
        // not tested.
        if (inactive == Inactive::Include || children[i]->activeSelf) {
            match = children[i]->MatchInChildren(query, inactive);
        }
    }
    return match;
}

}  // namespace driftline
