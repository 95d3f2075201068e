#pragma once

#include "engine/scene/scene_object.h"

namespace driftline {

/// For a link that a scene may leave empty.
inline void ShowIfLinked(SceneObject* object, bool shown) {
    if (object != nullptr) {
        object->SetActive(shown);
    }
}

}  // namespace driftline
