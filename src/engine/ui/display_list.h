#pragma once

#include <optional>

#include "engine/render/draw_list.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/queries.h"

namespace driftline {

/// Every visible graphic in drawing order. Drawing and pointing share it, so the player hits what they see.
/// It holds until the end of the frame in which it was built.
class DisplayList {
public:
    void Rebuild(const std::vector<Ref<Canvas>>& canvases);

    void Paint(DrawList& list) const;
    SceneObject* ObjectAt(Vec2 screenPosition) const;
    std::vector<VisibleControl> Controls() const;

private:
    /// What an object takes over from its ancestors.
    struct Surroundings {
        /// Set on a world canvas, whose plane is laid flat on the screen.
        const SceneObject* billboard = nullptr;
        Vec2 billboardOrigin;
        float pixelsPerMetre = 1.0f;

        int sortOrder = 0;
        float alpha = 1.0f;
        bool catchesPointer = true;
        std::optional<Rect> clip;

        Affine2 ToScreen(const SceneObject& object) const;
    };

    struct Entry {
        Graphic* graphic = nullptr;
        Rect area;
        Affine2 toScreen;
        int sortOrder = 0;
        float alpha = 1.0f;
        bool catchesPointer = false;
        std::optional<Rect> clip;

        bool Covers(Vec2 screenPosition) const;
    };

    void AddWorldCanvas(const Canvas& canvas);
    void Add(const SceneObject& object, Surroundings around);
    void AddGraphics(const UiRect& rect, Surroundings& around);

    std::vector<Entry> entries;
};

}  // namespace driftline
