#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace driftline {

/// Where a copy goes. Without a world pose it keeps the local pose that its template gave it.
struct Placement {
    std::optional<Pose> worldPose{};
    SceneObject* parent = nullptr;
};

/// A named recipe for an object tree. It is cheap to copy, and empty until it is given one.
class Template {
public:
    using Builder = std::function<void(SceneObject& root)>;

    Template() = default;
    Template(std::string_view name, Builder build);

    explicit operator bool() const { return recipe != nullptr; }
    bool operator==(const Template&) const = default;
    const std::string& Name() const;

    /// Builds a copy named after the template plus "(Clone)", places it, lets `configure` adjust it and only
    /// then wakes it. An empty template gives null.
    SceneObject* Spawn(const Placement& placement = {}, const Builder& configure = {}) const;
    SceneObject* Spawn(Vec3 position, Quat rotation) const {
        return Spawn({.worldPose = Pose{position, rotation}});
    }
    SceneObject* Spawn(SceneObject& parent) const { return Spawn({.parent = &parent}); }

    /// For builders: a copy under the template's own name, which wakes with what is being built.
    SceneObject& Place(const Placement& placement = {}) const;

    /// A specimen that never wakes, for reading what the template sets. The template must not be empty.
    const SceneObject& Read() const;

private:
    struct Recipe;

    SceneObject& Build(const Placement& placement) const;

    std::shared_ptr<Recipe> recipe;
};

/// The templates that are asked for by a path, such as "Player Cars/Target".
class Templates {
public:
    static void Register(std::string_view path, Template recipe);
    static bool Has(std::string_view path);
    /// Logs an error and gives an empty template for an unknown path.
    static Template Load(std::string_view path);
};

/// Implemented by the components that CopyVisuals takes along.
class Visual {
public:
    virtual void CopyVisualTo(SceneObject& copy) const = 0;

protected:
    ~Visual() = default;
};

/// A top-level look-alike of a live object and its descendants, in the same place and without their
/// behaviour.
SceneObject& CopyVisuals(const SceneObject& original);

/// Whatever top-level objects `build` creates are configured inert, and wake together when it returns.
void BuildAndWake(const std::function<void()>& build);

}  // namespace driftline
