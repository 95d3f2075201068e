#pragma once

#include "engine/render/drawable.h"

namespace driftline {

/// A star of glare at its object, which faces the camera and hides behind what stands in front of it.
class LensFlare : public Drawable {
public:
    Color color = Color::white;
    float brightness = 1.0f;  ///< Nothing shows at 0 or less.
    /// What brings `brightness` to 1 for the full flare.
    float brightnessScale = 1.0f;
    float size = 1.2f;          ///< Metres across when it is full.
    bool facesForward = false;  ///< Fades as the camera leaves its object's forward axis.

    Bounds WorldBounds() const override;
    void Submit(DrawQueue& queue) override;
};

}  // namespace driftline
