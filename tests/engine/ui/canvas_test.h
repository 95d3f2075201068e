#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "support/ui_test.h"

namespace driftline {

/// A screen canvas on which, at the default 1280 by 720, a unit is a pixel.
class CanvasTest : public UiTest {
protected:
    /// The position is that of its centre, from the parent's bottom left corner.
    static UiRect& AddRect(SceneObject& parent, std::string_view name, Vec2 position = {},
                           Vec2 size = {100, 40}) {
        auto& rect = parent.AddChild(name).Add<UiRect>();
        rect.anchorMin = rect.anchorMax = Vec2::zero;
        rect.size = size;
        rect.SetAnchoredPosition(position);
        return rect;
    }

    template <class Control>
    static Control& AddCatching(SceneObject& parent, std::string_view name, Vec2 position = {},
                                Vec2 size = {100, 40}) {
        SceneObject& object = AddRect(parent, name, position, size).Object();
        object.Add<Image>().catchesPointer = true;
        return object.GetOrAdd<Control>();
    }

    static Rect OnScreen(const UiRect& rect) {
        const auto corners = rect.WorldCorners();
        const Vec2 low{std::round(corners[0].x), std::round(corners[0].y)};
        return {low, Vec2{std::round(corners[2].x), std::round(corners[2].y)} - low};
    }

    SceneObject& screen = SceneObject::Create("Screen").Add<Canvas>().Object();
};

inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << rect.size.x << " by " << rect.size.y << " at " << rect.corner.x << ", " << rect.corner.y;
}

}  // namespace driftline
