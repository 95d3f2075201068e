/*
 * Plays small scenes with a real player among pick-ups, a capture zone, a compass, labels and a
 * frame-rate read-out. Objects a test needs from the outset are placed in the callback given to
 * Start, before anything wakes; the others join the running scene afterwards. Keys and mouse moves
 * are then fed in, simulated time passes, and the outcome is read from components or from objects
 * found by name. Start and StartWith begin a new run, so a loop over cases can call them again,
 * and references from the previous round must not be kept.
 */
#include "content/screens/shooter_compass.h"
#include "content/weapons/pick_ups.h"
#include "shooter/extra/compass.h"
#include "shooter/extra/point_capture.h"
#include "shooter/extra/power_ups.h"
#include "shooter/extra/read_outs.h"
#include "shooter/pick_up/interact_manager.h"
#include "shooter/pick_up/weapon_pickeable.h"
#include "shooter_test.h"

namespace driftline::fennic {
namespace {

using Level = ShooterTest;

/// As the mouse would turn it.
void LookAlong(PlayerMovement& movement, Vec3 direction) {
    // xRotation counts downward, hence the minus sign: a direction of (0, -1, 1) gives atan2(1,
    // 1), or +45 degrees. The level length is never negative, so the result stays within -90..90.
    movement.xRotation = std::atan2(-direction.y, direction.WithY(0.0f).Length()) * radiansToDegrees;
    // Yaw is measured from +z towards +x: a direction of (1, 0, 0) gives 90 degrees.
    movement.playerCam->SetLocalRotation(Quat::Yaw(std::atan2(direction.x, direction.z) * radiansToDegrees));
}

// The two short holds add up to 1.4 s, more than the 1.0 that is required, so the slot stays empty
// only if letting go discards the progress. The third hold passes 1.0 by itself.
TEST_F(Level, TakingAWeaponNeedsAnUnbrokenHold) {
    Start([&] {
        player->Get<InteractManager>()->progressRequiredToInteract = 1.0f;
        AddBox({0.0f, 0.6f, 2.0f}, {1.0f, 1.2f, 1.0f}, surface::wood);
        PlaceWeapon(LoadWeapon("rifle"), {0.0f, 1.2f, 2.0f});
    });
    HoldFor(Key::E, 0.7f);
    HoldFor(Key::E, 0.7f);
    EXPECT_FALSE(weapons->inventory[1]);
    HoldFor(Key::E, 1.1f);
    ASSERT_TRUE(weapons->inventory[1]);
    EXPECT_EQ(weapons->inventory[1]->totalBullets, 120);
}

TEST_F(Level, TurningFromAPickUpToARefusedBoxLeavesThePickUpBehind) {
    Start([&] {
        AddBox({0.0f, 0.6f, 2.0f}, {1.0f, 1.2f, 1.0f}, surface::wood);
        PlaceWeapon(LoadWeapon("rifle"), {0.0f, 1.2f, 2.0f});
        AddBox({2.0f, 0.6f, 0.0f}, {1.0f, 1.2f, 1.0f}, surface::wood);
        AmmoBox().Place({.worldPose = Pose{{2.0f, 1.6f, 0.0f}}});
    });
    // The rifle lies straight ahead after Start, so it is already the thing looked at. That
    // matters below: the turn has to undo this state, as the key would otherwise still take a
    // weapon that is out of view.
    const Ref<WeaponPickeable> rifle = FindComponent<WeaponPickeable>();
    EXPECT_TRUE(rifle->interactable);
    Feed(MouseMoveEvent{{}, {900.0f, 0.0f}});  // A quarter turn to the right, onto the box.
    RunSeconds(0.3f);
    EXPECT_TRUE(FindObject("ForbiddenPrompt")->IsActiveSelf());
    HoldFor(Key::E, 0.5f);
    EXPECT_FALSE(weapons->inventory[1]);
    EXPECT_FALSE(rifle->interactable);
}

TEST_F(Level, ARefusedBoxSaysWhyForTheHandItIsOffered) {
    // The refusal depends on what is in hand, so the box stays the same and only the hand changes.
    // The first case releases the weapon to get an empty hand; the pistol in the second slot does
    // not count.
    for (const auto& [name, armed, reason] : {
             std::tuple{"pistol", false, "No weapon in hand to load"},
             std::tuple{"pistol", true, "This weapon never runs out of ammunition"},
             std::tuple{"blade", true, "This weapon takes no ammunition"},
         }) {
        StartWith(name);
        if (!armed) {
            weapons->ReleaseCurrentWeapon();
        }
        // The crate reaches up to 1.2 (0.6 + 1.2 / 2). The ammunition is placed at 1.6, close to
        // the eye height of 1.65, so the level look of a new run meets it.
        AddBox({0.0f, 0.6f, 2.0f}, {1.0f, 1.2f, 1.0f}, surface::wood);
        AmmoBox().Place({.worldPose = Pose{{0.0f, 1.6f, 2.0f}}});
        RunSeconds(0.3f);
        EXPECT_TRUE(FindObject("ForbiddenPrompt")->IsActiveSelf()) << reason;
        EXPECT_EQ(TextOf(*FindObject("ForbiddenPrompt")), reason);
    }
}

TEST_F(Level, ADroppedWeaponComesToRestWellWithinReach) {
    // Backing away goes on after the keys are let go, longest at a low frame rate; a drop from the top of a
    // double jump flies furthest. The toss ignores the pitch of the look.
    const struct {
        const char* drop;
        double framesPerSecond;
        float pitch;  ///< Degrees, upward.
        std::vector<Key> held;
        int jumps;
        bool inViewLookingLevel;  ///< Not asked of a drop that the player runs past.
    } cases[] = {
        {"standing, looking up", 60.0, 40.0f, {}, 0, true},
        {"standing, looking down", 144.0, -40.0f, {}, 0, true},
        {"sprinting", 60.0, 20.0f, {Key::W, Key::LeftShift}, 0, false},
        {"backing away", 20.0, 0.0f, {Key::S}, 0, true},
        {"from the top of a double jump", 240.0, 0.0f, {}, 2, true},
    };
    constexpr float spare = 0.4f;  // Metres of the reach left over.
    for (const auto& c : cases) {
        // Set before Start, so that the time in which the player settles already runs at this
        // rate.
        framesPerSecond = c.framesPerSecond;
        Start();
        const Ref<InteractManager> interaction = player->Get<InteractManager>();
        // The table gives the pitch upward while xRotation counts downward: 40 becomes -40.
        movement->xRotation = -c.pitch;
        for (const Key key : c.held) {
            Hold(key);
        }
        // A moving player gets a full second to reach speed before the drop; a standing one needs
        // only a moment to take up the pitch.
        RunSeconds(c.held.empty() ? 0.1f : 1.0f);
        for (int jump = 0; jump < c.jumps; ++jump) {
            Tap(Key::Space);
            RunSeconds(0.1f);
            // A vertical speed that is no longer positive marks the top of the jump. The second
            // jump therefore starts at the top of the first, and the drop follows at the top of
            // the second.
            ASSERT_TRUE(RunUntil([&] { return movement->rb->velocity.y <= 0.0f; }, 2.0f));
        }
        // The weapon is dropped while the movement keys are still down, so the player's own motion
        // goes on after the toss and changes the distance between them.
        Tap(Key::G);
        for (const Key key : c.held) {
            Hold(key, false);
        }
        // Levelled before the view is checked, because the table asks whether the weapon can be
        // seen without looking down.
        movement->xRotation = 0.0f;
        RunSeconds(4.0f);

        const SceneObject& pickUp = FindComponent<WeaponPickeable>()->Object();
        const SceneObject& eyes = weapons->mainCamera->Object();
        if (c.inViewLookingLevel) {
            // In viewport terms, z above 0 means in front of the camera and y above 0 means above
            // the bottom edge.
            const Vec3 seenAt = weapons->mainCamera->WorldToViewport(pickUp.Position());
            EXPECT_TRUE(seenAt.z > 0.0f && seenAt.y > 0.0f) << c.drop;
        }
        LookAlong(*movement, pickUp.Position() - eyes.Position());
        // The new look needs a few frames to reach the camera and then the search for something to
        // interact with.
        RunFrames(3);
        EXPECT_EQ(interaction->lookingAt, &pickUp) << c.drop;
        // Cast with the interaction's own mask, so the distance is measured to the same surface
        // that the player's reach is held against.
        const auto seen = Physics::Raycast(eyes.Position(), eyes.Forward(), 10.0f, interaction->mask);
        ASSERT_TRUE(seen) << c.drop;
        EXPECT_LE(seen->distance, interaction->detectInteractionDistance - spare) << c.drop;
    }
}

TEST_F(Level, APowerUpCountsOnceAlsoWhenAFrameHoldsSeveralSteps) {
    // At this rate a frame lasts about 0.067 s. The player stands on the power-up from the start,
    // and a boost counted again for a further physics step would push the multiplier past 1.5.
    framesPerSecond = 15.0;
    Start([] { DamageBoost().Place(); });
    EXPECT_EQ(stats->damageMultiplier, 1.5f);
}

TEST_F(Level, AHealthpackComesBackAfterItsTime) {
    Start([] { HealthpackPad().Place(); });
    // The shield takes 50 and health the other 90, which leaves 10. The pad gives 40 at once,
    // making 50, and its timer is half way after 5 s. It returns at about 10 s, and the second 40
    // makes 90.
    stats->Damage(140.0f);
    RunSeconds(5.0f);
    EXPECT_EQ(stats->health, 50.0f);
    EXPECT_NEAR(FindComponent<PowerUp>()->Timer->FillAmount(), 0.5f, 0.02f);
    RunSeconds(5.2f);
    EXPECT_EQ(stats->health, 90.0f);
}

TEST_F(Level, ACaptureDrainsOnceThePlayerHasLeft) {
    Start();
    SceneObject& zone = SceneObject::Create("Zone");
    AddSphereCollider(zone, 2.0f).SetTrigger(true);
    auto& point = zone.Add<PointCapture>();
    point.captureSpeed = 25.0f;
    point.loseProgressIfNoCapturing = true;
    point.losingProgressCaptureSpeed = 10.0f;
    // Two seconds at 25 gain 50. The player then leaves the 2 m sphere, and three seconds at 10
    // take 30 away, which leaves 20.
    RunSeconds(2.0f);
    player->Move(Vec3::right * 10.0f);
    RunSeconds(3.0f);
    EXPECT_NEAR(point.progress, 20.0f, 2.0f);
    EXPECT_EQ(FindObject("PointCaptureUI(Clone)"), nullptr);
}

TEST_F(Level, TheCompassPlacesAMarkerByItsBearingAndForgetsADestroyedOne) {
    Start();
    SceneObject& marked = SceneObject::Create("Marked");
    MarkOnCompass(marked, Icon::Flag);
    // The player now faces +x. A marker to the right of the world is dead ahead, one at the back
    // is 90 degrees to the right, and one at the front 90 degrees to the left. The strip spans a
    // full circle, so 90 / 360 gives a quarter of its width.
    Feed(MouseMoveEvent{{}, {900.0f, 0.0f}});
    const float width = Compass::Instance->compass->Rectangle().Size().x;
    for (const auto& [place, share] :
         {std::pair{Vec3::right, 0.0f}, {Vec3::back, 0.25f}, {Vec3::forward, -0.25f}}) {
        marked.SetPosition(place * 50.0f);
        RunFrames(2);
        EXPECT_NEAR(marked.Get<CompassElement>()->image->Rectangle().AnchoredPosition().x, share * width,
                    0.5f);
    }
    marked.Destroy();
    RunFrames(2);
    EXPECT_EQ(FindObject("CompassMarker(Clone)"), nullptr);
}

TEST_F(Level, ADistanceIsShownInItsUnit) {
    using enum CheckPoint::MeasureType;
    Start();
    SceneObject& object = SceneObject::Create("Point", {player->Position() + Vec3::forward * 1234.5f});
    auto& point = object.Add<CheckPoint>();
    point.text = object.Add<Label>();
    point.decimals = 1;
    // 1234.5 m is 1.2345 km and about 0.77 miles. The expected feet rest on a factor of 3.28:
    // 1234.5 * 3.28 = 4049.16; a finer factor such as 3.28084 would give 4050.2 and break this
    // text.
    for (const auto& [unit, text] :
         {std::pair{kilometres, "1.2km"}, {feet, "4049.2feet"}, {miles, "0.8miles"}}) {
        point.measureType = unit;
        RunFrames(2);
        EXPECT_EQ(point.text->text, text);
    }
}

TEST_F(Level, TheLowestFrameRateStartsAtTheFirstMeasurement) {
    Start();
    Tap(Key::Q);
    // The first rate must replace whatever the minimum starts from: a start at 0 would never be
    // undercut. After that only a lower rate changes the text, so 144 leaves 30 standing.
    for (const auto& [rate, text] :
         {std::pair{60.0, "MIN FPS: 60"}, {30.0, "MIN FPS: 30"}, {144.0, "MIN FPS: 30"}}) {
        framesPerSecond = rate;
        RunSeconds(0.6f);
        EXPECT_EQ(TextOf(*FindObject("MinFps")), text);
    }
}

}  // namespace

}  // namespace driftline::fennic
