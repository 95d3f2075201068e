#pragma once

#include "engine/scene/component.h"

namespace driftline::fennic {

/// Something that the player uses by looking at it and holding the interact input.
class Interactable : public Component {
public:
    Ref<SceneObject> player;
    bool interactable = false;  ///< The player is looking at it.
    std::string interactText;

    virtual void Interact();

protected:
    void OnFirstFrame() override;
};

}  // namespace driftline::fennic
