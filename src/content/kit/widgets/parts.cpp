/*
 * Makes the bare pieces the kit's widgets are built from: a node with a rectangle, a coloured
 * shape on an object, and both combined into a cover stretched over its parent.
 */
#include "content/kit/widgets/parts.h"

namespace driftline::widget_parts {

SceneObject& AddNode(SceneObject& parent, std::string_view name, Vec2 size) {
    SceneObject& node = parent.AddChild(name);
    node.Add<UiRect>([size](UiRect& rect) { rect.size = size; });
    return node;
}

Image& AddShape(SceneObject& object, Color color, float cornerRadius) {
    auto& shape = object.Add<Image>();
    shape.color = color;
    shape.cornerRadius = cornerRadius;
    return shape;
}

Image& AddCover(SceneObject& parent, std::string_view name, Color color, float cornerRadius, Vec2 margin) {
    return AddShape(Stretched(AddNode(parent, name), margin), color, cornerRadius);
}

}  // namespace driftline::widget_parts
