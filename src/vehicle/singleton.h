#pragma once

#include <mutex>

#include "engine/scene/find.h"

namespace driftline {

/// The base of a manager that a scene has one of. T gives the name of its object as `T::typeName`.
template <class T>
class VKTA_Singleton : public Component {
public:
    /// Finds the scene's T, or creates it. Not for scene builders, whose objects cannot be found yet.
    static T& Instance() {
        const std::scoped_lock lock(m_Lock);
        if (Existing() == nullptr) {
            SceneObject::Create(T::typeName).template Add<T>([](T& created) { m_Instance = created; });
        }
        return *m_Instance;
    }

    /// Null when the scene has none. For code that must not create one, such as OnDisable and OnDestroy.
    static T* Existing() {
        if (!m_Instance) {
            m_Instance = FindComponent<T>();
        }
        return m_Instance;
    }

private:
    static inline Ref<T> m_Instance;
    /// Recursive, because a manager may ask for itself while it is being created.
    static inline std::recursive_mutex m_Lock;
};

}  // namespace driftline
