/*
 * Asks the physics world what rays, swept spheres and overlap volumes meet, and compares the
 * answers with distances taken from the scene. Most of the queries are made without running a step
 * first, so they must see colliders as they stand at that moment, including ones just moved or
 * switched off. The cases sit close to the edges of shapes on purpose: a hit and a miss often
 * differ by centimetres.
 */
#include "engine/physics/physics_test.h"

namespace driftline {
namespace {

using Queries = WorldTest;

TEST_F(Queries, CastsFindEveryShapeFromOutsideAndNoneFromInside) {
    const std::function<Collider&(SceneObject&)> shapes[] = {
        [](SceneObject& o) -> Collider& { return AddBoxCollider(o, Vec3::one); },
        [](SceneObject& o) -> Collider& { return AddSphereCollider(o, 0.5f); },
        [](SceneObject& o) -> Collider& { return AddCapsuleCollider(o, 0.5f, 3); },
        [](SceneObject& o) -> Collider& { return AddConvexCollider(o, CubeMesh()); },
        [](SceneObject& o) -> Collider& { return AddMeshCollider(o, CubeMesh()); }};
    for (int i = 0; i < Count(shapes); ++i) {
        SCOPED_TRACE(i);
        Restart();
        const Vec3 center{100, 5, -40};
        SceneObject& object = SceneObject::Create("Target", {center, Quat::Yaw(90)});
        // The negative factor mirrors the shape, which turns the winding of a mesh around, yet
        // normals must still point outwards. The size doubles, so every shape has its surface 1 m
        // from the centre on the side that is probed.
        object.SetLocalScale({-2, 2, 2});
        const Collider& collider = shapes[i](object);
        const Vec3 origin = center + Vec3::back * 10;

        for (const float radius : {0.0f, 0.5f}) {
            const auto hit = radius > 0 ? Physics::SphereCast(origin, radius, {0, 0, 3})
                                        : Physics::Raycast(origin, {0, 0, 3});
            ASSERT_TRUE(hit);
            EXPECT_EQ(hit->collider, &collider);
            // The surface is 9 m away and a sphere touches it one radius earlier, at 8.5. The
            // direction has length 3, so this also shows that distances are in metres and not in
            // multiples of the direction.
            EXPECT_NEAR(hit->distance, 9 - radius, 0.01f);
            EXPECT_TRUE(IsNear(hit->point, center + Vec3::back, 0.01f));
            EXPECT_TRUE(IsNear(hit->normal, Vec3::back, 0.01f));
        }
        EXPECT_FALSE(Physics::Raycast(origin, Vec3::forward, 8.9f));
        EXPECT_FALSE(Physics::Raycast(origin + Vec3::right * 1.2f, Vec3::forward));
        // Passing 1.2 m from the centre, a ray misses the 1 m half width, but a sphere of 0.3
        // reaches in to 0.9.
        EXPECT_TRUE(Physics::SphereCast(origin + Vec3::right * 1.2f, 0.3f, Vec3::forward));
        EXPECT_FALSE(Physics::Raycast(center, Vec3::forward));
        // This sphere already touches the shape where it starts, which counts as inside and gives
        // no hit.
        EXPECT_FALSE(Physics::SphereCast(center + Vec3::back * 1.2f, 0.3f, Vec3::forward));
    }
}

TEST_F(Queries, RaysFollowTheTerrainFromAnyAngle) {
    AddTerrain(0.25f);
    // The target (8, 2, 4) lies on the surface, because 8 * 0.25 = 2. The origins are high above
    // it, far outside the terrain, and barely 0.2 m over the slope.
    for (const Vec3 origin : {Vec3{8, 30, 4}, Vec3{-300, 9, 100}, Vec3{7.9f, 2.2f, 4}}) {
        const auto hit = Physics::Raycast(origin, Vec3{8, 2, 4} - origin);
        ASSERT_TRUE(hit);
        EXPECT_TRUE(IsNear(hit->point, {8, 2, 4}, 0.01f));
        EXPECT_TRUE(IsNear(hit->normal, Vec3{-0.25f, 1, 0}.Normalized()));
    }
    EXPECT_FALSE(Physics::Raycast({21, 30, 0}, Vec3::down));
}

TEST_F(Queries, TheNearestWantedColliderIsHitWhereItStandsNow) {
    AddBlock("Unseen", {0, 0, 2}, Vec3::one).Object().SetLayer(Layers::ignoreRaycast);
    AddBlock("Zone", {0, 0, 4}, Vec3::one).SetTrigger(true);
    SceneObject& car = AddFloatingCrate({0, 0, 8}, "Car").Object();
    AddBoxCollider(car.AddChild("Bumper", {0, 0, -2}), Vec3::one).Object().SetLayer(9);
    const auto nameOf = [](const std::optional<RayHit>& hit) { return hit ? hit->Object().Name() : ""; };
    const Vec3 end{0, 0, 20};

    // Along z the near faces are at 1.5 for Unseen, 3.5 for Zone, 5.5 for Bumper and 7.5 for Car.
    // Each query leaves out more of them, so the next one in line is reported.
    EXPECT_EQ(nameOf(Physics::Linecast({}, end, LayerMask::all)), "Unseen");
    EXPECT_EQ(nameOf(Physics::Linecast({}, end)), "Zone");
    EXPECT_EQ(nameOf(Physics::Linecast({}, end, LayerMask::castable, Triggers::Skip)), "Bumper");
    EXPECT_EQ(nameOf(Physics::Linecast({}, end, LayerMask::Of({0}), Triggers::Skip)), "Car");
    car.Move({0, 0, -5});
    // No step has run since the move, yet the bumper is now found at 0.5, in front of the zone.
    EXPECT_EQ(nameOf(Physics::Linecast({}, end)), "Bumper");
    car.SetActive(false);
    EXPECT_EQ(nameOf(Physics::Linecast({}, end)), "Zone");
    // A ray without length and one with an invalid origin find nothing.
    EXPECT_FALSE(Physics::Linecast(end, end));
    EXPECT_FALSE(Physics::Raycast({NAN, 0, 0}, Vec3::forward));
}

TEST_F(Queries, MayBeAskedInTheMiddleOfAChangeOfParent) {
    struct Asker : Component {
        // Runs while the lid is between its old and new parent. The lid's box must be found
        // exactly once then, neither lost nor counted twice.
        void OnParentChanged() override { found = Physics::OverlapSphere({0, 5, 0}, 1).size(); }
        std::size_t found = 0;
    };
    SceneObject& lid = AddFloatingCrate({}).Object().AddChild("Lid", {0, 5, 0});
    const Asker& asker = lid.Add<Asker>();
    lid.Add<BoxCollider>();
    RunSteps(1);
    lid.SetParent(nullptr);
    EXPECT_EQ(asker.found, 1U);
}

TEST_F(Queries, OverlapsGoByTheShapesAndNotByTheirBounds) {
    Collider* ground = &AddGround();
    Collider* beam = &AddBlock("Beam", {0, 5, 0}, {0.2f, 0.2f, 10}, Quat::Yaw(45));
    using Found = std::vector<Collider*>;
    // The beam runs from about (-3.5, -3.5) to (3.5, 3.5) in x and z. This sphere is inside its
    // bounding box but over 4 m from the beam itself, while the next one sits right on it.
    EXPECT_EQ(Physics::OverlapSphere({3, 5, -3}, 1), Found{});
    EXPECT_EQ(Physics::OverlapSphere({3, 5, 3}, 1), Found{beam});
    // The order of the results is part of the expectation: the ground, which was made first, comes
    // before the beam.
    EXPECT_EQ(Physics::OverlapSphere({0, 2, 0}, 40), (Found{ground, beam}));
    EXPECT_EQ(Physics::OverlapSphere({700, 0.51f, 0}, 0.5f), Found{});
    EXPECT_EQ(Physics::OverlapSphere({700, 0.49f, 0}, 0.5f), Found{ground});
    EXPECT_EQ(Physics::OverlapBox({2, 5, -2}, {0.1f, 1, 4}, Quat::Yaw(45)), Found{});
    // The sizes are half extents. The beam is 2.83 m from the box's centre, so a length of 4 m in
    // total would reach only 2 m and miss it.
    EXPECT_EQ(Physics::OverlapBox({2, 5, -2}, {0.1f, 1, 4}, Quat::Yaw(-45)), Found{beam});
    EXPECT_EQ(Physics::OverlapBox({}, {9, 9, 9}, {}, LayerMask::Of({5})), Found{});
}

}  // namespace
}  // namespace driftline
