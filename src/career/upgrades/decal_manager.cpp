/*
 * Shows and saves a car's decals. Each slot draws one material and stores its choice, while the
 * manager holds the list of materials and decides which slot an edit reaches. A choice is kept as
 * an index into that list. The manager sets a slot's lastSelected before calling UpdateDecal,
 * because the index is saved from that field and not from the material.
 */
#include "career/upgrades/decal_manager.h"

#include "career/upgrades/cached_child.h"
#include "engine/render/mesh_renderer.h"
#include "engine/store/settings_store.h"

namespace driftline {

void ZK_VehicleUpgrade_Decal::Initialize() {
    const int saved = Store().GetInt(car_key::Of(*this, Object().Name()), car_key::none);
    // A saved 7 with only five materials counts as none, though the store keeps the 7.
    lastSelected = HasIndex(Manager().materials, saved) ? saved : car_key::none;
    if (lastSelected == car_key::none) {
        ClearDecalWithoutSave();
    } else {
        // This writes the same index back and also marks the decal as owned.
        UpdateDecal(Manager().materials[lastSelected]);
    }
}

void ZK_VehicleUpgrade_Decal::UpdateDecal(MaterialPtr material) {
    Show(std::move(material));
    Store().SetInt(car_key::Of(*this, Object().Name()), lastSelected);
    Store().SetInt(car_key::OwnedDecal(*this, lastSelected), 1);
}

void ZK_VehicleUpgrade_Decal::ClearDecal() {
    Store().SetInt(car_key::Of(*this, Object().Name()), car_key::none);
    ClearDecalWithoutSave();
}

// Leaves lastSelected alone, so a caller that wants the slot to report none must set that itself.
void ZK_VehicleUpgrade_Decal::ClearDecalWithoutSave() {
    Show(Manager().nullMaterial);
}

void ZK_VehicleUpgrade_Decal::Show(MaterialPtr material) {
    if (MeshRenderer* renderer = CachedChild(*this, _decalRenderer)) {
        renderer->material = std::move(material);
    }
}

ZK_VehicleUpgrade_DecalManager& ZK_VehicleUpgrade_Decal::Manager() {
    if (!_decalManager) {
        _decalManager = GetInParents<ZK_VehicleUpgrade_DecalManager>();
    }
    return *_decalManager;
}

void ZK_VehicleUpgrade_DecalManager::Initialize() {
    CollectSlots();
    for (ZK_VehicleUpgrade_Decal* slot : decal) {
        slot->Initialize();
    }
}

void ZK_VehicleUpgrade_DecalManager::SetDecalMaterial(int index) {
    ZK_VehicleUpgrade_Decal* slot = EditedSlot();
    // None is tested first because it is not an index into the materials and would otherwise be
    // ignored.
    if (slot != nullptr && index == car_key::none) {
        slot->lastSelected = index;
        slot->ClearDecal();
    } else if (slot != nullptr && HasIndex(materials, index)) {
        slot->lastSelected = index;
        slot->UpdateDecal(materials[index]);
    }
}

void ZK_VehicleUpgrade_DecalManager::SetDecalMaterialWithoutSave(int index) {
    if (ZK_VehicleUpgrade_Decal* slot = EditedSlot(); slot != nullptr && HasIndex(materials, index)) {
        slot->lastSelected = index;
        slot->Show(materials[index]);
    }
}

void ZK_VehicleUpgrade_DecalManager::DisableAll() {
    CollectSlots();
    for (ZK_VehicleUpgrade_Decal* slot : decal) {
        slot->ClearDecalWithoutSave();
    }
}

void ZK_VehicleUpgrade_DecalManager::CollectSlots() {
    decal = ToRefs(GetAllInChildren<ZK_VehicleUpgrade_Decal>(Inactive::Include));
}

ZK_VehicleUpgrade_Decal* ZK_VehicleUpgrade_DecalManager::EditedSlot() {
    // Slots are gathered afresh for each edit, so selectedIndex refers to those the car has now.
    CollectSlots();
    return HasIndex(decal, selectedIndex) ? decal[selectedIndex].Get() : nullptr;
}

}  // namespace driftline
