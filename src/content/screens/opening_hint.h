#pragma once

#include "content/kit/widgets/displays.h"

namespace driftline {

/// How long an opening hint stays once the player can move.
inline constexpr float openingHintSeconds = 7.0f;

/// A strip along the bottom edge with the few keys that get a newcomer going. The caller takes it away.
SceneObject& OpeningHint(SceneObject& page, const std::vector<KeyUse>& keys);

}  // namespace driftline
