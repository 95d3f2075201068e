#pragma once

#include "career/upgrades/car_keys.h"
#include "engine/render/material.h"

namespace driftline {

class MeshRenderer;
class ZK_VehicleUpgrade_DecalManager;

/// A place on the body for one decal. It saves its choice under its object's name.
class ZK_VehicleUpgrade_Decal : public Component {
public:
    /// Left empty, it is the first one on or below this object.
    Ref<MeshRenderer> _decalRenderer;
    int lastSelected = car_key::none;  ///< Into the manager's materials.

    void Initialize();
    /// Shows the material, saves `lastSelected` and marks it as owned.
    void UpdateDecal(MaterialPtr material);
    void ClearDecal();
    void ClearDecalWithoutSave();
    void Show(MaterialPtr material);

private:
    ZK_VehicleUpgrade_DecalManager& Manager();

    Ref<ZK_VehicleUpgrade_DecalManager> _decalManager;
};

/// Its first four slots are the front, back, left and right one. An index that names no slot or no material
/// is ignored.
class ZK_VehicleUpgrade_DecalManager : public Component {
public:
    std::vector<Ref<ZK_VehicleUpgrade_Decal>> decal;
    std::vector<MaterialPtr> materials;
    MaterialPtr nullMaterial;  ///< Of an empty slot; null draws nothing.
    int selectedIndex = 0;     ///< The slot that is being edited.

    void Initialize();
    /// On the slot that is being edited; -1 clears it.
    void SetDecalMaterial(int index);
    void SetDecalMaterialWithoutSave(int index);
    /// Saves nothing.
    void DisableAll();

private:
    void CollectSlots();
    ZK_VehicleUpgrade_Decal* EditedSlot();
};

}  // namespace driftline
