#pragma once

#include "engine/net/client/network_view.h"

namespace driftline {

/// Switches off, on another player's copy, what only its owner should have: a camera, controls, a collider.
class OwnerOnly : public NetworkComponent {
public:
    std::vector<Ref<Component>> parts;

private:
    void OnCreate() override {
        if (IsRemoteCopy()) {
            for (Component* part : parts) {
                part->SetEnabled(false);
            }
        }
    }
};

}  // namespace driftline
