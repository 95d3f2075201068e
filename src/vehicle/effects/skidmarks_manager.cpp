/*
 * Routes each mark to the mesh of its ground. OnCreate spawns one skid mark object per entry of
 * the ground table, and MarksOn turns a ground index into that object, or null when the index is
 * out of range or the ground has none.
 */
#include "vehicle/effects/skidmarks_manager.h"

#include "vehicle/effects/skidmarks.h"
#include "vehicle/ground_materials.h"

namespace driftline {

int VKTA_SkidmarksManager::AddSkidMark(Vec3 pos, Vec3 normal, float intensity, float width, int lastIndex,
                                       int groundIndex) {
    VKTA_Skidmarks* marks = MarksOn(groundIndex);
    // The exchange comes first so that the new ground is remembered even when nothing is laid.
    // After ground 0, a first request for ground 2 gives -1 and a second one lays a mark.
    if (std::exchange(_lastGroundIndex, groundIndex) != groundIndex || marks == nullptr) {
        return VKTA_Skidmarks::noMark;
    }
    skidmarksIndexes[groundIndex] = marks->AddSkidMark(pos, normal, intensity, width, lastIndex);
    return skidmarksIndexes[groundIndex];
}

void VKTA_SkidmarksManager::CleanSkidmarks() {
    for (int index = 0; index < Count(skidmarks); ++index) {
        CleanSkidmarks(index);
    }
}

void VKTA_SkidmarksManager::CleanSkidmarks(int index) {
    if (VKTA_Skidmarks* marks = MarksOn(index)) {
        marks->Clean();
    }
}

void VKTA_SkidmarksManager::OnCreate() {
    for (const auto& ground : VKTA_GroundMaterials::Instance().frictions) {
        SceneObject* copy = ground.skidmark.Spawn({.worldPose = Pose{}, .parent = &Object()});
        if (copy != nullptr && ground.groundMaterial) {
            copy->SetName(copy->Name() + "_" + ground.groundMaterial->name);
        }
        // A ground without marks still gets an empty entry, or the later ones would no longer
        // match their ground index.
        skidmarks.emplace_back(copy != nullptr ? copy->Get<VKTA_Skidmarks>() : nullptr);
    }
    skidmarksIndexes.assign(skidmarks.size(), 0);
}

VKTA_Skidmarks* VKTA_SkidmarksManager::MarksOn(int groundIndex) const {
    return HasIndex(skidmarks, groundIndex) ? skidmarks[groundIndex].Get() : nullptr;
}

}  // namespace driftline
