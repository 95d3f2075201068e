#pragma once

#include <array>

#include "engine/scene/component.h"
#include "engine/ui/anchor.h"

namespace driftline {

/// Implemented by the components that know how much room they need: labels and layouts.
class SizedContent {
public:
    /// Widths are settled before any height is asked for.
    virtual float ContentLength(UiAxis axis) = 0;

protected:
    ~SizedContent() = default;
};

/// The rectangle of an interface object, in canvas units with y upward. The object's position is the
/// rectangle's pivot, so its transform moves, turns and scales the rectangle and everything below it. On a
/// screen canvas a world position is a screen position in pixels.
class UiRect : public Component {
public:
    /// Shares of the parent's rectangle. On an axis where the two differ, the rectangle stretches with it.
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    /// On an axis that stretches this is added to the distance between the anchors.
    Vec2 size{100.0f, 100.0f};
    /// Takes that length from the object's label or layout instead.
    bool fitWidth = false;
    bool fitHeight = false;
    /// Its share of the spare room in a row or column.
    float grow = 0.0f;
    /// Keeps to its anchors although its parent has a layout.
    bool outsideLayout = false;

    /// Puts both anchors and the pivot on that point.
    void SetAnchor(Anchor anchor);
    /// Covers the parent, less a margin on each side.
    void Stretch(Vec2 margin = {});

    /// The pivot's offset from its anchors, or from its place in a layout.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);

    /// The size on the canvas, with stretching and fitting as of the last layout.
    Vec2 Size() const { return size + slack; }
    /// In the object's own space, whose origin is the pivot.
    Rect LocalRect() const { return {-Scaled(Size(), pivot), Size()}; }
    /// Bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> WorldCorners() const;

    /// For a screen canvas: between screen pixels and the object's own space.
    Vec2 ScreenToLocal(Vec2 screenPosition) const;
    Vec2 ScreenCentre() const;

    /// For layouts: the length that it asks for, and the stretch of the parent's space that it gets.
    float WantedLength(UiAxis axis) const { return Along(wanted, axis); }
    void Occupy(UiAxis axis, float start, float length);

private:
    friend class LayoutPass;

    void OnCreate() override;
    void OnParentChanged() override;

    void JoinParent();
    void Measure(UiAxis axis);
    void FollowAnchors(UiAxis axis, const Rect& parent);

    Vec2 anchorPoint;  ///< In the parent's space.
    Vec2 slack;
    Vec2 wanted;
    bool placed = false;
    Ref<SceneObject> knownParent;
};

}  // namespace driftline
