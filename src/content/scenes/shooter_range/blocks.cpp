/*
 * Building pieces shared by the range's grounds, course and compound: solid blocks and slopes,
 * trim, paint and signs. Each function hangs a child on the parent it is given, so corners and
 * poses are relative to that parent. Signs build on one another: AddBoard calls AddSignText for
 * the letters and then puts a panel behind them.
 */
#include "content/scenes/shooter_range/blocks.h"

#include "content/kit/materials.h"
#include "content/kit/palette.h"
#include "content/kit/shapes.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/world_text.h"

namespace driftline {
namespace {

constexpr float blockBevel = 0.04f;
// Keeps paint just clear of the floor, as two surfaces in one plane would flicker. Patches that
// overlap at the same floorHeight get no such gap between them.
constexpr float paintLift = 0.012f;
constexpr float fontSizePerMetre = 10.0f;
constexpr float hintScale = 0.5f;
// Small print fades out sooner: a title 0.21 m high shows up to 29.4 m, its half-size hint up to
// 14.7 m.
constexpr float readableDistancePerMetre = 140.0f;

void AddLine(SceneObject& parent, std::string_view text, float y, float height, Color color) {
    auto& line = parent.AddChild("Line", {0.0f, y, -0.02f}).Add<WorldText>();
    line.text = text;
    line.fontSize = height * fontSizePerMetre;
    line.color = color;
    line.visibleTo = height * readableDistancePerMetre;
}

}  // namespace

// The low corner must be the smaller one on each axis, because high - low is used as the size. The
// object sits at the middle, so mesh and collider need no offset.
SceneObject& AddBlock(SceneObject& parent, Vec3 low, Vec3 high, int layer, Color color) {
    SceneObject& block = parent.AddChild("Block", (low + high) * 0.5f);
    block.SetLayer(layer);
    AddStaticMesh(block, MeshBuilder().Add(shapes::BevelledBox(high - low, blockBevel), color).Share(),
                  MatteMaterial());
    AddBoxCollider(block, high - low);
    return block;
}

SceneObject& AddSlope(SceneObject& parent, Vec3 low, Vec3 high, int layer, Color color) {
    SceneObject& slope = parent.AddChild("Slope", (low + high) * 0.5f);
    slope.SetLayer(layer);
    const MeshPtr mesh = MeshBuilder().Add(shapes::Wedge(high - low), color).Share();
    AddStaticMesh(slope, mesh, GroundMaterial());
    // The collider takes the very mesh that is drawn; a box here would be a wall instead of a
    // ramp.
    AddMeshCollider(slope, mesh);
    return slope;
}

void AddTrim(SceneObject& parent, const MeshBuilder& trim) {
    AddStaticMesh(parent.AddChild("Trim"), trim.Share(), MatteMaterial());
}

void AddPaint(SceneObject& parent, Vec2 low, Vec2 high, float floorHeight, Color color) {
    const Vec2 middle = (low + high) * 0.5f;
    SceneObject& patch = parent.AddChild("Paint", {middle.x, floorHeight + paintLift, middle.y});
    AddStaticMesh(patch, MeshBuilder().Add(shapes::Plane(high - low), color).Share(), MatteMaterial())
        .castsShadows = false;
}

SceneObject& AddSignText(SceneObject& parent, const Pose& pose, float titleHeight, const SignText& text) {
    SceneObject& lettering = parent.AddChild("Lettering", pose.position, pose.rotation);
    // With a hint the title moves up to make room: at a height of 0.5 it sits 0.18 above the pose
    // and the hint 0.3 below it. Alone, it stays centred.
    AddLine(lettering, text.title, text.hint.empty() ? 0.0f : titleHeight * 0.36f, titleHeight, text.color);
    if (!text.hint.empty()) {
        AddLine(lettering, text.hint, -titleHeight * 0.6f, titleHeight * hintScale, palette::text);
    }
    return lettering;
}

SceneObject& AddBoard(SceneObject& parent, const Pose& pose, Vec2 size, const SignText& text) {
    constexpr float thickness = 0.1f;
    SceneObject& sign = AddSignText(parent, pose, size.y * (text.hint.empty() ? 0.6f : 0.42f), text);
    MeshBuilder board;
    // Shifted back by half its thickness, so the front face lies on the pose's plane and the
    // letters float 0.02 in front.
    board.Add(shapes::BevelledBox({size.x, size.y, thickness}, 0.02f), palette::panelLight,
              Vec3::forward * thickness * 0.5f);
    board.Add(shapes::Box({size.x, size.y * 0.06f, thickness}), text.color,
              {0.0f, -size.y * 0.53f, thickness * 0.5f});
    AddTrim(sign, board);
    return sign;
}

}  // namespace driftline
