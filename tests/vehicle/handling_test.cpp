// How the shipped vehicles feel from the keyboard. These guard the tuning in assets/ as much as the code.

#include "support/car_test.h"

namespace driftline {
namespace {

class Handling : public CarTest {
protected:
    struct Slide {
        // Starts at infinity so that the first sample replaces it, whatever its size.
        float least = infinity;
        float most = 0.0f;
    };

    /// The range of the slide angle, without its sign.
    Slide Watch(float seconds) {
        Slide slide;
        // Samples before each frame, so the angle on entry counts and the one after the last frame
        // does not.
        for (const float end = Time::Now() + seconds; Time::Now() < end; RunFrames()) {
            slide.least = std::min(slide.least, std::abs(SlideAngle()));
            slide.most = std::max(slide.most, std::abs(SlideAngle()));
        }
        return slide;
    }

    // Turns in with the throttle released, pulls Space for 0.7 s to break the rear loose, then
    // gives the slide a second under power to settle. D and W are still down on return, and the
    // caller has to release them to end the slide.
    void FlickIntoRightHandSlide() {
        AccelerateTo(70);
        Release(Key::W);
        Hold(Key::D);
        HoldFor(Key::Space, 0.7f);
        Hold(Key::W);
        RunSeconds(1);
    }

    // Returns the distance along z alone, so the car must be heading along +z. S is let go once
    // the car is nearly at rest, because holding it longer would put the car into reverse.
    float BrakeToRest() {
        const float start = Position().z;
        Release(Key::W);
        Hold(Key::S);
        EXPECT_TRUE(RunUntil([&] { return car->physicalSpeed < 1.5f; }, 10));
        Release(Key::S);
        return Position().z - start;
    }
};

TEST_F(Handling, TheGripPresetsNeitherSpinNorRollAtFullLock) {
    for (const int preset : {presets::stable, presets::racing}) {
        for (const float kmh : {60.0f, 160.0f}) {
            SCOPED_TRACE(fmt::format("preset {} at {} km/h", preset, kmh));
            Start({.preset = preset});
            AccelerateTo(kmh);
            Hold(Key::D);
            EXPECT_LT(Watch(3).most, 8.0f);
            Release(Key::D);
            Hold(Key::A);
            // This watch begins while the car still turns right, so it covers the swing from one
            // full lock to the other.
            EXPECT_LT(Watch(2).most, 8.0f);
            EXPECT_GT(car->Object().Up().y, 0.99f);
        }
    }
}

TEST_F(Handling, AFlickStartsASlideThatHoldsWithTheKeysDownAndEndsWhenTheyAreLetGo) {
    Start({.preset = presets::drift});
    FlickIntoRightHandSlide();
    const Slide held = Watch(8);
    // The least angle shows that the slide never fades in the eight seconds, the greatest that it
    // never becomes a spin.
    EXPECT_GT(held.least, 15.0f);
    EXPECT_LT(held.most, 50.0f);
    EXPECT_GT(GroundSpeed(), 45.0f);

    Release(Key::D);
    RunSeconds(0.2f);
    // A slide to the right has a negative angle. Shortly after D is released the car still slides,
    // and the wheels have followed it to the same sign with no steering key down.
    EXPECT_LT(SlideAngle(), -10.0f);
    EXPECT_LT(car->steerAngle, -2.0f) << "the wheels do not point into the slide";
    RunSeconds(2);
    EXPECT_LT(Watch(1).most, 5.0f);
}

TEST_F(Handling, OppositeLockSwingsASlideOverWithoutASpin) {
    Start({.preset = presets::drift});
    FlickIntoRightHandSlide();
    Release(Key::D);
    Hold(Key::A);
    EXPECT_LT(Watch(4).most, 55.0f);
    // The slide began with a negative angle, so a positive one means that the car now slides the
    // other way.
    EXPECT_GT(SlideAngle(), 10.0f);
}

TEST_F(Handling, EveryVehicleStaysUprightInABendAndComesOutOfASlide) {
    for (const char* name : {"Target1", "Target2", "Van", "Tractor", "MotorBike (1)"}) {
        SCOPED_TRACE(name);
        Start({.car = name});
        // AccelerateTo returns the seconds that it took.
        EXPECT_LT(AccelerateTo(70), 9.0f);
        HoldFor(Key::D, 3);
        EXPECT_GT(car->Object().Up().y, 0.98f);

        Start({.car = name, .preset = presets::drift});
        FlickIntoRightHandSlide();
        const float widest = Watch(4).most;
        EXPECT_GT(widest, 12.0f);
        EXPECT_LT(widest, 50.0f);
        Release(Key::D);
        Release(Key::W);
        RunSeconds(2.5f);
        EXPECT_LT(Watch(0.5f).most, 5.0f);
    }
}

TEST_F(Handling, TheMotorbikeLeansIntoABendWithItsWheels) {
    Start({.car = "MotorBike (1)"});
    AccelerateTo(50);
    HoldFor(Key::D, 1.5f);
    const Vec3 bodyUp = car->Object().FindDescendant("Body")->Up();
    // An x of 0.4 in the car's frame is a lean of about 24 degrees to the right, into the bend.
    EXPECT_GT(car->Object().DirectionToLocal(bodyUp).x, 0.4f);
    // The wheel's axle stays at a right angle to the body's up direction only if both lean
    // equally.
    EXPECT_NEAR(Dot(RearLeft().wheelModel->Right(), bodyUp), 0.0f, 0.01f);
}

TEST_F(Handling, GrassAndSandGripLessThanAsphalt) {
    const auto stopOn = [this](Ground surface) {
        Start();
        AccelerateTo(80);
        // The surface changes only after the run-up, so every stop begins from the same speed and
        // differs in the braking alone.
        ground->material = SurfaceOf(surface);
        return BrakeToRest();
    };
    const float asphalt = stopOn(Ground::Asphalt);
    // If asphalt takes 20 m, grass has to take more than 23 m and sand more than 25 m.
    EXPECT_GT(stopOn(Ground::Grass), asphalt * 1.15f);
    EXPECT_GT(stopOn(Ground::Sand), asphalt * 1.25f);
}

TEST_F(Handling, IsAlikeAtAnyFrameRate) {
    struct Figures {
        float secondsTo100, stoppingDistance, slideAngle;
    };
    const auto driveAt = [this](double frameRate) {
        framesPerSecond = frameRate;
        Start();
        // Braced initializers run from left to right, so the car has reached 100 before the stop
        // is measured. The order of these two fields matters.
        Figures figures{.secondsTo100 = AccelerateTo(100), .stoppingDistance = BrakeToRest()};
        Start({.preset = presets::drift});
        FlickIntoRightHandSlide();
        figures.slideAngle = Watch(4).most;
        return figures;
    };
    const Figures usual = driveAt(60);
    for (const double frameRate : {30.0, 144.0}) {
        const Figures figures = driveAt(frameRate);
        EXPECT_NEAR(figures.secondsTo100, usual.secondsTo100, 0.35f) << frameRate;
        EXPECT_NEAR(figures.stoppingDistance, usual.stoppingDistance, 3.0f) << frameRate;
        EXPECT_NEAR(figures.slideAngle, usual.slideAngle, 5.0f) << frameRate;
    }
}

}  // namespace
}  // namespace driftline
