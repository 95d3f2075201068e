#pragma once

#include <vector>

namespace driftline {

class Component;

/// Asks whether a component is a T. The answer of dynamic_cast is kept for each concrete type, because the
/// game searches by type many times a frame.
class TypeQuery {
public:
    using Cast = void* (*)(Component*);

    explicit constexpr TypeQuery(Cast cast) : cast(cast) {}

    /// The component's address as a T, or null.
    void* Match(Component& component);

private:
    Cast cast;
    std::vector<int> offsets;  ///< By the component's type number.
};

template <class T>
void* CastComponent(Component* component) {
    return dynamic_cast<T*>(component);
}

template <class T>
inline constinit TypeQuery queryFor{&CastComponent<T>};

template <class T>
std::vector<T*> MatchesAs(const std::vector<void*>& matches) {
    std::vector<T*> typed;
    typed.reserve(matches.size());
    for (void* match : matches) {
        typed.push_back(static_cast<T*>(match));
    }
    return typed;
}

}  // namespace driftline
