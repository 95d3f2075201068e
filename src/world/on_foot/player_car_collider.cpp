/*
 * Contacts show and hide a button that is looked up once, at creation.
 */
#include "world/on_foot/player_car_collider.h"

#include "engine/scene/find.h"
#include "engine/scene/showing.h"

namespace driftline {

void Player_CarCollider::OnCreate() {
    CarEnter_Button = FindObject("CarEnter_Button");
}

// Hiding the character ends its contacts without a word.
void Player_CarCollider::OnDisable() {
    ShowIfLinked(CarEnter_Button, false);
}

void Player_CarCollider::ShowButtonFor(const Collision& collision, bool shown) const {
    // Either object may carry the tag: CarHandOver sets it on the car's parts and leaves the
    // root's alone.
    if (collision.collider->Object().HasTag(carTag) || collision.Object().HasTag(carTag)) {
        ShowIfLinked(CarEnter_Button, shown);
    }
}

}  // namespace driftline
