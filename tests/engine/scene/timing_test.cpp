/*
 * Checks physics steps, routines and delayed calls against game time and real time. Waiter offers
 * routines that raise a shared counter at each stage, and the tests advance the world by steps,
 * frames or seconds and read how far the counter has come. Steps are counted from the journal of a
 * spy on an object named "a".
 */
#include "engine/scene/spy.h"

namespace driftline {
namespace {

class Waiter : public Component {
public:
    // Shared, so that a test can hold on to the count after the component is destroyed.
    std::shared_ptr<int> stage = std::make_shared<int>(0);

    void Advance() { ++*stage; }

    Routine AdvanceAfter(float seconds) {
        co_await Seconds{seconds};
        Advance();
    }

    Routine Sequence() {
        Advance();
        co_await NextPhysicsStep{};
        EXPECT_TRUE(Time::InPhysicsStep());
        Advance();
        co_await AdvanceAfter(1.0f);
        co_await Until{[this] { return *stage >= 10; }};
        Advance();
    }

    // The last Advance would show that the routine outlived its object.
    Routine VanishAndWait() {
        co_await NextFrame{};
        Object().SetActive(false);
        Object().Destroy();
        co_await NextFrame{};
        Advance();
    }

    Routine AdvanceInRealTime() {
        co_await UnscaledSeconds{0.5f};
        Advance();
    }
};

class Timing : public SpyTest {
protected:
    static Waiter& NewWaiter() { return SceneObject::Create("Waiter").Add<Waiter>(); }
    // Empties the whole journal, other entries included, so each count covers the time since the
    // last one.
    auto StepsTaken() { return std::ranges::count(std::exchange(journal, {}), "a.step"); }
};

TEST_F(Timing, TakesFiftyStepsASecondAtAnyFrameRateButNeverCatchesUpForEver) {
    AddSpy(SceneObject::Create("a"));
    for (const double rate : {30.0, 60.0, 144.0}) {
        framesPerSecond = rate;
        RunSeconds(2);
        EXPECT_EQ(StepsTaken(), 100) << rate;
    }
    // At fifty steps a second a frame of 60 seconds would be due 3000 steps; the world takes 5 and
    // drops the rest.
    world->RunFrame(60.0);
    EXPECT_EQ(StepsTaken(), 5);
}

TEST_F(Timing, APausedGameHasFramesButNoStepsAndNoGameTime) {
    AddSpy(SceneObject::Create("a"));
    Waiter& waiter = NewWaiter();
    Time::SetScale(0);
    waiter.StartRoutine(waiter.AdvanceAfter(0.1f));
    waiter.CallAfter(0.1f, &Waiter::Advance);
    waiter.StartRoutine(waiter.AdvanceInRealTime());
    RunSeconds(1);
    // Only the real-time wait of half a second ends; the other two count game time, which stands
    // still.
    EXPECT_EQ(*waiter.stage, 1);
    // Has to come before StepsTaken, which clears the journal.
    EXPECT_EQ(std::ranges::count(journal, "a.frame"), 60);
    EXPECT_EQ(StepsTaken(), 0);
}

TEST_F(Timing, ARoutineRunsFromWaitToWait) {
    Waiter& waiter = NewWaiter();
    const RoutineHandle routine = waiter.StartRoutine(waiter.Sequence());
    EXPECT_EQ(*waiter.stage, 1);
    // The first step brings the stage to 2 and starts the wait of one second, which is 50 steps
    // long, so it ends with step 51 and not within these 50.
    RunSteps(50);
    EXPECT_EQ(*waiter.stage, 2);
    RunSteps(1);
    EXPECT_EQ(*waiter.stage, 3);
    RunSteps(5);
    EXPECT_TRUE(routine.IsRunning());
    *waiter.stage = 10;
    RunFrames();
    EXPECT_EQ(*waiter.stage, 11);
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(Timing, ARoutineEndsWithItsObjectButNotWithADisabledComponent) {
    struct Case {
        const char* name;
        void (*interfere)(Waiter&, RoutineHandle);
        int stage;
    };
    const Case cases[] = {
        {"disabled", [](Waiter& w, RoutineHandle) { w.SetEnabled(false); }, 1},
        {"stopped", [](Waiter&, RoutineHandle routine) { routine.Stop(); }, 0},
        {"component destroyed", [](Waiter& w, RoutineHandle) { w.Destroy(); }, 0},
        {"object destroyed later", [](Waiter& w, RoutineHandle) { w.Object().DestroyAfter(0.2f); }, 0},
        {"destroyed by a routine", [](Waiter& w, RoutineHandle) { w.StartRoutine(w.VanishAndWait()); }, 0},
        {"switched off and on",
         [](Waiter& w, RoutineHandle) {
             w.Object().SetActive(false);
             w.Object().SetActive(true);
         },
         0},
    };
    for (const Case& c : cases) {
        Waiter& waiter = NewWaiter();
        // The waiter may be gone by the time the count is read, so the test keeps its own share.
        const std::shared_ptr<int> stage = waiter.stage;
        c.interfere(waiter, waiter.StartRoutine(waiter.AdvanceAfter(0.5f)));
        RunSeconds(1);
        EXPECT_EQ(*stage, c.stage) << c.name;
    }
}

TEST_F(Timing, DelayedCallsRepeatUntilTheyAreCancelledOrTheirOwnerGoes) {
    Waiter& waiter = NewWaiter();
    const std::shared_ptr<int> calls = waiter.stage;
    waiter.CallRepeatedly(0.5f, 1.0f, &Waiter::Advance);
    RunSeconds(3);
    // Calls fall at 0.5, 1.5 and 2.5 seconds.
    EXPECT_EQ(*calls, 3);
    EXPECT_TRUE(waiter.IsCallPending(&Waiter::Advance));

    waiter.CancelCalls(&Waiter::Advance);
    waiter.CallAfter(2.0f, [calls] { *calls = -1; });
    RunSeconds(1);
    // The call is due two seconds after it was made, but its owner goes after one, so -1 is never
    // written.
    waiter.Object().Destroy();
    RunSeconds(2);
    EXPECT_EQ(*calls, 3);
}

}  // namespace
}  // namespace driftline
