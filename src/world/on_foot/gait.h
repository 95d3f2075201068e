#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace driftline {

/// On a figure below a character: tells its animator how fast the character goes, and turns it that way. It
/// goes by the movement alone, and so serves another player's copy as well.
class Gait : public Component {
public:
    static constexpr const char* speedParameter = "speed";

private:
    void OnEnable() override { lastPosition.reset(); }
    void AfterFrame() override;

    std::optional<Vec3> lastPosition;
    Vec3 velocity;
};

}  // namespace driftline
