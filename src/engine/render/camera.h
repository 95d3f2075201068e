#pragma once

#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace driftline {

enum class Backdrop {
    Sky,
    Color,
    Keep,  ///< Draws over the cameras below it, in front of all that they show: a held weapon.
};

/// Looks along its object's forward axis. Screen points are pixels from the bottom left, viewport points run
/// 0..1, and the z of either is the depth in metres along the view, negative behind the camera.
class Camera : public Component {
public:
    float fieldOfView = 60.0f;  ///< Degrees, from bottom to top.
    float nearClip = 0.2f;
    float farClip = 600.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f;  ///< Half the view's height, in metres.

    LayerMask cullingMask = LayerMask::all;
    Backdrop backdrop = Backdrop::Sky;
    Color backgroundColor = Color::black;
    int order = 0;                  ///< Higher ones draw later; among equals, the one enabled later.
    Rect viewport{{0, 0}, {1, 1}};  ///< Its share of the screen or target.
    TexturePtr target;              ///< A Texture::Target to draw into in place of the screen.

    /// The topmost live camera that fills the screen with a backdrop of its own, or null.
    static Camera* Main();

    Rect PixelRect() const;
    float Aspect() const;

    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ViewportToWorld(Vec3 point) const;
    Vec3 ScreenToWorld(Vec3 point) const;
    /// Rays start on the near plane.
    Ray ViewportRay(Vec2 point) const;
    Ray ScreenRay(Vec2 point) const;
    /// Whether any of the box may lie in the view; what stands in front of it does not count.
    bool Sees(const Bounds& bounds) const;

    /// Half the view's width and height in metres, at that depth.
    Vec2 HalfSizeAt(float depth) const;
    bool FillsScreen() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    ListLink<Camera> stageLink{this};
};

}  // namespace driftline
