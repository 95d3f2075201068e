/*
 * Checks the mapping between world and screen, the choice of the main camera and the calls made as
 * an object enters or leaves view. The last test runs frames after each change and then reads what
 * the listener has heard so far.
 */
#include "engine/platform/screen.h"
#include "engine/render/stage.h"
#include "support/world_test.h"

namespace driftline {
namespace {

using CameraTest = WorldTest;

TEST_F(CameraTest, ConvertsBetweenScreenAndWorld) {
    Screen().size = {800, 400};
    Camera& camera = ObjectAt({0, 1, 0}, Quat::Yaw(90)).Add<Camera>();
    camera.fieldOfView = 90;
    const Vec3 point{10, 6, -10};
    const struct {
        bool orthographic;
        // The camera looks along +x, so the point lies 10 m ahead, 10 right and 5 up. At 90
        // degrees the view there is 40 m by 20, giving 400 + 10 / 20 × 400 = 600 and 200 + 5 / 10
        // × 200 = 300.
        Vec3 onScreen;
    } cases[] = {{false, {600, 300, 10}}, {true, {800, 400, 10}}};
    for (const auto& c : cases) {
        camera.orthographic = c.orthographic;
        EXPECT_TRUE(IsNear(camera.WorldToScreen(point), c.onScreen, 0.01f));
        EXPECT_TRUE(IsNear(camera.ScreenToWorld(c.onScreen), point));
        const Ray ray = camera.ScreenRay({c.onScreen.x, c.onScreen.y});
        EXPECT_TRUE(IsNear(ray.PointAt(Distance(ray.origin, point)), point));
        EXPECT_LT(camera.WorldToScreen(-point).z, 0);
    }
}

TEST_F(CameraTest, TheMainOneIsTheTopmostThatFillsTheScreen) {
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera& first = ObjectAt({}).Add<Camera>();
    Camera& second = ObjectAt({}).Add<Camera>();
    ObjectAt({}).Add<Camera>().backdrop = Backdrop::Keep;
    ObjectAt({}).Add<Camera>().target = std::make_shared<Texture>(Texture::Target(8, 8));
    ObjectAt({}).Add<Camera>().order = -1;
    // The three cameras added last drop out by backdrop, target and order; of the two equals left,
    // the later one wins.
    EXPECT_EQ(Camera::Main(), &second);
    second.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), &first);
}

class Watcher : public Component, public VisibilityListener {
public:
    std::string heard;

private:
    void OnBecameVisible() override { heard += '+'; }
    void OnBecameInvisible() override { heard += '-'; }
};

TEST_F(CameraTest, ListenersHearOnceWhenTheyEnterAndLeaveEveryView) {
    Camera& camera = ObjectAt({}).Add<Camera>();
    SceneObject& prop = ObjectAt({0, 0, -10});
    AddMesh(prop, CubeMesh(), Share({}));
    const Watcher& watcher = prop.Add<Watcher>();
    RunFrames(2);
    EXPECT_EQ(watcher.heard, "");

    prop.SetPosition({0, 0, 10});
    RunFrames(2);
    Camera& other = ObjectAt({}).Add<Camera>();
    // The second camera still sees the prop when the first loses it, so no '-' may follow yet.
    camera.farClip = 5;
    RunFrames(2);
    EXPECT_EQ(watcher.heard, "+");

    other.cullingMask = LayerMask::none;
    RunFrames(2);
    EXPECT_EQ(watcher.heard, "+-");
}

}  // namespace
}  // namespace driftline
