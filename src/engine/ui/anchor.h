#pragma once

#include "engine/core/vector.h"

namespace driftline {

/// One of the nine points of a rectangle.
enum class Anchor { BottomLeft, Bottom, BottomRight, Left, Centre, Right, TopLeft, Top, TopRight };

/// The point as shares of the width and height, from the bottom left.
constexpr Vec2 SharesOf(Anchor anchor) {
    const int column = static_cast<int>(anchor) % 3;
    const int row = static_cast<int>(anchor) / 3;
    return {static_cast<float>(column) * 0.5f, static_cast<float>(row) * 0.5f};
}

enum class UiAxis { Horizontal, Vertical };

constexpr float Along(Vec2 v, UiAxis axis) {
    return axis == UiAxis::Horizontal ? v.x : v.y;
}

constexpr void SetAlong(Vec2& v, UiAxis axis, float value) {
    (axis == UiAxis::Horizontal ? v.x : v.y) = value;
}

}  // namespace driftline
