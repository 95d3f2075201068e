/*
 * Carries a car's modifications between the store, the network and the visible parts. On the
 * player's own car, enabling has the managers load their choices and then copies the result into
 * plain fields, which WriteState sends. On another player's copy, ReadState fills the N_ fields
 * and a physics step applies them once, through calls that do not save. Both kinds begin with
 * their spoilers, neons, sirens and decals disabled in OnCreate.
 */
#include "career/upgrades/mod_applier.h"

#include "career/upgrades/decal_manager.h"
#include "career/upgrades/option_managers.h"
#include "career/upgrades/paint_manager.h"
#include "career/upgrades/upgrade_manager.h"
#include "career/upgrades/wheel_manager.h"
#include "engine/net/client/network.h"
#include "engine/render/material.h"
#include "engine/store/settings_store.h"

namespace driftline {
namespace {

/// Calls the operation on each of the managers that exists.
template <class Operation, class... Managers>
void OnEach(Operation operation, Managers*... managers) {
    ((managers != nullptr ? operation(*managers) : void()), ...);
}

int ChoiceOf(const OptionManager* manager) {
    return manager != nullptr ? manager->selectedIndex : car_key::none;
}

// A car without decals, or with too few slots, reports none.
int DecalOn(const ZK_VehicleUpgrade_DecalManager* manager, int slot) {
    return manager != nullptr && HasIndex(manager->decal, slot) ? manager->decal[slot]->lastSelected
                                                                : car_key::none;
}

std::vector<Material*> BodyMaterialsOf(const ZK_VehicleUpgrade_PaintManager* manager) {
    std::vector<Material*> materials;
    if (manager != nullptr) {
        for (const ZK_VehicleUpgrade_Paint* part : manager->GetAllInChildren<ZK_VehicleUpgrade_Paint>()) {
            materials.push_back(part->BodyMaterial());
        }
    }
    // Callers dereference each entry, so parts without a material are dropped here.
    std::erase(materials, nullptr);
    return materials;
}

void ShowOption(OptionManager* manager, int index) {
    if (manager != nullptr) {
        manager->ShowOnly(index);
    }
}

// A level of -1 means that the sender has no such stage, and the stage here is left alone; level 0
// is applied like any other.
void ApplyLevel(UpgradeStage* stage, int level) {
    if (stage != nullptr && level >= 0) {
        stage->SetLevel(level);
        stage->UpdateStatsWithoutSave();
    }
}

}  // namespace

// The cached refs are mutable so that these const getters can fill them. A manager that was not
// found is looked for again at the next call.
ZK_VehicleUpgrade_UpgradeManager* ZK_ModApplier::UpgradeManager() const {
    return CachedChild(*this, _upgradeManager);
}

ZK_VehicleUpgrade_PaintManager* ZK_ModApplier::PaintManager() const {
    return CachedChild(*this, _paintManager);
}

ZK_VehicleUpgrade_WheelManager* ZK_ModApplier::WheelManager() const {
    return CachedChild(*this, _wheelManager);
}

ZK_VehicleUpgrade_DecalManager* ZK_ModApplier::DecalManager() const {
    return CachedChild(*this, _decalManager);
}

ZK_VehicleUpgrade_SpoilerManager* ZK_ModApplier::SpoilerManager() const {
    return CachedChild(*this, _spoilerManager);
}

ZK_VehicleUpgrade_NeonManager* ZK_ModApplier::NeonManager() const {
    return CachedChild(*this, _neonManager);
}

ZK_VehicleUpgrade_SirenManager* ZK_ModApplier::SirenManager() const {
    return CachedChild(*this, _sirenManager);
}

// ReadState must take the values in exactly this order, as they are written without names. Only
// three channels of the paint are sent.
void ZK_ModApplier::WriteState(StateStream& stream) const {
    stream.Write(spoilerIndex, neonIndex, sirenIndex, paint.r, paint.g, paint.b, wheelIndex);
    stream.Write(decal_FIndex, decal_BIndex, decal_LIndex, decal_RIndex);
    stream.Write(upgradeEngineLevel, upgradeHandlingLevel, upgradeBrakeLevel);
}

void ZK_ModApplier::ReadState(StateStream& stream, const MessageInfo& /*info*/) {
    stream.Read(N_spoilerIndex, N_neonIndex, N_sirenIndex, N_paint.r, N_paint.g, N_paint.b, N_wheelIndex);
    stream.Read(N_decal_FIndex, N_decal_BIndex, N_decal_LIndex, N_decal_RIndex);
    stream.Read(N_upgradeEngineLevel, N_upgradeHandlingLevel, N_upgradeBrakeLevel);
    received = true;
}

void ZK_ModApplier::OnCreate() {
    // The lambda is generic because the managers have different types and are called through a
    // method name they share.
    OnEach([](auto& manager) { manager.DisableAll(); }, SpoilerManager(), NeonManager(), SirenManager(),
           DecalManager());
}

void ZK_ModApplier::OnEnable() {
    if (!BelongsToAnotherPlayer()) {
        // Loading has to come first, since the summaries read fields that the managers fill in
        // Initialize.
        LoadChoices();
        SummariseLook();
        SummariseLevels();
    }
}

void ZK_ModApplier::OnPhysicsStep() {
    // A step can come before the first message. Without the check on received, the defaults would
    // be applied and initialized set, and the real look would never show.
    if (received && !initialized && BelongsToAnotherPlayer()) {
        ApplyReceivedLook();
        ApplyReceivedDecals();
        ApplyReceivedLevels();
        // Later messages still update the N_ fields, but no longer change the car.
        initialized = true;
    }
}

bool ZK_ModApplier::BelongsToAnotherPlayer() const {
    // While the network is not ready, the car counts as the player's own and loads from the store.
    return Network::IsConnectedAndReady() && IsRemoteCopy();
}

void ZK_ModApplier::LoadChoices() const {
    OnEach([](auto& manager) { manager.Initialize(); }, SpoilerManager(), SirenManager(), NeonManager(),
           WheelManager(), PaintManager(), UpgradeManager(), DecalManager());
}

void ZK_ModApplier::SummariseLook() {
    spoilerIndex = ChoiceOf(SpoilerManager());
    neonIndex = ChoiceOf(NeonManager());
    sirenIndex = ChoiceOf(SirenManager());
    wheelIndex = Store().GetInt(car_key::Of(*this, car_key::selectedWheel), none);
    // The last body material stands for the whole car; with none, paint keeps its earlier value.
    if (const std::vector<Material*> materials = BodyMaterialsOf(PaintManager()); !materials.empty()) {
        paint = materials.back()->color;
    }
    int slot = 0;
    // The order follows the manager's slots, 0 to 3, and ApplyReceivedDecals walks through them in
    // the same order.
    for (int* index : {&decal_FIndex, &decal_BIndex, &decal_LIndex, &decal_RIndex}) {
        *index = DecalOn(DecalManager(), slot++);
    }
}

void ZK_ModApplier::SummariseLevels() {
    if (const ZK_VehicleUpgrade_UpgradeManager* upgrades = UpgradeManager()) {
        // Reporting none for a missing stage keeps the receiver from setting a level on it.
        upgradeEngineLevel = upgrades->Engine() != nullptr ? upgrades->engineLevel : none;
        upgradeHandlingLevel = upgrades->Handling() != nullptr ? upgrades->handlingLevel : none;
        upgradeBrakeLevel = upgrades->Brake() != nullptr ? upgrades->brakeLevel : none;
    }
}

void ZK_ModApplier::ApplyReceivedLook() const {
    ShowOption(SpoilerManager(), N_spoilerIndex);
    ShowOption(NeonManager(), N_neonIndex);
    ShowOption(SirenManager(), N_sirenIndex);
    if (N_paint != noPaint) {
        for (Material* material : BodyMaterialsOf(PaintManager())) {
            material->color = N_paint;
        }
    }
    if (WheelManager() != nullptr) {
        WheelManager()->UpdateWheelWithoutSave(N_wheelIndex);
    }
}

void ZK_ModApplier::ApplyReceivedDecals() const {
    ZK_VehicleUpgrade_DecalManager* decals = DecalManager();
    if (decals == nullptr) {
        return;
    }
    int slot = 0;
    for (const int index : {N_decal_FIndex, N_decal_BIndex, N_decal_LIndex, N_decal_RIndex}) {
        // The slot must be selected before the call, which acts on selectedIndex. Received indices
        // 4, -1, 0, -1 put material 4 on slot 0 and material 0 on slot 2; the -1 entries are
        // ignored, so those slots stay cleared from OnCreate.
        decals->selectedIndex = slot++;
        decals->SetDecalMaterialWithoutSave(index);
    }
}

void ZK_ModApplier::ApplyReceivedLevels() const {
    if (const ZK_VehicleUpgrade_UpgradeManager* upgrades = UpgradeManager()) {
        ApplyLevel(upgrades->Engine(), N_upgradeEngineLevel);
        ApplyLevel(upgrades->Handling(), N_upgradeHandlingLevel);
        ApplyLevel(upgrades->Brake(), N_upgradeBrakeLevel);
    }
}

}  // namespace driftline
