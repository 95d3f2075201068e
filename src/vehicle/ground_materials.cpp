/*
 * Finds which ground a wheel stands on and looks up that ground's properties. GroundIndexAt tries
 * the materials listed in the table first, then the terrains, whose painted layers map to grounds.
 * Both it and Ground fall back to the default ground, so a bad index in the data does no harm to a
 * lookup.
 */
#include "vehicle/ground_materials.h"

#include "engine/scene/assets.h"
#include "vehicle/scene_manager.h"

namespace driftline {
namespace {

constexpr int defaultGround = 0;

}  // namespace

VKTA_GroundMaterials& VKTA_GroundMaterials::Instance() {
    if (*instance == nullptr) {
        *instance = &Assets::Require<VKTA_GroundMaterials>(assetName);
    }
    return **instance;
}

const VKTA_GroundMaterials::GroundMaterialFrictions& VKTA_GroundMaterials::Ground(int groundIndex) const {
    if (frictions.empty()) {
        // The static object outlives the call, so the returned reference stays valid even with an
        // empty table.
        static const GroundMaterialFrictions plain;
        return plain;
    }
    return frictions[HasIndex(frictions, groundIndex) ? groundIndex : defaultGround];
}

int VKTA_GroundMaterials::GroundIndexAt(Vec3 position, const PhysicsMaterial* material,
                                        int previousIndex) const {
    if (const std::optional<int> listed = ListedIndex(material)) {
        return *listed;
    }
    int groundIndex = defaultGround;
    for (const TerrainFrictions& entry : terrainFrictions) {
        // Materials are matched by identity, so two with equal values are still different grounds.
        if (entry.groundMaterial.get() != material) {
            continue;
        }
        if (const VKTA_SceneManager::Terrains* terrain = VKTA_SceneManager::Instance().TerrainOf(material)) {
            const int layer = terrain->TopLayerAt(position).value_or(previousIndex);
            const bool mapped = HasIndex(entry.splatmapIndexes, layer);
            // The layer picks an entry that holds the ground index: with entries 0, 3 and 1, layer
            // 2 gives ground 1.
            groundIndex = mapped ? entry.splatmapIndexes[layer].index : defaultGround;
        }
    }
    return HasIndex(frictions, groundIndex) ? groundIndex : defaultGround;
}

// Of two entries with the same material the later one counts.
std::optional<int> VKTA_GroundMaterials::ListedIndex(const PhysicsMaterial* material) const {
    for (int index = Count(frictions) - 1; index >= 0; --index) {
        if (frictions[index].groundMaterial.get() == material) {
            return index;
        }
    }
    return std::nullopt;
}

}  // namespace driftline
