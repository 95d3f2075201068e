/*
 * Feeds skid sections in by hand and checks the mesh that is drawn from them: its shape, the rules
 * that skip, break or end a strip, the reuse of old sections, and the split by ground. Each call
 * returns the index that the next one has to pass in to continue the strip, so the tests thread
 * `last` through their calls.
 */
#include "vehicle/effects/skidmarks.h"

#include "support/car_test.h"
#include "vehicle/effects/skidmarks_manager.h"
#include "vehicle/facade.h"

namespace driftline {
namespace {

class Skidmarks : public CarTest {
protected:
    void SetUp() override {
        marks = SceneObject::Create("Marks").Add<VKTA_Skidmarks>([](auto& added) { added.maxMarks = 8; });
    }

    /// Goes on with one strip along +z, and gives the quads that are drawn afterwards.
    int Lay(float z, float intensity = 0.5f) {
        last = marks->AddSkidMark({5, 0, z}, Vec3::up, intensity, 0.4f, last);
        RunFrames();
        return marks->mesh->TriangleCount() / 2;
    }

    Ref<VKTA_Skidmarks> marks;
    int last = VKTA_Skidmarks::noMark;
};

TEST_F(Skidmarks, AStripLiesFaceUpJustAboveTheGroundAndFadesWithItsIntensity) {
    Lay(0.0f);
    Lay(0.5f);
    ASSERT_EQ(Lay(1.0f, 3.0f), 2);
    const Mesh& mesh = *marks->mesh;
    // A quad has four vertices, so number 4 opens the second quad. A width of 0.4 around x = 5
    // puts the edges at 4.8 and 5.2.
    EXPECT_TRUE(IsNear(mesh.vertices[4], {4.8f, 0.02f, 0.5f}));
    EXPECT_TRUE(IsNear(mesh.vertices[7], {5.2f, 0.02f, 1.0f}));
    EXPECT_EQ(mesh.colors[4].a, 0.5f);
    // The intensity of 3 given for the last section is cut to 1.
    EXPECT_EQ(mesh.colors[7].a, 1.0f);
    const auto corner = [&](int i) { return mesh.vertices[mesh.indices[i]]; };
    // Indices 6 to 8 are the first triangle of the second quad; an upward cross product shows that
    // its winding makes it face up.
    EXPECT_GT(Cross(corner(7) - corner(6), corner(8) - corner(6)).y, 0.0f);
    EXPECT_TRUE(IsNear(mesh.bounds.center, {5, 0.02f, 0.75f}));
}

TEST_F(Skidmarks, CloseSectionsAreSkippedJumpsLeaveAGapAndBadRequestsEndTheStrip) {
    Lay(0.0f);
    Lay(0.5f);
    // Only 0.2 from section 1, so no section is added and the index stays at 1.
    EXPECT_EQ(Lay(0.7f), 1);
    EXPECT_EQ(last, 1);
    // The jump from 0.5 to 9 starts a new strip without a quad across the gap; the next section
    // then joins on to it.
    EXPECT_EQ(Lay(9.0f), 1);
    EXPECT_EQ(Lay(9.5f), 2);
    EXPECT_EQ(Lay(10.0f, -0.1f), 2);
    EXPECT_EQ(last, VKTA_Skidmarks::noMark);
}

TEST_F(Skidmarks, TheRingOverwritesItsOldestSections) {
    for (int i = 0; i < 30; ++i) {
        // Eight sections have at most seven gaps to fill with quads.
        EXPECT_LE(Lay(0.5f * i), 7);
    }
    EXPECT_NEAR(marks->mesh->bounds.High().z, 14.5f, 0.01f);
    EXPECT_NEAR(marks->mesh->bounds.Low().z, 11.5f, 0.01f);
}

TEST_F(Skidmarks, AChangeOfGroundBreaksTheStripAndEachGroundIsCleanedByItself) {
    StartWithoutCar();
    auto& manager = VKTA_SkidmarksManager::Instance();
    EXPECT_EQ(manager.skidmarks[1]->Object().Name(), "Skid Marks(Clone)_Grass");
    for (const int groundIndex : {0, 0, 0, 1, 1, 1}) {
        const int before = last;
        // The first ground gives the indices 0, 1 and 2. The first call on the other ground
        // carries the foreign index 2 and gets noMark, so the call after it begins a new strip
        // there.
        last = manager.AddSkidMark({5, 0, 0.5f * (last + 2)}, Vec3::up, 1, 0.3f, last, groundIndex);
        EXPECT_EQ(last, before == 2 ? VKTA_Skidmarks::noMark : before + 1);
    }

    VKTA::CleanSkidmarks(0);
    // An index that matches no ground must leave the others alone: ground 1 still has its marks
    // below.
    VKTA::CleanSkidmarks(99);
    RunFrames();
    EXPECT_EQ(manager.skidmarks[0]->mesh->TriangleCount(), 0);
    EXPECT_GT(manager.skidmarks[1]->mesh->TriangleCount(), 0);
    VKTA::CleanSkidmarks();
    RunFrames();
    EXPECT_EQ(manager.skidmarks[1]->mesh->TriangleCount(), 0);
}

}  // namespace
}  // namespace driftline
