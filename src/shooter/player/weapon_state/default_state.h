#pragma once

#include "shooter/player/weapon_state/action_states.h"

namespace driftline::fennic {

/// The weapon is ready: slots change, it is aimed, and the trigger is watched.
class WeaponDefaultState : public WeaponHandlingState {
public:
    using WeaponHandlingState::WeaponHandlingState;

    void UpdateState() override;
    void CheckSwitchState() override;

private:
    bool IsReadyToFire() const;
    bool TriggerFires();
    bool PressFires();
    bool ReleaseFires();
    bool ChargeFires();
    void ClickIfEmpty();
    bool NeedsReload() const;

    float holdProgress = 0.0f;
    float noBulletIndicator = 0.0f;  ///< Seconds until an empty magazine may click again.
    bool holdingEmpty = false;       ///< It has clicked for this pull of the trigger.
};

}  // namespace driftline::fennic
