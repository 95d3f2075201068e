/*
 * Records drives and replays them, comparing the car with the recorded clip. Tests work through
 * the same keys as a player, R to start and stop a recording and P for a replay, and look at the
 * recorder on the car for its mode and current clip.
 */
#include "vehicle_control/drivers/recorder.h"

#include "support/car_test.h"
#include "vehicle/effects/lights.h"
#include "vehicle/other_addons.h"

namespace driftline {
namespace {

using Mode = VKTA_Recorder::Mode;

class Recorder : public CarTest {
protected:
    Recorder() { Start({.preset = presets::drift}); }

    VKTA_Recorder& Tape() const { return *car->OtherAddonsManager()->Recorder(); }

    void RecordADash() {
        Tap(Key::R);
        HoldFor(Key::W, 2);
        Tap(Key::R);
    }
};

TEST_F(Recorder, TwentySecondsReplayToWithinAFewMetres) {
    Tap(Key::R);
    HoldFor(Key::S, 2);
    Hold(Key::W);
    // Two seconds of reversing and four rounds of 3 + 1.5 seconds make 20 seconds, which at 50
    // samples a second gives the 1000 inputs expected below.
    for (const Key steer : {Key::A, Key::D, Key::D, Key::A}) {
        RunSeconds(3);
        HoldFor(steer, 1.5f);
    }
    Tap(Key::R);
    Release(Key::W);
    const RecordedClip& clip = VKTA_Records::Instance().records.at(0);
    EXPECT_EQ(clip.recordName, "0_Target(Clone)");
    EXPECT_NEAR(Count(clip.inputs), 1000, 5);
    const Vec3 end = clip.transforms.back().position;
    ASSERT_GT(end.Length(), 50.0f);

    Tap(Key::P);
    EXPECT_LT(Position().Length(), 1.0f);
    // The handbrake key is held during the replay and must not disturb it.
    Hold(Key::Space);
    ASSERT_TRUE(RunUntil([&] { return Tape().mode == Mode::Neutral; }, 21));
    EXPECT_LT(Distance(Position(), end), 3.0f);
}

TEST_F(Recorder, StoppingAReplayGivesTheCarBackAndRestartingBeginsAgain) {
    Tap(Key::P);
    EXPECT_EQ(Tape().mode, Mode::Neutral);
    car->Lights()->indicatorsAll = true;
    RunFrames(2);
    RecordADash();
    // Switched off again after recording, so that only the replay can turn the indicators back on.
    car->Lights()->indicatorsAll = false;

    Tape().Play();
    RunSeconds(1.5f);
    EXPECT_TRUE(car->Lights()->indicatorsAll);
    // The first call stops the running replay and the second starts it afresh. One second later
    // the car should be at sample 50, not where 2.5 seconds would have taken it.
    Tape().Play();
    Tape().Play();
    RunSeconds(1);
    EXPECT_EQ(Tape().mode, Mode::Play);
    EXPECT_TRUE(IsNear(Position(), Tape().recorded->transforms[50].position, 0.3f));

    Tap(Key::P);
    HoldFor(Key::D, 0.5f);
    EXPECT_GT(car->steerInput_P, 0.3f);
}

TEST_F(Recorder, ARecordingThatInterruptsAReplayIsKept) {
    RecordADash();
    Tap(Key::P);
    RecordADash();
    EXPECT_EQ(Tape().recorded->recordName, "1_Target(Clone)");
    EXPECT_NEAR(Count(Tape().recorded->rigids), 102, 3);
    // Half throttle or none here would mean that the interrupted replay, not the held key, was
    // recorded.
    EXPECT_GT(Tape().recorded->inputs[50].throttleInput, 0.9f);
}

}  // namespace
}  // namespace driftline
