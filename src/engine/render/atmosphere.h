#pragma once

#include "engine/scene/component.h"

namespace driftline {

/// The defaults are a clear day.
struct SkySettings {
    Color zenith = Color::Hex(0x3F8FE8);
    Color horizon = Color::Hex(0xCFE6F7);  ///< The fog's colour too.
    Color cloudColor = Color::white;
    float cloudCover = 0.4f;  ///< 0..1.
    float stars = 0.0f;       ///< 0..1.

    /// The light that reaches the shade, on faces that look up and on faces that look down.
    Color ambientAbove = Color::Hex(0xA6B6D4);
    Color ambientBelow = Color::Hex(0x968F88);

    /// Metres. A camera that does not see as far draws the fog in, so that it hides the far plane.
    float fogStart = 90.0f;
    float fogEnd = 600.0f;
};

/// The scene's sky, fog and ambient light. The last one enabled counts; with none, the defaults do.
class Atmosphere : public Component {
public:
    SkySettings sky;

    static const SkySettings& Current();

private:
    void OnEnable() override;
    void OnDisable() override;

    ListLink<Atmosphere> stageLink{this};
};

}  // namespace driftline
