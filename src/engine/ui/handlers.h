#pragma once

#include "engine/ui/pointer.h"

namespace driftline {

template <class Interface, class Visit>
void ForEachLive(const SceneObject& object, Visit&& visit) {
    object.ForEach<Interface>([&visit](Interface& handler) {
        auto& component = dynamic_cast<Component&>(handler);
        if (component.IsLive()) {
            component.Guarded([&] { visit(handler); });
        }
    });
}

/// The object itself or its nearest ancestor with a live handler of one of these kinds, or null.
template <class... Interfaces>
SceneObject* NearestHandler(SceneObject* object) {
    for (; object != nullptr; object = object->Parent()) {
        bool found = false;
        (ForEachLive<Interfaces>(*object, [&found](Interfaces&) { found = true; }), ...);
        if (found) {
            return object;
        }
    }
    return nullptr;
}

/// Does nothing for a null object.
template <class Interface>
void Send(const SceneObject* object, void (Interface::*event)(const PointerEventData&),
          const PointerEventData& eventData) {
    if (object != nullptr) {
        ForEachLive<Interface>(*object, [&](Interface& handler) { (handler.*event)(eventData); });
    }
}

}  // namespace driftline
