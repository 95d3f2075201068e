/*
 * Lays out small trees of rectangles on the test canvas and compares where they land on screen, in
 * whole pixels, with figures worked out by hand. A typical test builds its tree, runs a frame so
 * that the layout settles, reads the rectangles through OnScreen, then changes something and runs
 * another frame. Sizes are in canvas units, so a screen other than 1280 by 720 scales the expected
 * figures.
 */
#include "engine/ui/layout.h"

#include "canvas_test.h"
#include "engine/platform/screen.h"
#include "engine/scene/template.h"
#include "engine/ui/label.h"

namespace driftline {
namespace {

using UiLayout = CanvasTest;

TEST_F(UiLayout, AnchorsHoldWhileTheCanvasScalesWithTheScreen) {
    UiRect& corner = AddRect(screen, "Corner", {-20, -10}, {120, 60});
    corner.SetAnchor(Anchor::TopRight);
    UiRect& cover = AddRect(screen, "Cover");
    cover.Stretch({30, 60});
    struct Case {
        ScreenSize screen;
        Rect corner;
        Rect cover;
    };
    // The scale is the smaller of width / 1280 and height / 720. At 2400 by 1080 that is
    // min(1.875, 1.5) = 1.5, so the offset of -20, -10 puts the top right corner at 2370, 1065,
    // and a size of 180 by 90 leaves the low corner at 2190, 975.
    const Case cases[] = {
        {{1280, 720}, {{1140, 650}, {120, 60}}, {{30, 60}, {1220, 600}}},
        {{2400, 1080}, {{2190, 975}, {180, 90}}, {{45, 90}, {2310, 900}}},
        {{640, 480}, {{570, 445}, {60, 30}}, {{15, 30}, {610, 420}}},
    };
    for (const Case& c : cases) {
        Screen().size = c.screen;
        RunFrames();
        EXPECT_EQ(OnScreen(corner), c.corner);
        EXPECT_EQ(OnScreen(cover), c.cover);
        EXPECT_LT(Distance(corner.AnchoredPosition(), {-20, -10}), 0.01f);
    }
}

TEST_F(UiLayout, AWorldPositionIsAScreenPositionEvenUnderAMovingParent) {
    SceneObject& player = SceneObject::Create("Player", {{5, 1, 9}, Quat::Yaw(70)});
    screen.SetParent(&player);
    Screen().size = {1920, 1080};
    UiRect& tag = AddRect(screen, "Tag");
    RunFrames();
    tag.Object().SetPosition({300, 200, 0});
    player.Rotate(Quat::Yaw(40));
    RunFrames();
    // The position set is in pixels, but the size still scales by 1.5: 150 by 60 around 300, 200
    // starts at 225, 170. The parent's turn after the position was set must not shift it.
    EXPECT_EQ(OnScreen(tag), (Rect{{225, 170}, {150, 60}}));
}

TEST_F(UiLayout, AColumnFitsItsActiveChildrenInSiblingOrder) {
    UiRect& column = AddRect(screen, "Column", {100, 600});
    column.pivot = {0, 1};
    column.fitWidth = column.fitHeight = true;
    auto& line = column.Object().Add<LineLayout>();
    line.padding = {10, 5};
    line.spacing = 4;
    line.stretchAcross = true;
    UiRect& first = AddRect(column.Object(), "First", {}, {200, 40});
    AddRect(column.Object(), "Hidden", {}, {500, 40}).Object().SetActive(false);
    // A fitted layout without children shrinks to nothing, and must then take no spacing either.
    UiRect& empty = AddRect(column.Object(), "Empty").Object().Add<LineLayout>().Object().GetOrAdd<UiRect>();
    empty.fitWidth = empty.fitHeight = true;
    UiRect& second = AddRect(column.Object(), "Second", {}, {50, 20});
    RunFrames();
    // The width is 200 + 2 * 10, as the hidden child of 500 does not count. The height is 5 + 40 +
    // 4 + 20 + 5 = 74, with a single gap, and hangs down from the pivot at 600.
    EXPECT_EQ(OnScreen(column), (Rect{{100, 526}, {220, 74}}));
    EXPECT_EQ(OnScreen(second), (Rect{{110, 531}, {200, 20}}));

    second.Object().SetSiblingIndex(0);
    RunFrames();
    EXPECT_EQ(OnScreen(second).corner, (Vec2{110, 575}));
    EXPECT_EQ(OnScreen(first).corner, (Vec2{110, 531}));
}

TEST_F(UiLayout, ARowSharesOutSpareRoomAndAGridWraps) {
    UiRect& row = AddRect(screen, "Row", {200, 50}, {400, 100});
    auto& line = row.Object().Add<LineLayout>();
    line.direction = UiAxis::Horizontal;
    line.alignment = Anchor::Right;
    UiRect& left = AddRect(row.Object(), "Left");
    UiRect& right = AddRect(row.Object(), "Right");
    SceneObject& grid = AddRect(screen, "Grid", {650, 150}, {300, 300}).Object().Add<GridLayout>().Object();
    for (int i = 0; i < 5; ++i) {
        AddRect(grid, "Cell");
    }
    RunFrames();
    // The row spans 0 to 400 and its children need 200, so right alignment starts them at 200.
    EXPECT_EQ(OnScreen(left), (Rect{{200, 30}, {100, 40}}));
    // Three cells of 100 fit across 300, so the fifth is the middle one of the second row.
    EXPECT_EQ(OnScreen(*grid.Child(4)->Get<UiRect>()), (Rect{{600, 100}, {100, 100}}));

    left.grow = 1;
    RunFrames();
    // The growing child takes all 200 spare units, which leaves nothing for the alignment to
    // shift.
    EXPECT_EQ(OnScreen(left), (Rect{{0, 30}, {300, 40}}));
    EXPECT_EQ(OnScreen(right).corner.x, 300);
}

TEST_F(UiLayout, ACopyTakesItsPlaceInAListAsItIsCreatedWhereverItWasSpawned) {
    SceneObject& list = AddRect(screen, "List", {50, 100}, {100, 200}).Object().Add<LineLayout>().Object();
    const Template entry("Entry", [](SceneObject& root) { root.Add<UiRect>().size = {100, 40}; });
    entry.Spawn(list);
    const SceneObject* second = entry.Spawn({.worldPose = screen.WorldPose(), .parent = &list});
    // Checked without running a frame. The list's top is at 200 and the second entry ends 80 below
    // it, whatever world pose it was given.
    EXPECT_EQ(OnScreen(*second->Get<UiRect>()), (Rect{{0, 120}, {100, 40}}));
}

TEST_F(UiLayout, AFittedLabelFollowsItsTextAndAWrappingOneGrowsDownward) {
    UiRect& rect = AddRect(screen, "Label");
    rect.fitWidth = rect.fitHeight = true;
    auto& label = rect.Object().Add<Label>();
    label.text = "Drift";
    RunFrames();
    const Vec2 word = rect.Size();
    label.text = "Drift Drift Drift";
    RunFrames();
    EXPECT_GT(rect.Size().x, 3 * word.x);

    label.overflow = TextOverflow::Wrap;
    rect.fitWidth = false;
    rect.size.x = word.x * 1.5f;
    // One and a half words of width hold one word a line, hence three lines.
    RunFrames();
    EXPECT_NEAR(rect.Size().y, 3 * word.y, 0.1f);
}

}  // namespace
}  // namespace driftline
