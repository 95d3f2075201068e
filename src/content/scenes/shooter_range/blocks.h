#pragma once

#include "content/kit/mesh_builder.h"
#include "engine/scene/scene_object.h"

namespace driftline {

/// A solid piece of scenery from one corner to the opposite one. Its layer says what it is made of.
SceneObject& AddBlock(SceneObject& parent, Vec3 low, Vec3 high, int layer, Color color);
/// Rises toward +z.
SceneObject& AddSlope(SceneObject& parent, Vec3 low, Vec3 high, int layer, Color color);
/// Scenery that nothing collides with.
void AddTrim(SceneObject& parent, const MeshBuilder& trim);
/// A flat patch of paint on a floor, from one corner to the opposite one.
void AddPaint(SceneObject& parent, Vec2 low, Vec2 high, float floorHeight, Color color);

struct SignText {
    std::string_view title;
    std::string_view hint{};
    Color color = Color::white;
};

/// Lettering for a surface that is read by looking along the pose's forward axis.
SceneObject& AddSignText(SceneObject& parent, const Pose& pose, float titleHeight, const SignText& text);
/// The same on a dark board of that size.
SceneObject& AddBoard(SceneObject& parent, const Pose& pose, Vec2 size, const SignText& text);

}  // namespace driftline
