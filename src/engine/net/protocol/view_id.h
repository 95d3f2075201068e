#pragma once

/// A spawned view's id reads as its owner's number, three digits for the object and one for the view within
/// the object: 20031 is the second view of player 2's third object. The scene's own views lie above all
/// those.
namespace driftline::net::ViewIds {

inline constexpr int viewsPerObject = 10;
inline constexpr int objectNumbers = 1000;
inline constexpr int highestPlayer = 100000;
inline constexpr int firstOfScene = 1 << 30;

constexpr bool IsOfScene(int viewId) {
    return viewId >= firstOfScene;
}

constexpr int OfObject(int owner, int objectNumber) {
    return (owner * objectNumbers + objectNumber) * viewsPerObject;
}

constexpr int OwnerOf(int viewId) {
    return viewId / (objectNumbers * viewsPerObject);
}

/// The id of the object's first view, which stands for the whole object.
constexpr int RootOf(int viewId) {
    return viewId - viewId % viewsPerObject;
}

}  // namespace driftline::net::ViewIds
