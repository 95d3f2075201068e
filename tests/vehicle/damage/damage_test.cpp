/*
 * Drives a car into walls, strikes it with made-up collisions and repairs it, checking dents,
 * lamps, loose panels, wheels and tyres. Strike hands one contact straight to the damage
 * component, which makes the impulse exact; Crash lets physics produce the blow. Both leave their
 * mark on the meshes, which DeepestDent compares with the undamaged vertices kept by the damage
 * component. A repair runs over several frames, so the tests give it time before they look.
 */
#include "vehicle/damage/damage.h"

#include "engine/audio/audio_source.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/find.h"
#include "support/car_test.h"
#include "vehicle/damage/detachable_part.h"
#include "vehicle/effects/light.h"
#include "vehicle/facade.h"
#include "vehicle/props/world_props.h"

namespace driftline {
namespace {

class CarDamage : public CarTest {
protected:
    // Looked up on every call, so it follows car when Start or SpawnCar puts another one in its
    // place.
    VKTA_Damage& Damage() const { return *car->Damage(); }

    /// A blow of so many units of 7500 N·s, at a point in the car's own space.
    void Strike(Vec3 localPoint, float impulse) const {
        // The collision only points at this local contact, so it is valid just for the duration of
        // the call. The point is given in the car's space, but the impulse points along the
        // world's -z.
        const ContactPoint contact{car->Object().PointToWorld(localPoint), Vec3::back};
        Damage().OnCollision(
            {.collider = ground, .contacts = {&contact, 1}, .impulse = Vec3::back * (impulse * 7500.0f)});
    }

    /// Into a real wall that only the right front corner meets.
    void Crash(float kmh) {
        // The car goes back to the start, upright and straight, so that an earlier crash does not
        // change how this one hits.
        car->Object().SetWorldPose({Position().WithX(0.0f).WithZ(0.0f)});
        // The wall is 10 wide around x = 5.4, so its edge is at x = 0.4 and the car's left side
        // passes it. Its face is at z = 4.
        SceneObject& wall = SceneObject::Create("Wall", {{5.4f, 0, 6}});
        AddBoxCollider(wall, {10, 6, 4});
        car->Rigid().velocity = Vec3::forward * (kmh / kmhPerMetrePerSecond);
        car->Rigid().angularVelocity = {};
        RunSeconds(2);
        // Without this the wall would still stand in the way of the next crash; the frame lets the
        // removal take effect.
        wall.Destroy();
        RunFrames(1);
    }

    /// Among the vertices whose undamaged place passes the test, in the car's own space.
    float DeepestDent(const std::function<bool(Vec3)>& where = [](Vec3) { return true; }) const {
        float deepest = 0.0f;
        for (int i = 0; i < Count(Damage().meshFilters); ++i) {
            const MeshRenderer& filter = *Damage().meshFilters[i];
            const std::vector<Vec3>& undamaged = Damage().originalMeshData[i].meshVerts;
            for (int v = 0; v < Count(undamaged); ++v) {
                // Parts that have come off are skipped. The region is tested with the undamaged
                // place, so a vertex pushed across the boundary still counts where it belongs.
                // Vertices are matched by index, so damage must keep their number and order.
                if (filter.Object().IsWithin(car->Object()) &&
                    where(car->Object().PointToLocal(filter.Object().PointToWorld(undamaged[v])))) {
                    deepest = std::max(deepest, Distance(filter.mesh->vertices[v], undamaged[v]));
                }
            }
        }
        return deepest;
    }

    VKTA_DetachablePart& Part(VKTA_DetachablePart::DetachablePartType type) const {
        // The part must exist on the car, because the search result is used at once. With several
        // of one type, the first is returned.
        return **std::ranges::find(Damage().parts, type, &VKTA_DetachablePart::partType);
    }

    int BrokenLamps() const { return std::ranges::count(Damage().lights, true, &VKTA_Light::broken); }

    // A point on the right side of the front, in the car's own space.
    static constexpr Vec3 nose{0.6f, -0.1f, 2.1f};
};

TEST_F(CarDamage, TheDentFollowsTheImpulseBetweenItsThresholdAndItsCaps) {
    struct Case {
        float impulse, maximumDamage, dent;
    };
    // With the multiplier at 1 the dent is a tenth of the impulse: 3 gives 0.3. Below 0.5 nothing
    // happens. At 8 the result of 0.8 is held to maximumDamage, 0.5. A maximum of 0 lifts that
    // cap, but the dent still ends at 1 even for an impulse of 40.
    const Case cases[] = {
        {0.49f, 0.5f, 0}, {0.5f, 0.5f, 0.05f}, {3, 0.5f, 0.3f}, {8, 0.5f, 0.5f}, {40, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.impulse);
        Start();
        Damage().deformationMode = VKTA_Damage::DeformationMode::Fast;
        Damage().deformationMultiplier = 1.0f;
        Damage().maximumDamage = c.maximumDamage;
        Damage().partDamage = false;
        const MeshRenderer& paint = *Damage().meshFilters.front();
        // The blow lands exactly on a vertex, so the deepest dent is the full one and not one
        // weakened by distance.
        const Vec3 vertex =
            VKTA_Damage::NearestVertex(paint.Object(), paint, car->Object().PointToWorld(nose));
        Strike(car->Object().PointToLocal(vertex), c.impulse);
        RunFrames(1);
        EXPECT_NEAR(DeepestDent(), c.dent, 0.003f);
        EXPECT_TRUE(c.maximumDamage > 0.0f || FrontRight().IsAttached());
    }
}

TEST_F(CarDamage, ACrashDentsOnlyThatCornerOfThatCar) {
    Start();
    // A copy by value, taken before the crash, so later changes to the mesh cannot reach it.
    const Mesh modelled = *Damage().meshFilters.front()->mesh;
    Crash(70);
    EXPECT_GT(DeepestDent([](Vec3 v) { return v.x > 0.3f && v.z > 1.5f; }), 0.05f);
    EXPECT_EQ(DeepestDent([](Vec3 v) { return v.z < 0.0f; }), 0.0f);
    EXPECT_GT(BrokenLamps(), 0);
    // A revision of 0 shows that the wheel's mesh was never altered.
    EXPECT_EQ(FrontRight().wheelModel->GetInChildren<MeshRenderer>()->mesh->revision, 0U);

    // A second car from the same model must come out undamaged, which shows that dents go into
    // each car's own mesh and not into the shared one.
    car = SpawnCar("Target", {{50, 0, 0}});
    RunFrames(1);
    EXPECT_TRUE(Damage().meshFilters.front()->mesh->vertices == modelled.vertices);
}

TEST_F(CarDamage, HardCrashesShedAPanelAndAWheelAndARepairBringsAllBack) {
    Start();
    VKTA_DetachablePart& bumper = Part(VKTA_DetachablePart::DetachablePartType::Bumper_F);
    const Pose bumperPose = bumper.Object().LocalPose();
    const Vec3 wheelPlace = FrontRight().Object().LocalPosition();
    const Mesh modelled = *Damage().meshFilters.front()->mesh;

    // The first crash only works the bumper loose: it hangs at a different angle but is still on
    // the car. The second, harder one takes off both the bumper and the wheel.
    Crash(110);
    EXPECT_FALSE(bumper.broken);
    EXPECT_GT(Angle(bumper.Object().LocalRotation(), bumperPose.rotation), 3.0f);
    EXPECT_TRUE(FrontRight().IsAttached());
    Crash(130);
    EXPECT_TRUE(bumper.broken);
    EXPECT_EQ(bumper.Object().Parent(), nullptr);
    EXPECT_FALSE(FrontRight().IsAttached());
    // The torn-off wheel lives on as an object of this name, which should have dropped to the
    // ground.
    EXPECT_LT(FindObject("Mesh Collider")->Position().y, 0.5f);

    VKTA::Repair();
    // A shed panel is hidden after this delay. Waiting longer shows that the repair also cancels
    // the hiding, as the bumper must still be active.
    RunSeconds(bumper.deactiveAfterSeconds + 1.0f);
    EXPECT_TRUE(Damage().repaired && !Damage().repairNow);
    EXPECT_TRUE(Damage().meshFilters.front()->mesh->vertices == modelled.vertices);
    EXPECT_TRUE(Damage().meshFilters.front()->mesh->normals == modelled.normals);
    EXPECT_EQ(BrokenLamps(), 0);
    EXPECT_TRUE(FrontRight().IsAttached());
    EXPECT_TRUE(IsNear(FrontRight().Object().LocalPosition(), wheelPlace, 0.002f));
    EXPECT_TRUE(bumper.Object().IsActive());
    EXPECT_TRUE(IsNear(bumper.Object().LocalPosition(), bumperPose.position));
    EXPECT_TRUE(IsNear(bumper.Object().LocalRotation(), bumperPose.rotation, 0.1f));
}

TEST_F(CarDamage, AHiddenPanelReturnsToItsPlaceOnAMovingCar) {
    Start();
    VKTA_DetachablePart& hood = Part(VKTA_DetachablePart::DetachablePartType::Hood);
    const Vec3 place = hood.Object().LocalPosition();
    // The blow may loosen the hood but not shed it, so the wind can be seen lifting it while it is
    // still attached.
    hood.isDetachable = false;
    hood.OnCollision(100);
    AccelerateTo(90);
    EXPECT_FALSE(hood.broken);
    // Euler angles may be reported as 340 instead of -20, so the difference from 0 is taken to get
    // a signed angle.
    EXPECT_LT(DeltaAngle(0, hood.Object().LocalEulerAngles().x), -15.0f) << "the wind lifts it";

    hood.isDetachable = true;
    Strike(nose, 2);
    // Long enough for the shed hood to be hidden, so the repair has to bring back an inactive
    // object and fit it to a car that has moved on.
    RunSeconds(5.5f);
    EXPECT_FALSE(hood.Object().IsActive());
    VKTA::Repair();
    RunSeconds(2);
    EXPECT_TRUE(hood.Object().IsActive());
    EXPECT_TRUE(IsNear(hood.Object().LocalPosition(), place, 0.005f));
}

TEST_F(CarDamage, AWheelTornOffInASlideFallsSilent) {
    Start();
    // Pure sideways speed makes the tyres skid, so the wheel is taken off while its sound is
    // playing. Neither the sound nor the slip value may be left behind.
    car->Rigid().velocity = {15, 0, 0};
    RunSeconds(0.3f);
    ASSERT_TRUE(FrontLeft().skidAudioSource->IsPlaying());
    Damage().DetachWheel(FrontLeft());
    RunSteps(1);
    EXPECT_FALSE(FrontLeft().skidAudioSource->IsPlaying());
    EXPECT_EQ(FrontLeft().wheelSlipAmountSideways, 0.0f);
}

TEST_F(CarDamage, ACrashCallsARepairOff) {
    Start();
    Strike(nose, 4);
    RunSeconds(1.1f);
    VKTA::Repair();
    RunFrames(5);
    // The second blow hits the tail while the repair is under way. The dent is then looked for at
    // the front, where only the first blow can have made it, so finding it shows that the repair
    // stopped.
    Strike({0, 0, -2.1f}, 1);
    RunSeconds(2);
    EXPECT_GT(DeepestDent([](Vec3 v) { return v.z > 1.0f; }), 0.05f);
    EXPECT_FALSE(Damage().repaired);
}

TEST_F(CarDamage, SpikesFlattenTheTyresThatCrossThemUntilTheStation) {
    Start();
    // The strip covers x from 0.2 to 4.2, so only the right wheels cross it.
    SceneObject& strip = SceneObject::Create("Strip", {{2.2f, 0, 20}});
    AddBoxCollider(strip, {4, 2, 1.4f});
    strip.Add<VKTA_SpikeStrip>();
    SceneObject& station = SceneObject::Create("Station", {{0, 0, 60}});
    AddBoxCollider(station, {40, 4, 4}).SetTrigger(true);
    station.Add<VKTA_RepairStation>();

    Hold(Key::W);
    ASSERT_TRUE(RunUntil([&] { return Position().z > 30; }, 10));
    EXPECT_TRUE(FrontRight().deflated && RearRight().deflated);
    EXPECT_FALSE(FrontLeft().deflated || RearLeft().deflated);
    ASSERT_TRUE(RunUntil([&] { return Position().z > 65; }, 10));
    // Nothing calls Repair here; driving through the station's trigger is enough.
    EXPECT_FALSE(FrontRight().deflated || RearRight().deflated);
}

TEST_F(CarDamage, SaysWhatItCannotWorkWith) {
    // These parts are added while the car is being set up, so they are there when the damage
    // component looks for meshes and parts.
    Start({.configure = [](SceneObject& root) {
        AddMesh(root.AddChild("Badge"), std::make_shared<Mesh>(Mesh{.isReadable = false}), nullptr);
        root.AddChild("Mirror").Add<VKTA_DetachablePart>();
    }});
    EXPECT_EQ(log.Take("Mesh of the Badge isReadable is false"), 1);
    EXPECT_EQ(log.Take("Configurable Joint not found for Mirror!"), 1);
    // No expectation follows: the blow and the repair just have to run through with the unusable
    // parts on the car.
    Strike({}, 10);
    VKTA::Repair();
    RunFrames(2);
}

}  // namespace
}  // namespace driftline
