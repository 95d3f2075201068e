#pragma once

#include "content/kit/widgets/placing.h"
#include "engine/ui/image.h"

// What the kit's own sources share.
namespace driftline::widget_parts {

inline constexpr float controlRadius = 12.0f;
/// Larger than half of anything: it makes a pill or a disc.
inline constexpr float fullyRound = 10000.0f;
inline constexpr Color hairline = Color::white.WithAlpha(0.1f);

/// A child of a fixed size, centred in its parent.
SceneObject& AddNode(SceneObject& parent, std::string_view name, Vec2 size = {});
Image& AddShape(SceneObject& object, Color color, float cornerRadius);
/// A child that covers its parent with such a shape.
Image& AddCover(SceneObject& parent, std::string_view name, Color color, float cornerRadius,
                Vec2 margin = {});

}  // namespace driftline::widget_parts
