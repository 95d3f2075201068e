#pragma once

#include "engine/physics/contacts.h"
#include "engine/scene/routine.h"

namespace driftline {

class BikeControll;

/// On the bike: a hard hit crashes it, so that it falls over; once it has come to rest it stands up again a
/// little away from what it hit, facing the same way, and the rider rides on.
class CrashOnHardHit : public Component, public ContactListener {
public:
    float hardHit = 8.0f;       ///< Metres a second of closing speed, level with the ground.
    float lyingTime = 2.0f;     ///< Seconds at the least.
    float restingSpeed = 1.0f;  ///< Metres a second.
    float standOff = 1.5f;      ///< Metres from where it hit.

private:
    void OnCreate() override;
    void OnContactBegin(const Collision& collision) override;
    void OnPhysicsStep() override;

    Routine LieThenStandUp(Vec3 awayFromHit);
    void StandUp(Vec3 awayFromHit) const;

    Ref<BikeControll> bike;
    Vec3 fallingSide;       ///< Where its top goes while it is pushed over.
    float pushLeft = 0.0f;  ///< Seconds.
};

}  // namespace driftline
