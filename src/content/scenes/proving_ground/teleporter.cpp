/*
 * Builds the gate that sends a car back to the start. The trigger and the teleporter component sit
 * together on the root object, and the frame, curtain and lettering are children that give it its
 * look.
 */
#include "vehicle_control/samples/teleporter.h"

#include "content/kit/materials.h"
#include "content/kit/palette.h"
#include "content/kit/shapes.h"
#include "content/scenes/proving_ground/parts.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/world_text.h"

namespace driftline::proving_ground {

/// A glowing gate across the far end of the straight.
void AddTeleporter() {
    // One metre wider than the straight on either side, so a car at the very edge of the road
    // still meets the trigger.
    constexpr Vec3 opening{straight.size.x + 2.0f, 8.0f, 2.0f};
    constexpr Vec3 middle = Vec3::up * opening.y / 2.0f;
    // High enough for the tallest vehicle.
    constexpr Vec3 landing{0.0f, 1.3f, 0.0f};

    SceneObject& gate = SceneObject::Create("Teleporter", {{0.0f, 0.0f, straight.FarCorner().y - 6.0f}});
    AddBoxCollider(gate, opening, middle).SetTrigger(true);
    // The exit is an object of its own at the origin, and not a child of the gate, so its pose is
    // in world space.
    gate.Add<VKTA_Teleporter>().spawnPoint = SceneObject::Create("Teleporter Exit", {landing});

    MeshBuilder frame;
    frame.AddPair(shapes::BevelledBox({0.9f, opening.y, 0.9f}, 0.15f), palette::purple,
                  middle.WithX(opening.x / 2.0f));
    frame.Add(shapes::BevelledBox({opening.x + 0.9f, 2.2f, 0.9f}, 0.15f), palette::purple,
              Vec3::up * opening.y);
    AddStaticMesh(gate.AddChild("Frame"), frame.Share(), EmissiveMaterial(palette::purple, 0.5f));

    // The curtain is 0.1 thick in the middle of a trigger 2 m deep, so a car touches the trigger
    // 0.95 m before it reaches the curtain.
    const MeshPtr curtain = MeshBuilder().Add(shapes::Box(opening.WithZ(0.1f)), Color::white, middle).Share();
    AddMesh(gate.AddChild("Curtain"), curtain, TranslucentMaterial(palette::cyan.WithAlpha(0.45f)))
        .castsShadows = false;

    auto& lettering = gate.AddChild("Lettering", {0.0f, opening.y, -0.5f}).Add<WorldText>();
    lettering.text = "TELEPORT TO THE START";
    lettering.fontSize = 15.0f;
}

}  // namespace driftline::proving_ground
