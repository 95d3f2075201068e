/*
 * Checks how objects nest, move and are found. The tests build small trees in an empty world, then
 * compare world and local poses, or ask the find functions and GetInChildren for objects by name,
 * tag and component type while parts of the tree are switched off, renamed or destroyed.
 */
#include <gmock/gmock.h>

#include "engine/scene/find.h"
#include "support/world_test.h"

namespace driftline {
namespace {

using Tree = WorldTest;
using testing::ElementsAre;

// Has no link to Component, so a search for it must get from the component to another of its base
// classes.
struct Breakable {
    virtual ~Breakable() = default;
    int strength = 7;
};

struct Lamp : Component {};
struct GlassLamp : Lamp, Breakable {};

TEST_F(Tree, PlacesChildrenInTheirParentsFrame) {
    SceneObject& parent = SceneObject::Create("Parent", {{10, 0, 0}, Quat::Yaw(90)});
    parent.SetLocalScale({2, 2, 2});
    SceneObject& grandchild = parent.AddChild("Child", {0, 0, 1}).AddChild("Grandchild", {0, 1, 0});
    // Seen from the parent the grandchild is at (0, 1, 1); scaled by 2 that is (0, 2, 2), the yaw
    // of 90 degrees turns +z to +x, giving (2, 2, 0), and the parent adds 10 to x.
    EXPECT_TRUE(IsNear(grandchild.Position(), {12, 2, 0}));

    parent.Move({0, 0, 5});
    EXPECT_TRUE(IsNear(grandchild.Position(), {12, 2, 5}));
    grandchild.SetWorldPose({{10, 0, 1}, Quat::identity});
    EXPECT_TRUE(IsNear(grandchild.LocalPosition(), {2, 0, -1}));

    // Leaving the parent keeps the place in the world, so the inherited scale of 2 becomes the
    // object's own.
    grandchild.SetParent(nullptr);
    EXPECT_TRUE(IsNear(grandchild.Position(), {10, 0, 1}));
    EXPECT_TRUE(IsNear(grandchild.Rotation(), Quat::identity));
    EXPECT_TRUE(IsNear(grandchild.LocalScale(), {2, 2, 2}));
}

TEST_F(Tree, RefusesToBecomeALoop) {
    SceneObject& parent = SceneObject::Create("Parent");
    parent.SetParent(&parent.AddChild("Child"));
    EXPECT_EQ(parent.Parent(), nullptr);
    EXPECT_EQ(log.Take("below itself"), 1);
}

TEST_F(Tree, FindsActiveObjectsOnly) {
    SceneObject& hidden = SceneObject::Create("Garage");
    SceneObject& car = SceneObject::Create("Car");
    car.SetTag("Player");
    car.SetName("Coupe");
    Lamp& lamp = car.Add<Lamp>();
    EXPECT_EQ(FindObject("Car"), nullptr);
    EXPECT_EQ(FindObject("Coupe"), &car);

    hidden.SetActive(false);
    car.SetParent(&hidden);
    // The car itself is still switched on; its parent hides it.
    EXPECT_FALSE(FindObject("Coupe") || FindWithTag("Player") || FindComponent<Lamp>());

    hidden.SetActive(true);
    lamp.SetEnabled(false);
    EXPECT_THAT(FindAllWithTag("Player"), ElementsAre(&car));
    // Unlike an inactive object, a disabled component is still found.
    EXPECT_EQ(FindComponent<Lamp>(), &lamp);
}

TEST_F(Tree, FindsComponentsByBaseClassAndInterface) {
    SceneObject& car = SceneObject::Create("Car");
    auto& glass = car.AddChild("Front").Add<GlassLamp>();
    auto& plain = car.AddChild("Rear").Add<Lamp>();
    EXPECT_THAT(FindComponents<Lamp>(), ElementsAre(&glass, &plain));
    const Ref<Breakable> breakable = FindComponent<Breakable>();
    // Reads 7 only if the reference points at the Breakable part of the lamp.
    EXPECT_EQ(breakable->strength, 7);

    glass.Object().SetActive(false);
    EXPECT_EQ(car.GetInChildren<Lamp>(), &plain);
    EXPECT_THAT(car.GetAllInChildren<Lamp>(Inactive::Include), ElementsAre(&glass, &plain));

    glass.Destroy();
    RunFrames();
    EXPECT_FALSE(breakable);
}

}  // namespace
}  // namespace driftline
