/*
 * Shared tools for the physics tests: a component that logs events and builders for common scenes.
 * The builders stack on each other, from a plain block without a body to a crate with one and a
 * crate free of gravity, so a change to a lower one reaches many tests. A Witness is added to an
 * object before the steps run and read afterwards, or given a reaction that acts in the middle of
 * an event.
 */
#pragma once

#include "engine/physics/contacts.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "support/world_test.h"

namespace driftline {

/// Writes down what its object is told.
class Witness : public Component, public ContactListener, public TriggerListener {
public:
    std::vector<std::string> events;
    // Counts contact stays and trigger stays together.
    int stays = 0;
    Collision firstCollision;
    ContactPoint firstPoint;
    // Runs after each noted event but not for stays. It starts as an empty function, so that Note
    // can call it without a check.
    std::function<void()> reaction = [] {};

private:
    void OnContactBegin(const Collision& collision) override {
        // Saved only if this is the first event of any kind; after an earlier trigger event both
        // fields keep their defaults. It must come before Note, which fills the list and may run a
        // reaction that changes the scene.
        if (events.empty()) {
            firstCollision = collision;
            firstPoint = collision.contacts.front();
        }
        Note("begin", collision.Object());
    }
    void OnContactStay(const Collision& /*collision*/) override { ++stays; }
    void OnContactEnd(const Collision& collision) override { Note("end", collision.Object()); }
    void OnTriggerEnter(Collider& other) override { Note("enter", other.Object()); }
    void OnTriggerStay(Collider& /*other*/) override { ++stays; }
    void OnTriggerExit(Collider& other) override { Note("exit", other.Object()); }

    void Note(const std::string& what, const SceneObject& other) {
        events.push_back(what + " " + other.Name());
        reaction();
    }
};

using Events = std::vector<std::string>;

inline BoxCollider& AddBlock(std::string_view name, Vec3 position, Vec3 size, Quat rotation = {}) {
    return AddBoxCollider(SceneObject::Create(name, {position, rotation}), size);
}

/// Its top passes through the origin.
inline BoxCollider& AddGround(Quat tilt = {}) {
    // The centre lies 1 m below the origin along the tilted down direction, half of the 2 m
    // thickness, which keeps the top on the origin at any tilt.
    return AddBlock("Ground", tilt * Vec3::down, {2000, 2, 2000}, tilt);
}

/// A cube of one metre and one kilogram.
inline RigidBody& AddCrate(Vec3 position, std::string_view name = "Crate") {
    return AddBlock(name, position, Vec3::one).Object().Add<RigidBody>();
}

// With gravity and angular drag gone, a test can predict the motion from the forces it applies.
inline RigidBody& AddFloatingCrate(Vec3 position, std::string_view name = "Crate") {
    RigidBody& crate = AddCrate(position, name);
    crate.useGravity = false;
    crate.angularDrag = 0.0f;
    return crate;
}

inline MeshPtr CubeMesh() {
    auto mesh = std::make_shared<Mesh>();
    // Bits 0, 1 and 2 of the index choose the sign of x, y and z: corner 5 is (0.5, -0.5, 0.5).
    // The triangles below rely on this numbering and are wound so that the cross product of their
    // edges points outwards.
    for (int i = 0; i < 8; ++i) {
        mesh->vertices.push_back(
            {(i & 1) != 0 ? 0.5f : -0.5f, (i & 2) != 0 ? 0.5f : -0.5f, (i & 4) != 0 ? 0.5f : -0.5f});
    }
    mesh->indices = {2, 6, 7, 2, 7, 3, 0, 1, 5, 0, 5, 4, 0, 2, 3, 0, 3, 1,
                     4, 5, 7, 4, 7, 6, 0, 4, 6, 0, 6, 2, 1, 3, 7, 1, 7, 5};
    return mesh;
}

/// A plane of 40 m around the origin that rises along x.
inline TerrainCollider& AddTerrain(float gradient) {
    auto data = std::make_shared<TerrainData>(TerrainData{.size = {40, 40}, .heightmapResolution = 21});
    // Samples run along x first and are 2 m apart. Sample 30 is column 9, which is x = -2 in the
    // world, so a gradient of 0.25 gives it a height of -0.5.
    for (int i = 0; i < 21 * 21; ++i) {
        data->heights.push_back(static_cast<float>(i % 21 * 2 - 20) * gradient);
    }
    TerrainCollider& terrain = SceneObject::Create("Terrain", {{-20, 0, -20}}).Add<TerrainCollider>();
    terrain.SetData(data);
    return terrain;
}

}  // namespace driftline
