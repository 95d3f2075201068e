#pragma once

#include "engine/scene/component.h"

namespace driftline {

enum class CanvasSpace {
    Screen,  ///< Covers the screen and is scaled with it.
    World,   ///< Stands where its object does, seen through the main camera. It takes no pointers.
};

/// The root of an interface: its descendants are drawn in hierarchy order, later ones on top. Disabling it
/// hides them and leaves them running. Inside another canvas it only gives its part an order of its own.
class Canvas : public Component {
public:
    CanvasSpace space = CanvasSpace::Screen;
    /// Higher orders are drawn on top.
    int sortOrder = 0;
    /// A screen canvas is scaled so that it is at least this many units wide and high.
    Vec2 referenceSize{1280.0f, 720.0f};
    /// Metres. A world canvas is drawn over the scenery, so it fades out toward this distance.
    float visibleDistance = 40.0f;

    /// Brings every rectangle up to date now; the engine does so once a frame.
    void LayOut();
    /// The outermost canvas around this one, which may be this one.
    Canvas& Outermost();

private:
    void OnCreate() override;

    void FitScreen();
};

/// Fades an object and its descendants, or shuts them off from the player.
class CanvasGroup : public Component {
public:
    bool interactable = true;
    /// A group that has faded out altogether lets pointers through as well.
    bool catchesPointer = true;

    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = Clamp01(value); }

private:
    float alpha = 1.0f;
};

/// Nothing on or below this object is drawn or pointed at outside its rectangle.
class ClipArea : public Component {};

}  // namespace driftline
