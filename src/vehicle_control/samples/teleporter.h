#pragma once

#include "engine/physics/contacts.h"
#include "engine/scene/component.h"

namespace driftline {

/// A trigger volume that moves every car that enters it to one spot.
class VKTA_Teleporter : public Component, public TriggerListener {
public:
    Ref<SceneObject> spawnPoint;

private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace driftline
