#pragma once

#include "engine/scene/component.h"

namespace driftline {

// Look-ups across the scene. They see active objects only, earliest activated first, and are indexed.

SceneObject* FindObject(std::string_view name);
std::vector<SceneObject*> FindObjects(std::string_view name);
SceneObject* FindWithTag(std::string_view tag);
std::vector<SceneObject*> FindAllWithTag(std::string_view tag);

void* FindFirstMatch(TypeQuery& query);
std::vector<void*> FindAllMatches(TypeQuery& query);

/// A disabled component on an active object is found too. T may be an interface.
template <class T>
T* FindComponent() {
    return static_cast<T*>(FindFirstMatch(queryFor<T>));
}

template <class T>
std::vector<T*> FindComponents() {
    return MatchesAs<T>(FindAllMatches(queryFor<T>));
}

/// The top-level objects, inactive ones included: the way in for a search that must see everything.
std::vector<SceneObject*> RootObjects();

}  // namespace driftline
