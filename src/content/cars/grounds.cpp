/*
 * Makes the shared surface materials and the table that gives each ground its grip, damping, dust,
 * skid marks and sound. Numbers come from a JSON file, the rest from code. The entries must stay
 * in the order of Ground, because terrain layers refer to them by index.
 */
#include "content/cars/grounds.h"

#include "content/cars/particle_effects.h"
#include "content/sounds/vehicle_sounds.h"
#include "engine/core/data_node.h"
#include "engine/scene/assets.h"
#include "vehicle/ground_materials.h"

namespace driftline {
namespace {

using GroundEntry = VKTA_GroundMaterials::GroundMaterialFrictions;

// Indexed by the value of Ground. Each name is both a key in the JSON file and the name of a
// shared material.
constexpr std::string_view groundNames[] = {"Asphalt", "Grass", "Sand"};

PhysicsMaterialPtr SharedSurface(std::string_view name) {
    return Assets::Shared<PhysicsMaterial>(name,
                                           [name] { return PhysicsMaterial{.name = std::string(name)}; });
}

std::string_view NameOf(Ground ground) {
    return groundNames[static_cast<int>(ground)];
}

GroundEntry ReadGround(const DataNode& file, Ground ground, AudioClipPtr skidSound) {
    const DataNode node = file[NameOf(ground)];
    GroundEntry entry{.groundMaterial = SurfaceOf(ground),
                      .groundParticles = TyreDustTemplate(ground),
                      .groundSound = std::move(skidSound),
                      .skidmark = SkidMarksTemplate(ground)};
    node.Read("forwardGrip", entry.forwardStiffness);
    node.Read("sidewaysGrip", entry.sidewaysStiffness);
    node.Read("skidsFromSlip", entry.slip);
    node.Read("rollingDamping", entry.damp);
    node.Read("volume", entry.volume);
    return entry;
}

}  // namespace

PhysicsMaterialPtr SurfaceOf(Ground ground) {
    return SharedSurface(NameOf(ground));
}

PhysicsMaterialPtr TerrainSurface() {
    return SharedSurface("Terrain");
}

void RegisterGrounds() {
    const DataNode file = DataNode::LoadAsset("vehicle/grounds.json");
    VKTA_GroundMaterials table;
    table.frictions = {ReadGround(file, Ground::Asphalt, sounds::SkidOnAsphalt()),
                       ReadGround(file, Ground::Grass, sounds::SkidOnGrass()),
                       ReadGround(file, Ground::Sand, sounds::SkidOnSand())};
    // Has to follow the last ReadGround, since fields still waiting to be read would be rejected
    // too.
    file.RejectUnreadFields();
    // Terrain layer 0 maps to index 1, grass, and layer 1 to index 2, sand.
    table.terrainFrictions = {
        {TerrainSurface(), {{static_cast<int>(Ground::Grass)}, {static_cast<int>(Ground::Sand)}}}};
    // The lambda keeps its own copy, as the local table is gone once this function returns.
    Assets::Register<VKTA_GroundMaterials>(VKTA_GroundMaterials::assetName, [table] { return table; });
}

}  // namespace driftline
