#pragma once

#include "engine/scene/component.h"

namespace driftline {

class DrawQueue;

/// A component that cameras see while it is live.
class Drawable : public Component {
public:
    /// Metres from the camera between which it is drawn. A rough model takes over where a fine one ends.
    float visibleFrom = 0.0f;
    float visibleTo = infinity;

    /// It can be asked of an object that is inactive or still being built.
    virtual Bounds WorldBounds() const = 0;
    /// Whether it is live and in the view of a live camera.
    bool IsVisible() const;

    /// For the renderer, once for each view that holds it.
    virtual void Submit(DrawQueue& queue) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

    ListLink<Drawable> stageLink{this};
};

/// For a component whose object has a Drawable: it hears, at the end of a frame, when that comes into the
/// view of any camera and when it has left them all. It needs no window.
class VisibilityListener {
public:
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}

protected:
    ~VisibilityListener() = default;

private:
    friend class RenderScene;

    bool wasVisible = false;
};

}  // namespace driftline
