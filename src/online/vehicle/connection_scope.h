#pragma once

#include "engine/scene/component.h"

namespace driftline {

/// Gives the networked samples a connection of their own. It starts afresh on entering one from elsewhere,
/// lasts through every scene that carries this component, and ends, together with the samples' lobby, in the
/// first that does not. It goes on a top-level object of its own.
class ConnectionScope : public Component {
private:
    void OnCreate() override;
    void OnSceneChanged();

    bool inOwnScene = true;
};

}  // namespace driftline
