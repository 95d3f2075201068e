#pragma once

#include <map>

#include "engine/scene/template.h"

namespace driftline {

/// On a screen canvas: gives every other player's car in the race a name tag, in place of the plain label
/// that its state stream floats above it.
class NameTags : public Component {
public:
    Template tagPrefab;  ///< Carries a ZK_PlayerNameTag.

private:
    void OnFrame() override;

    std::map<int, Ref<SceneObject>> tags;  ///< By view id.
};

}  // namespace driftline
