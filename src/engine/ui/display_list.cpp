/*
 * Flattens the canvas trees into one list of graphics, each with its transform, opacity, clip and
 * order already worked out. Rebuild walks down from each outermost canvas, handing every child a
 * copy of its parent's surroundings, and then sorts. Paint reads the list forward, while ObjectAt
 * reads it backward, so the last thing drawn is the first one hit. Entries point to their graphics
 * without owning them.
 */
#include "engine/ui/display_list.h"

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/control.h"
#include "engine/ui/handlers.h"
#include "engine/ui/image.h"
#include "engine/ui/painter.h"

namespace driftline {
namespace {

constexpr float unusableAlpha = 0.4f;
constexpr float distanceFadeStart = 0.8f;  ///< Of a world canvas's visible distance.
/// World canvases lie under every screen canvas, and are ordered by their depth in centimetres.
constexpr int worldSortOrder = -1'000'000;

// The upright box around an area that may be turned. Adding the absolute shares of both axes gives
// its size: a 100 by 50 area turned a quarter becomes 50 by 100.
Rect BoundsOnScreen(const Rect& area, const Affine2& toScreen) {
    const Vec2 reach{std::abs(toScreen.xAxis.x) * area.size.x + std::abs(toScreen.yAxis.x) * area.size.y,
                     std::abs(toScreen.xAxis.y) * area.size.x + std::abs(toScreen.yAxis.y) * area.size.y};
    return {toScreen.Apply(area.Center()) - reach * 0.5f, reach};
}

Rect Overlap(const Rect& a, const Rect& b) {
    const Vec2 low{std::max(a.corner.x, b.corner.x), std::max(a.corner.y, b.corner.y)};
    const Vec2 high{std::min(a.FarCorner().x, b.FarCorner().x), std::min(a.FarCorner().y, b.FarCorner().y)};
    // Rectangles that do not meet give a size of zero, not a negative one.
    return {low, {std::max(0.0f, high.x - low.x), std::max(0.0f, high.y - low.y)}};
}

SceneObject* ControlBehind(SceneObject* hit) {
    return NearestHandler<PressHandler, DragHandler>(hit);
}

bool IsSwitchedOff(const SceneObject& object) {
    const auto* control = object.Get<UiControl>();
    return control != nullptr && !control->IsUsable();
}

}  // namespace

Affine2 DisplayList::Surroundings::ToScreen(const SceneObject& object) const {
    Pose pose = object.WorldPose();
    if (billboard != nullptr) {
        const Pose& plane = billboard->WorldPose();
        // Taking the pose relative to the canvas's own plane cancels the canvas's rotation, so a
        // world canvas faces the screen whichever way it is turned.
        pose = {plane.ToLocal(pose.position), plane.rotation.Inverse() * pose.rotation};
    }
    const auto flat = [this](Vec3 v) { return Vec2{v.x, v.y} * pixelsPerMetre; };
    return {.origin = billboardOrigin + flat(pose.position),
            .xAxis = flat(pose.rotation * Vec3::right) * object.WorldScale().x,
            .yAxis = flat(pose.rotation * Vec3::up) * object.WorldScale().y};
}

bool DisplayList::Entry::Covers(Vec2 screenPosition) const {
    const auto cross = [](Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; };
    // Zero when the graphic is scaled to nothing or seen edge on. It then has no area to hit, and
    // the division below would fail.
    const float determinant = cross(toScreen.xAxis, toScreen.yAxis);
    if (!catchesPointer || determinant == 0.0f || (clip && !clip->Contains(screenPosition))) {
        return false;
    }
    const Vec2 offset = screenPosition - toScreen.origin;
    // Solves for the local point that the transform would take to this screen position, so turned
    // and slanting rectangles are tested exactly.
    return area.Contains(Vec2{cross(offset, toScreen.yAxis), cross(toScreen.xAxis, offset)} / determinant);
}

void DisplayList::Rebuild(const std::vector<Ref<Canvas>>& canvases) {
    entries.clear();
    for (Canvas* canvas : canvases) {
        // A nested canvas is reached through its outermost one; starting from it as well would
        // list its graphics twice.
        if (canvas == nullptr || !canvas->IsLive() || &canvas->Outermost() != canvas) {
            continue;
        }
        if (canvas->space == CanvasSpace::World) {
            AddWorldCanvas(*canvas);
        } else {
            Add(canvas->Object(), {});
        }
    }
    if (!std::ranges::is_sorted(entries, {}, &Entry::sortOrder)) {
        // The sort has to be stable, as graphics of equal order must stay in hierarchy order.
        std::ranges::stable_sort(entries, {}, &Entry::sortOrder);
    }
}

void DisplayList::AddWorldCanvas(const Canvas& canvas) {
    const Camera* camera = Camera::Main();
    if (camera == nullptr) {
        return;
    }
    const Vec3 point = camera->WorldToScreen(canvas.Object().Position());
    // Leaves out canvases behind or too close to the camera, which also keeps the depth used as a
    // divisor above the near plane.
    if (point.z > camera->nearClip && point.z < canvas.visibleDistance) {
        const float farthest = canvas.visibleDistance;
        // Half the view's height in pixels over half its height in metres at this depth gives the
        // scale: 540 pixels over 5 metres is 108 pixels per metre. A canvas 10 metres away gets
        // order -1001000 and one at 12 metres -1001200, so the nearer is drawn later. With a
        // visible distance of 40 it is opaque up to 32 metres and half faded at 36.
        Add(canvas.Object(),
            {.billboard = &canvas.Object(),
             .billboardOrigin = {point.x, point.y},
             .pixelsPerMetre = camera->PixelRect().size.y * 0.5f / camera->HalfSizeAt(point.z).y,
             .sortOrder = worldSortOrder - RoundToInt(point.z * 100.0f),
             .alpha = InverseLerp(farthest, farthest * distanceFadeStart, point.z),
             .catchesPointer = false});
    }
}

// The surroundings are taken by value, so what one branch changes never reaches its siblings.
void DisplayList::Add(const SceneObject& object, Surroundings around) {
    if (const auto* canvas = object.Get<Canvas>()) {
        // Zero opacity makes the walk stop below, which hides everything under a disabled nested
        // canvas.
        around.alpha = canvas->IsEnabled() ? around.alpha : 0.0f;
        around.sortOrder += canvas->sortOrder;
        // A nested canvas escapes the clip areas around it, so a pop-up inside one is not cut off.
        around.clip.reset();
    }
    if (const auto* group = object.Get<CanvasGroup>(); group != nullptr && group->IsEnabled()) {
        around.alpha *= group->Alpha();
        around.catchesPointer = around.catchesPointer && group->catchesPointer;
    }
    if (const auto* control = object.Get<UiControl>(); control != nullptr && control->image) {
        around.alpha *= control->interactable ? 1.0f : unusableAlpha;
    }
    // Something fully faded gets no entries at all, so neither it nor its descendants can be
    // pointed at.
    if (around.alpha <= 0.0f) {
        return;
    }
    if (const auto* rect = object.Get<UiRect>()) {
        AddGraphics(*rect, around);
    }
    for (const SceneObject* child : object.Children()) {
        if (child->IsActive()) {
            Add(*child, around);
        }
    }
}

void DisplayList::AddGraphics(const UiRect& rect, Surroundings& around) {
    const Rect area = rect.LocalRect();
    const Affine2 toScreen = around.ToScreen(rect.Object());
    if (rect.Get<ClipArea>() != nullptr) {
        const Rect bounds = BoundsOnScreen(area, toScreen);
        // Set before this object's own graphics are added, so they are clipped too. As the
        // surroundings are a reference here, the clip also passes to the descendants that Add
        // visits next. Nested areas can only narrow it.
        around.clip = around.clip ? Overlap(*around.clip, bounds) : bounds;
    }
    rect.Object().ForEach<Graphic>([&](Graphic& graphic) {
        if (graphic.IsEnabled() && area.size.x > 0.0f && area.size.y > 0.0f) {
            const bool catches = graphic.catchesPointer && around.catchesPointer;
            entries.push_back(
                {&graphic, area, toScreen, around.sortOrder, around.alpha, catches, around.clip});
        }
    });
}

void DisplayList::Paint(DrawList& list) const {
    for (const Entry& entry : entries) {
        if (entry.clip) {
            list.PushClip(*entry.clip);
        }
        list.SetTransform(entry.toScreen);
        entry.graphic->Paint({list, entry.toScreen, entry.alpha}, entry.area);
        // Popped for each entry, since the next one may have another clip or none.
        if (entry.clip) {
            list.PopClip();
        }
    }
    list.SetTransform({});
}

SceneObject* DisplayList::ObjectAt(Vec2 screenPosition) const {
    // Graphics may reach past the screen's edge, but a pointer out there hits nothing.
    if (!Rect{{}, Screen().size.ToVec2()}.Contains(screenPosition)) {
        return nullptr;
    }
    const auto top = std::find_if(entries.rbegin(), entries.rend(),
                                  [&](const Entry& entry) { return entry.Covers(screenPosition); });
    return top != entries.rend() ? &top->graphic->Object() : nullptr;
}

std::vector<VisibleControl> DisplayList::Controls() const {
    std::vector<VisibleControl> controls;
    for (const Entry& entry : entries) {
        SceneObject* owner = entry.catchesPointer ? ControlBehind(&entry.graphic->Object()) : nullptr;
        // A control often has several graphics; it is listed once, at the centre of its first one
        // that catches pointers.
        if (owner == nullptr || IsSwitchedOff(*owner) ||
            std::ranges::find(controls, owner, &VisibleControl::object) != controls.end()) {
            continue;
        }
        const Vec2 centre = entry.toScreen.Apply(entry.area.Center());
        // The last field tells whether a pointer at that centre would reach this control, and is
        // false when something lies on top or the centre is clipped away.
        controls.push_back({owner, centre, ControlBehind(ObjectAt(centre)) == owner});
    }
    return controls;
}

}  // namespace driftline
