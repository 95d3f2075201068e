#pragma once

#include "engine/physics/contacts.h"

namespace driftline {

/// On the walking character: shows the object "CarEnter_Button" while the character touches a car. The button
/// must be active when the character is created.
class Player_CarCollider : public Component, public ContactListener {
public:
    static constexpr std::string_view carTag = "car";

    Ref<SceneObject> CarEnter_Button;

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnContactStay(const Collision& collision) override { ShowButtonFor(collision, true); }
    void OnContactEnd(const Collision& collision) override { ShowButtonFor(collision, false); }

    void ShowButtonFor(const Collision& collision, bool shown) const;
};

}  // namespace driftline
