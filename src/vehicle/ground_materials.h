#pragma once

#include <optional>

#include "engine/audio/audio_clip.h"
#include "engine/core/per_run.h"
#include "engine/physics/physics_material.h"
#include "engine/scene/template.h"

namespace driftline {

/// How each kind of ground grips, sounds and marks. A wheel's `groundIndex` indexes `frictions`.
struct VKTA_GroundMaterials {
    struct GroundMaterialFrictions {
        PhysicsMaterialPtr groundMaterial;
        float forwardStiffness = 1.0f;
        float sidewaysStiffness = 1.0f;
        float slip = 0.25f;  ///< From this slip on a tyre skids, squeals and leaves marks.
        float damp = 1.0f;   ///< The rolling resistance, as the wheel's damping rate.
        float volume = 1.0f;
        Template groundParticles;
        AudioClipPtr groundSound;
        Template skidmark;
    };

    struct SplatmapIndexes {
        int index = 0;  ///< Into `frictions`.
    };

    /// The grounds of the terrains that have this material, one for each painted layer.
    struct TerrainFrictions {
        PhysicsMaterialPtr groundMaterial;
        std::vector<SplatmapIndexes> splatmapIndexes;
    };

    static constexpr std::string_view assetName = "VKTA_GroundMaterials";

    std::vector<GroundMaterialFrictions> frictions;  ///< The first is the default ground.
    std::vector<TerrainFrictions> terrainFrictions;

    static VKTA_GroundMaterials& Instance();

    /// The default ground for an index outside the table.
    const GroundMaterialFrictions& Ground(int groundIndex) const;
    /// The ground under a wheel that stands on this material. Where a terrain is unpainted, the wheel's
    /// previous ground stands in for the layer.
    int GroundIndexAt(Vec3 position, const PhysicsMaterial* material, int previousIndex) const;

private:
    std::optional<int> ListedIndex(const PhysicsMaterial* material) const;

    static inline RunStatic<VKTA_GroundMaterials*> instance;
};

}  // namespace driftline
