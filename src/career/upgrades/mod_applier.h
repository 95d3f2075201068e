#pragma once

#include "career/upgrades/car_keys.h"
#include "engine/net/client/network_view.h"

namespace driftline {

class ZK_VehicleUpgrade_DecalManager;
class ZK_VehicleUpgrade_NeonManager;
class ZK_VehicleUpgrade_PaintManager;
class ZK_VehicleUpgrade_SirenManager;
class ZK_VehicleUpgrade_SpoilerManager;
class ZK_VehicleUpgrade_UpgradeManager;
class ZK_VehicleUpgrade_WheelManager;

/// On the root of every career car: the way to its modifications. It loads the saved choices whenever the car
/// is enabled, and streams a summary of them. Another player's copy shows that summary once, and saves
/// nothing.
class ZK_ModApplier : public NetworkComponent, public StateStreamer {
public:
    /// Each is null for a car that does not take that kind of modification.
    ZK_VehicleUpgrade_UpgradeManager* UpgradeManager() const;
    ZK_VehicleUpgrade_PaintManager* PaintManager() const;
    ZK_VehicleUpgrade_WheelManager* WheelManager() const;
    ZK_VehicleUpgrade_DecalManager* DecalManager() const;
    ZK_VehicleUpgrade_SpoilerManager* SpoilerManager() const;
    ZK_VehicleUpgrade_NeonManager* NeonManager() const;
    ZK_VehicleUpgrade_SirenManager* SirenManager() const;

    void WriteState(StateStream& stream) const override;
    void ReadState(StateStream& stream, const MessageInfo& info) override;

private:
    static constexpr int none = car_key::none;
    static constexpr Color noPaint{1.0f, 1.0f, 1.0f, 0.0f};

    void OnCreate() override;
    void OnEnable() override;
    void OnPhysicsStep() override;

    bool BelongsToAnotherPlayer() const;
    void LoadChoices() const;
    void SummariseLook();
    void SummariseLevels();
    void ApplyReceivedLook() const;
    void ApplyReceivedDecals() const;
    void ApplyReceivedLevels() const;

    mutable Ref<ZK_VehicleUpgrade_UpgradeManager> _upgradeManager;
    mutable Ref<ZK_VehicleUpgrade_PaintManager> _paintManager;
    mutable Ref<ZK_VehicleUpgrade_WheelManager> _wheelManager;
    mutable Ref<ZK_VehicleUpgrade_DecalManager> _decalManager;
    mutable Ref<ZK_VehicleUpgrade_SpoilerManager> _spoilerManager;
    mutable Ref<ZK_VehicleUpgrade_NeonManager> _neonManager;
    mutable Ref<ZK_VehicleUpgrade_SirenManager> _sirenManager;

    // The summary of this car, as it was last enabled.
    int spoilerIndex = none, neonIndex = none, sirenIndex = none, wheelIndex = none;
    int decal_FIndex = none, decal_BIndex = none, decal_LIndex = none, decal_RIndex = none;
    int upgradeEngineLevel = none, upgradeHandlingLevel = none, upgradeBrakeLevel = none;
    Color paint = Color::white;

    // The same, as received from its owner.
    int N_spoilerIndex = none, N_neonIndex = none, N_sirenIndex = none, N_wheelIndex = none;
    int N_decal_FIndex = none, N_decal_BIndex = none, N_decal_LIndex = none, N_decal_RIndex = none;
    int N_upgradeEngineLevel = none, N_upgradeHandlingLevel = none, N_upgradeBrakeLevel = none;
    Color N_paint = noPaint;

    bool received = false;
    bool initialized = false;  ///< What was received has been applied.
};

}  // namespace driftline
