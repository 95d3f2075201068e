#pragma once

#include "engine/core/event.h"
#include "engine/net/client/network_view.h"
#include "engine/net/client/state_stream.h"
#include "engine/physics/contacts.h"

namespace driftline {

class VKTA_CarController;
class ZK_ModApplier;

/// On the root of every career car: turns the local player's slides into points and coins, and shares the
/// points with the room.
class ZK_PlayerManager : public NetworkComponent, public StateStreamer, public ContactListener {
public:
    /// The car's running combo has just been banked.
    static inline Event<ZK_PlayerManager&> OnDriftScoreAchieved;

    bool driftingNow = false;
    float totalDriftPoints = 0.0f;    ///< Banked in this race.
    float currentDriftPoints = 0.0f;  ///< Of the running combo.
    float currentDriftCoins = 0.0f;
    float totalDriftCoins = 0.0f;
    int currentMP = 1;
    float totalDriftTime = 0.0f;      ///< Seconds; rises in a slide and falls outside one.
    float totalDriftDistance = 0.0f;  ///< Metres.
    bool canScore = true;
    Vec3 lastPosition;
    float n_currentDriftPoints = 0.0f;
    float n_totalDriftPoints = 0.0f;

    /// Adds the network view and the vehicle state stream where they are missing.
    void SetAuthoringDefaults();

    VKTA_CarController* CarController() const;
    ZK_ModApplier* ModApplier() const;
    float SubTotalPoints() const { return totalDriftPoints + currentDriftPoints; }
    float SubTotalCoins() const { return currentDriftCoins + totalDriftCoins; }
    /// What the race end banks: coins are whole, and the fraction is lost.
    int WholeCoins() const { return static_cast<int>(SubTotalCoins()); }

    /// Sets the car down on the ground below it, with its springs at half travel.
    void CheckGroundGap();
    /// Takes away the car's network parts, for a showroom or an offline race.
    void TakeOffline();

    void WriteState(StateStream& stream) const override;
    void ReadState(StateStream& stream, const MessageInfo& info) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnContactBegin(const Collision& collision) override;

    bool IsScoringHere() const;
    bool IsSliding() const;
    void Earn(float dt);
    void BankCombo();
    void UpdateMultiplier();
    void LoseCombo();

    mutable Ref<VKTA_CarController> _carController;
    mutable Ref<ZK_ModApplier> _modApplier;
};

}  // namespace driftline
