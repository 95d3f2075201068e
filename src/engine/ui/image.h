#pragma once

#include "engine/render/texture.h"
#include "engine/ui/graphic.h"

namespace driftline {

enum class ImageFill { Whole, LeftToRight, BottomToTop, Clockwise };

/// A sprite, or without one a plain shape that stays sharp at every scale. Lengths are canvas units.
class Image : public Graphic {
public:
    TexturePtr sprite;
    bool preserveAspect = true;

    /// Half the shorter side or more makes a pill or a disc.
    float cornerRadius = 0.0f;
    /// How far the shape leans right for each unit of height.
    float slant = 0.0f;
    /// Above 0 only a band this wide along the edge is drawn.
    float bandWidth = 0.0f;
    float outlineWidth = 0.0f;
    Color outlineColor = Color::white;
    /// The reach of a soft shadow around the shape.
    float shadowSize = 0.0f;
    /// Multiplies the colour more and more toward the bottom.
    Color shade = Color::white;

    ImageFill fill = ImageFill::Whole;
    /// A clockwise fill starts this many degrees past the top, and when full covers `fillSweep`.
    float fillStart = 0.0f;
    float fillSweep = 360.0f;

    /// Set by the control whose face this is: -1..1 from darkened to lightened, and the focus ring's alpha.
    float highlight = 0.0f;
    float focusRing = 0.0f;

    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float amount) { fillAmount = Clamp01(amount); }

    void Paint(const Painter& painter, const Rect& area) override;

private:
    Rect FittedToSprite(const Rect& area) const;
    void PaintFace(const Painter& painter, const Rect& area) const;
    Color FaceColor() const;

    float fillAmount = 1.0f;
};

/// Has its colour at one edge, and fades to nothing toward the opposite one.
class EdgeFade : public Graphic {
public:
    Anchor edge = Anchor::Bottom;

    void Paint(const Painter& painter, const Rect& area) override;
};

/// Shows a part of any texture, such as one that a camera draws into.
class RawImage : public Graphic {
public:
    TexturePtr texture;
    Rect uvRect{{0.0f, 0.0f}, {1.0f, 1.0f}};

    void Paint(const Painter& painter, const Rect& area) override;
};

}  // namespace driftline
