/*
 * Paints boxes, sectors, text and overlay marks into a 200 × 100 picture and measures them by ink,
 * the sum of the red channel, in which a white pixel counts 1. Paint subscribes its callback for
 * one Draw only, so a later Draw shows nothing of it.
 */
#include "engine/render/draw_list.h"

#include "engine/render/overlay.h"
#include "engine/render/picture_test.h"

namespace driftline {
namespace {

class FlatPicture : public PictureTest {
protected:
    void Paint(const std::function<void(DrawList&)>& paint) {
        onPaintInterface.Subscribe(*this, paint);
        Draw();
        onPaintInterface.Unsubscribe(*this);
    }

    float Ink() const { return InkIn(0, 0, picture.width, picture.height); }
};

TEST_F(FlatPicture, ShapesCoverTheirExactArea) {
    const Rect square{{20, 10}, {60, 60}};
    const float disc = pi * 30 * 30;
    const struct {
        BoxStyle style;
        // Rounding by 10 trades four corner squares, 400 in all, for a disc of 100π. A radius of
        // 999 is held to half the side, 30, and an outline of 5 leaves out the inner disc of
        // radius 25. A fade from white to black averages one half.
        float area;
    } cases[] = {
        {{}, 3600},
        {{.cornerRadius = 10}, 3600 - 400 + pi * 100},
        {{.cornerRadius = 999}, disc},
        {{.cornerRadius = 999, .outlineWidth = 5}, disc - pi * 25 * 25},
        {{.bottomColor = Color::black}, 1800},
        {{.color = Color::white.WithAlpha(0.25f)}, 900},
    };
    for (const auto& c : cases) {
        Paint([&](DrawList& list) { list.AddBox(square, c.style); });
        EXPECT_NEAR(Ink(), c.area, c.area * 0.01f);
        EXPECT_NEAR(InkIn(20, 10, 60, 60), Ink(), 1);
    }
}

TEST_F(FlatPicture, SectorsSweepClockwiseFromTheTop) {
    const Rect square{{0, 0}, {100, 100}};
    Paint([&](DrawList& list) { list.AddSector(square, {}, 0, 90); });
    EXPECT_NEAR(InkIn(50, 50, 50, 50), 2500, 30);
    EXPECT_NEAR(Ink(), 2500, 30);
    // A negative sweep runs anticlockwise and fills the three other quarters: 3 × 2500 = 7500.
    Paint([&](DrawList& list) { list.AddSector(square, {}, 0, -270); });
    EXPECT_NEAR(InkIn(50, 50, 50, 50), 0, 30);
    EXPECT_NEAR(Ink(), 7500, 30);
}

TEST_F(FlatPicture, ClipsNestAndTransformsScale) {
    Paint([](DrawList& list) {
        list.SetTransform({{100, 0}, {2, 0}, {0, 2}});
        list.PushClip({{0, 0}, {120, 100}});
        list.PushClip({{110, 0}, {90, 10}});
        // Doubled and moved by 100, the box spans x 100 to 200; the two clips, which the transform
        // does not touch, leave x 110 to 120 and y 0 to 10.
        list.AddBox({{0, 0}, {50, 50}}, {});
        list.PopClip();
        list.PopClip();
        list.AddBox({{30, 30}, {5, 5}}, {});
    });
    EXPECT_NEAR(InkIn(110, 0, 10, 10), 100, 1);
    EXPECT_NEAR(InkIn(160, 60, 10, 10), 100, 1);
    EXPECT_NEAR(Ink(), 200, 1);
}

TEST_F(FlatPicture, TextIsUprightAndOutlastsAFullAtlas) {
    const auto write = [](DrawList& list) {
        list.AddText("L", {.size = 90, .align = TextAlign::Center}, {{0, 0}, {200, 100}});
    };
    Paint(write);
    EXPECT_GT(InkIn(0, 0, 100, 100), 2 * InkIn(100, 0, 100, 100));
    EXPECT_GT(InkIn(0, 0, 200, 50), 1.3f * InkIn(0, 50, 200, 50));

    const Texture first = picture;
    Paint([&](DrawList& list) {
        write(list);
        // There is no L among these letters and they lie above the picture, so they only crowd the
        // atlas after the L has been written.
        for (float size = 100; size <= 200; size += 8) {
            list.AddText("ABCDEFGHIJKMNOPQRSTUVWXYZ", {.size = size}, {{0, 900}, {}});
        }
    });
    EXPECT_EQ(picture.pixels, first.pixels);
}

class Crosshair : public Component, public OverlayPainter {
    void OnOverlay(Overlay& overlay) override { overlay.Fill({{10, 5}, {4, 2}}, Color::red); }
};

TEST_F(FlatPicture, TheOverlayCountsFromTheTopLeftAndLiesOnTheInterface) {
    Crosshair& crosshair = ObjectAt({}).Add<Crosshair>();
    Paint([](DrawList& list) { list.AddBox({{0, 0}, {200, 100}}, {.color = Color::blue}); });
    // Rows 5 and 6 from the top of 100 are rows 94 and 93 from the bottom. Blue has no red in it,
    // so only the crosshair counts as ink.
    EXPECT_EQ(InkIn(10, 93, 4, 2), 8);
    EXPECT_EQ(Ink(), 8);
    crosshair.SetEnabled(false);
    Draw();
    EXPECT_EQ(Ink(), 0);
}

}  // namespace
}  // namespace driftline
