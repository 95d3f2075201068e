/*
 * Sizes and places the rectangles of a whole canvas tree, starting from its outermost canvas
 * whichever canvas was asked. LayOut first fits a screen canvas to the screen, then runs the
 * horizontal pass before the vertical one, so heights can be measured with the new widths in
 * place.
 */
#include "engine/ui/canvas.h"

#include "engine/platform/screen.h"
#include "engine/ui/layout.h"
#include "engine/ui/ui_system.h"

namespace driftline {

/// One axis of a canvas: lengths are measured from the leaves up, then handed out from the root down.
class LayoutPass {
public:
    explicit LayoutPass(UiAxis axis) : axis(axis) {}

    void Run(UiRect& root) const {
        Measure(root.Object());
        // The root keeps its size, and slack records how much more its content wants: 500 wanted
        // in 400 leaves 100, and a negative value is spare room.
        SetAlong(root.slack, axis, root.WantedLength(axis) - Along(root.size, axis));
        root.placed = true;
        ArrangeChildren(root.Object(), root.LocalRect());
    }

private:
    void Measure(SceneObject& object) const {
        for (SceneObject* child : object.Children()) {
            if (child->IsActiveSelf()) {
                Measure(*child);
            }
        }
        // Comes after the children, so that a parent can build on their fresh lengths.
        if (auto* rect = object.Get<UiRect>()) {
            rect->Measure(axis);
        }
    }

    void ArrangeChildren(SceneObject& object, const Rect& area) const {
        auto* layout = object.Get<Layout>();
        if (layout != nullptr) {
            layout->Arrange(axis, area);
        }
        for (SceneObject* child : object.Children()) {
            if (!child->IsActiveSelf()) {
                continue;
            }
            auto* rect = child->Get<UiRect>();
            // Under a layout, Arrange has already placed the child; following its anchors too
            // would overwrite that.
            if (rect != nullptr && (layout == nullptr || rect->outsideLayout)) {
                rect->FollowAnchors(axis, area);
            }
            ArrangeChildren(*child, rect != nullptr ? rect->LocalRect() : area);
        }
    }

    UiAxis axis;
};

void Canvas::LayOut() {
    Canvas& root = Outermost();
    auto* rect = root.Get<UiRect>();
    if (rect == nullptr) {
        return;
    }
    if (root.space == CanvasSpace::Screen) {
        root.FitScreen();
    }
    LayoutPass(UiAxis::Horizontal).Run(*rect);
    LayoutPass(UiAxis::Vertical).Run(*rect);
}

Canvas& Canvas::Outermost() {
    const SceneObject* parent = Object().Parent();
    // Searching from the parent keeps this canvas from finding itself.
    Canvas* outer = parent != nullptr ? parent->GetInParents<Canvas>() : nullptr;
    return outer != nullptr ? outer->Outermost() : *this;
}

void Canvas::OnCreate() {
    PerRun<UiSystem>().Register(*this);
    Object().GetOrAdd<UiRect>();
    LayOut();
}

void Canvas::FitScreen() {
    const Vec2 screen = Screen().size.ToVec2();
    // The smaller ratio keeps both reference lengths on screen: 2560x1080 against 1280x720 gives
    // min(2, 1.5) = 1.5, hence a canvas about 1707 by 720 units.
    const float scale = std::min(screen.x / referenceSize.x, screen.y / referenceSize.y);
    if (scale <= 0.0f) {
        return;
    }
    SceneObject& owner = Object();
    Get<UiRect>()->size = screen / scale;
    const Vec3 parentScale = owner.Parent() != nullptr ? owner.Parent()->WorldScale() : Vec3::one;
    // Divides out the parent's scale, so the canvas ends up at the wanted scale in the world.
    const Vec3 localScale = Unscaled(Vec3::one * scale, parentScale);
    const Pose centred{.position = {screen.x * 0.5f, screen.y * 0.5f, 0.0f}};
    if (owner.LocalScale() != localScale || owner.WorldPose() != centred) {
        owner.SetLocalScale(localScale);
        owner.SetWorldPose(centred);
    }
}

}  // namespace driftline
