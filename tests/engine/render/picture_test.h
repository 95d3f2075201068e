#pragma once

#include "engine/platform/quality.h"
#include "engine/render/offscreen_context.h"
#include "engine/render/renderer.h"
#include "engine/render/stage.h"
#include "support/world_test.h"

namespace driftline {

/// A small screen, and a camera ten metres before the origin that looks along +z at a black backdrop.
class PictureTest : public WorldTest {
protected:
    PictureTest() {
        Screen().size = {200, 100};
        Quality().SetLevel(0);
        camera = ObjectAt({0, 0, -10}).Add<Camera>();
        camera->backdrop = Backdrop::Color;
    }

    void Draw() { picture = renderer.Capture(); }

    Color SeenAt(Vec3 point) const {
        const Vec3 pixel = camera->WorldToScreen(point);
        return picture.At(FloorToInt(pixel.x), FloorToInt(pixel.y));
    }

    /// The sum of the red channel over those pixels.
    float InkIn(int left, int bottom, int width, int height) const {
        float ink = 0.0f;
        for (int y = bottom; y < bottom + height; ++y) {
            for (int x = left; x < left + width; ++x) {
                ink += picture.At(x, y).r;
            }
        }
        return ink;
    }

    OffscreenContext context;
    Renderer renderer;
    Ref<Camera> camera;
    Texture picture;
};

inline testing::AssertionResult Shows(Color actual, Color expected) {
    return IsNear(Vec3{actual.r, actual.g, actual.b}, Vec3{expected.r, expected.g, expected.b}, 0.04f);
}

}  // namespace driftline
