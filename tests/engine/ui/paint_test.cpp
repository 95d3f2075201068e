/*
 * Paints the interface into a draw list and judges the result by its vertices: the rectangle
 * around them, their colour, or how many there are. Paint runs a frame, empties the list and
 * raises onPaintInterface to fill it again, so the list afterwards holds just the last painting
 * and a test can look further into it. The last test counts font lookups from frame to frame
 * instead.
 */
#include "canvas_test.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/typeface.h"
#include "engine/ui/label.h"
#include "support/rare_names.h"

namespace driftline {
namespace {

class Painting : public CanvasTest {
protected:
    /// The screen rectangle around all that is drawn.
    Rect Paint() {
        // The frame comes first, so that changes made by the test are laid out before they are
        // painted.
        RunFrames();
        list.Clear();
        onPaintInterface.Raise(list);
        std::vector<Vec3> points;
        for (const DrawList::Vertex& vertex : list.Vertices()) {
            points.push_back({vertex.position.x, vertex.position.y, 0});
        }
        const Bounds bounds = Bounds::Around(points);
        return {{bounds.Low().x, bounds.Low().y}, {bounds.Size().x, bounds.Size().y}};
    }

    // Compares two opposite corners, each of which may be off by less than three pixels, because
    // drawn edges reach slightly beyond the rectangle. The failure prints what was drawn.
    static testing::AssertionResult Matches(const Rect& drawn, const Rect& expected) {
        constexpr float softEdge = 3.0f;
        if (Distance(drawn.corner, expected.corner) < softEdge &&
            Distance(drawn.FarCorner(), expected.FarCorner()) < softEdge) {
            return testing::AssertionSuccess();
        }
        return testing::AssertionFailure() << testing::PrintToString(drawn);
    }

    DrawList list;
};

TEST_F(Painting, AFillShowsItsShareOfTheImage) {
    auto& image = AddCatching<Image>(screen, "Bar", {300, 300}, {200, 200});
    image.SetFillAmount(0.25f);
    // The bar covers 200 to 400 both ways. A quarter of it is a strip 50 wide or high, or,
    // clockwise from the top, the upper right quadrant, which starts at the centre.
    const std::pair<ImageFill, Rect> cases[] = {
        {ImageFill::Whole, {{200, 200}, {200, 200}}},
        {ImageFill::LeftToRight, {{200, 200}, {50, 200}}},
        {ImageFill::BottomToTop, {{200, 200}, {200, 50}}},
        {ImageFill::Clockwise, {{300, 300}, {100, 100}}},
    };
    for (const auto& [fill, expected] : cases) {
        image.fill = fill;
        EXPECT_TRUE(Matches(Paint(), expected));
    }
}

TEST_F(Painting, GroupsMultiplyTheirAlphasAndScaleReachesDescendants) {
    screen.Add<CanvasGroup>().SetAlpha(0.5f);
    SceneObject& panel = AddRect(screen, "Panel", {300, 300}).Object();
    panel.Add<CanvasGroup>().SetAlpha(0.5f);
    panel.SetLocalScale({2, 2, 2});
    AddCatching<Image>(panel, "Mark", {100, 20}, {20, 20});
    // The mark's centre lies 50 right of the panel's centre. Doubled, that is 100, so it is drawn
    // around 400, 300 at 40 by 40.
    EXPECT_TRUE(Matches(Paint(), {{380, 280}, {40, 40}}));
    // Half of a half of 255 is about 64.
    EXPECT_NEAR(list.Vertices().front().color.a, 64, 1);
}

TEST_F(Painting, TextThatIsTooLongStaysInsideItsLabel) {
    auto& label = AddRect(screen, "Name", {300, 300}, {120, 40}).Object().Add<Label>();
    for (const char* text : {"Slightly too long", "A nickname that is much too long, with ünïcödé in it"}) {
        label.text = text;
        const Rect drawn = Paint();
        // The width is held near 120 from both sides, so text that is cut far too short fails as
        // well as text that sticks out.
        EXPECT_NEAR(drawn.size.x, 120, 14) << text;
        EXPECT_NEAR(drawn.Center().x, 300, 3) << text;
    }
}

TEST_F(Painting, AWorldCanvasFacesTheCameraShrinksWithDepthAndIsNotSeenBehindIt) {
    SceneObject::Create("Camera").Add<Camera>().fieldOfView = 90;
    SceneObject& sign = SceneObject::Create("Sign", {{2, 0, 10}, Quat::Yaw(120)});
    sign.SetLocalScale(Vec3::one * 0.01f);
    sign.Add<UiRect>().size = {200, 100};
    sign.Add<Canvas>([](Canvas& canvas) { canvas.space = CanvasSpace::World; });
    sign.Add<Image>().catchesPointer = true;
    // With a field of view of 90 degrees, 360 pixels span 10 units at depth 10, so a unit is 36
    // pixels. The sign is 2 by 1 units, thus 72 by 36, and its centre is 72 right of the middle,
    // at 712, 360. The yaw of 120 leaves no trace in the width.
    EXPECT_TRUE(Matches(Paint(), {{676, 342}, {72, 36}}));
    // A world canvas takes no pointer, even where its image is set to catch it.
    EXPECT_EQ(InterfaceAt({712, 360}), nullptr);

    sign.SetPosition({2, 0, -10});
    Paint();
    EXPECT_TRUE(list.Vertices().empty());
}

// The list of rooms has a row for every room, and the server may list thousands. Each frame looks up only a
// few of their characters among the installed fonts; the others wait their turn drawn as boxes, and appear.
TEST_F(Painting, ThousandsOfNamesInRareLettersAreLookedUpAFewAFrame) {
    constexpr int rowCount = 4000;
    SceneObject& rooms = AddRect(screen, "Rooms", {640, 360}, {600, 600}).Object();
    rooms.Add<ClipArea>();
    std::vector<Label*> labels;
    labels.reserve(rowCount);
    for (int i = 0; i < rowCount; ++i) {
        // Rows go down from the top of the clip area, so 15 of them fit into its 600 units and the
        // last lies far below.
        Label& label = AddRect(rooms, "Room", {300, 580.0f - 40.0f * i}, {600, 40}).Object().Add<Label>();
        label.text = RareName(i);
        labels.push_back(&label);
    }
    // Holds the count before the first painting for a moment, then the number of lookups that
    // painting made.
    std::int64_t mostInAFrame = Typeface::LookupCount();
    Paint();
    mostInAFrame = Typeface::LookupCount() - mostInAFrame;
    Label& last = *labels.back();
    // Measured while the last name still waits for its letters, to compare with its width once
    // they are found.
    const float waitingWidth = last.ContentLength(UiAxis::Horizontal);
    int frames = 1;
    // Paints until a frame makes no lookup. The -1 lets the loop start, and the limit of 1000 ends
    // it should the lookups never run out.
    for (std::int64_t made = -1; made != 0 && frames < 1000; ++frames) {
        const std::int64_t before = Typeface::LookupCount();
        Paint();
        made = Typeface::LookupCount() - before;
        mostInAFrame = std::max(mostInAFrame, made);
    }
    EXPECT_LE(mostInAFrame, Typeface::lookupsPerFrame);
    EXPECT_LT(frames, 1000);
    // Only the rows in sight are drawn, so that the glyphs of the others fill no atlas.
    EXPECT_LT(list.Vertices().size(), 4 * 32 * 20);
    const float shownWidth = last.ContentLength(UiAxis::Horizontal);
    // The measured width must follow the letters as they replace their boxes, even for a row that
    // is out of sight.
    EXPECT_GT(shownWidth, waitingWidth + 0.5f * last.fontSize);
    EXPECT_FLOAT_EQ(shownWidth, MeasureText(last.text, {.size = last.fontSize, .face = last.face}).x);
}

}  // namespace
}  // namespace driftline
