/*
 * Converts points between the world, the viewport and pixels, and picks the main camera from the
 * scene's list. The world and viewport conversions both rest on HalfSizeAt, so one undoes the
 * other, and the screen versions add PixelRect on top. Cameras join the list when enabled and
 * leave it when disabled, so Main chooses among live ones.
 */
#include "engine/render/camera.h"

#include "engine/platform/screen.h"
#include "engine/render/render_scene.h"
#include "engine/render/view.h"

namespace driftline {

namespace {

// Keeps the tangent in HalfSizeAt above zero and finite: at 179 degrees the half angle is 89.5 and
// its tangent about 115.
constexpr float narrowestView = 0.01f;
constexpr float widestView = 179.0f;
constexpr float smallestHalfSize = 1e-6f;

Vec2 ToViewport(Vec2 screenPoint, const Rect& pixels) {
    const Vec2 inside = screenPoint - pixels.corner;
    return {inside.x / pixels.size.x, inside.y / pixels.size.y};
}

}  // namespace

Camera* Camera::Main() {
    Camera* top = nullptr;
    for (Camera& camera : RenderScene::Current().cameras) {
        // Enabling appends to the list, so >= lets the later of two equals win.
        if (camera.FillsScreen() && (top == nullptr || camera.order >= top->order)) {
            top = &camera;
        }
    }
    return top;
}

bool Camera::FillsScreen() const {
    return !target && backdrop != Backdrop::Keep && viewport == Rect{Vec2::zero, Vec2::one};
}

Rect Camera::PixelRect() const {
    const Vec2 whole = (target ? ScreenSize{target->width, target->height} : Screen().size).ToVec2();
    const Vec2 size = Scaled(viewport.size, whole);
    // At least one pixel each way, so that Aspect and ToViewport have no zero to divide by when
    // the window has no area.
    return {Scaled(viewport.corner, whole), {std::max(size.x, 1.0f), std::max(size.y, 1.0f)}};
}

float Camera::Aspect() const {
    const Vec2 size = PixelRect().size;
    return size.x / size.y;
}

Vec2 Camera::HalfSizeAt(float depth) const {
    const float halfAngle = Clamp(fieldOfView, narrowestView, widestView) * 0.5f * degreesToRadians;
    const float halfHeight = orthographic ? orthographicSize : depth * std::tan(halfAngle);
    // WorldToViewport divides by this, so a tiny size stands in for the zero at depth 0. A
    // negative depth keeps its sign, which mirrors points behind the camera.
    return Vec2{Aspect(), 1.0f} * (std::abs(halfHeight) < smallestHalfSize ? smallestHalfSize : halfHeight);
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    const Vec3 local = Object().WorldPose().ToLocal(point);
    const Vec2 half = HalfSizeAt(local.z);
    return {0.5f + 0.5f * local.x / half.x, 0.5f + 0.5f * local.y / half.y, local.z};
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const Vec3 share = WorldToViewport(point);
    const Rect pixels = PixelRect();
    return {pixels.corner.x + share.x * pixels.size.x, pixels.corner.y + share.y * pixels.size.y, share.z};
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
    const Vec2 half = HalfSizeAt(point.z);
    const Vec3 local{(2.0f * point.x - 1.0f) * half.x, (2.0f * point.y - 1.0f) * half.y, point.z};
    return Object().WorldPose().ToWorld(local);
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
    const Vec2 share = ToViewport({point.x, point.y}, PixelRect());
    return ViewportToWorld({share.x, share.y, point.z});
}

Ray Camera::ViewportRay(Vec2 point) const {
    // Metres sideways for each metre of depth: with a field of view of 60 degrees the top edge
    // gives tan 30, about 0.58. Orthographic rays run parallel.
    const Vec2 slope = orthographic ? Vec2::zero : Scaled(point * 2.0f - Vec2::one, HalfSizeAt(1.0f));
    const Vec3 direction = Object().DirectionToWorld(Vec3{slope.x, slope.y, 1.0f}.Normalized());
    return {ViewportToWorld({point.x, point.y, nearClip}), direction};
}

Ray Camera::ScreenRay(Vec2 point) const {
    return ViewportRay(ToViewport(point, PixelRect()));
}

bool Camera::Sees(const Bounds& bounds) const {
    return ViewOf(*this).Sees(bounds);
}

void Camera::OnEnable() {
    RenderScene::Current().cameras.Append(stageLink);
}

void Camera::OnDisable() {
    stageLink.Leave();
}

}  // namespace driftline
