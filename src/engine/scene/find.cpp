/*
 * Answers look-ups across the scene from the index and the root list of the current Runtime.
 * Object lists are copied into vectors, so a caller can rename or switch objects while it goes
 * through the result without disturbing its own walk.
 */
#include "engine/scene/find.h"

#include "engine/scene/runtime.h"

namespace driftline {
namespace {

std::vector<SceneObject*> Collected(const LinkedList<SceneObject>& list) {
    std::vector<SceneObject*> objects;
    for (SceneObject& object : list) {
        objects.push_back(&object);
    }
    return objects;
}

}  // namespace

SceneObject* FindObject(std::string_view name) {
    // An unknown name gives an empty list, whose first object is null.
    return Runtime::Current().index.Named(name).First();
}

std::vector<SceneObject*> FindObjects(std::string_view name) {
    return Collected(Runtime::Current().index.Named(name));
}

SceneObject* FindWithTag(std::string_view tag) {
    return Runtime::Current().index.Tagged(tag).First();
}

std::vector<SceneObject*> FindAllWithTag(std::string_view tag) {
    return Collected(Runtime::Current().index.Tagged(tag));
}

void* FindFirstMatch(TypeQuery& query) {
    return Runtime::Current().index.FirstOfType(query);
}

std::vector<void*> FindAllMatches(TypeQuery& query) {
    return Runtime::Current().index.AllOfType(query);
}

std::vector<SceneObject*> RootObjects() {
    // Specimens are missing here, because BuildSpecimen takes them off the root list.
    return Collected(Runtime::Current().hierarchy.Roots());
}

}  // namespace driftline
