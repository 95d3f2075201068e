#pragma once

#include "engine/scene/scene_object.h"
#include "shooter/conventions.h"

namespace driftline::fennic {

class IDamageable {
public:
    virtual void Damage(float damage) = 0;

protected:
    ~IDamageable() = default;
};

/// Who is hurt when this object is hit: the object itself, or the parent of a weak spot. May be null.
inline IDamageable* VictimOf(const SceneObject& struck) {
    const SceneObject* owner = struck.HasTag(tags::critical) ? struck.Parent() : &struck;
    return owner != nullptr ? owner->Get<IDamageable>() : nullptr;
}

}  // namespace driftline::fennic
