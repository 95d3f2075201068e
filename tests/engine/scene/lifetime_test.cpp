/*
 * Checks the order in which objects and components are created, enabled, called and destroyed, and
 * what outlasts a frame, a scene or a run. Several tests put spies on objects, advance the world
 * and compare the journal with an expected line. TakeJournal also empties the journal, so a call
 * whose result is dropped just clears away the entries of the set-up.
 */
#include "engine/core/per_run.h"
#include "engine/scene/assets.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/scene/spy.h"
#include "engine/scene/template.h"

namespace driftline {
namespace {

using Lifetime = SpyTest;

TEST_F(Lifetime, ACopyIsPlacedAndConfiguredThenCreatedThenEnabled) {
    const Template car("a", [this](SceneObject& root) {
        // The first entry of a copy is its create, so the copy has to stand at x = 5 before that
        // callback runs.
        AddSpy(root).react = [&root](std::string_view) { EXPECT_EQ(root.Position().x, 5); };
        AddSpy(root.AddChild("b")).SetEnabled(false);
        SceneObject& hidden = root.AddChild("c");
        AddSpy(hidden);
        hidden.SetActive(false);
    });
    EXPECT_NE(car.Read().GetInChildren<Spy>(), nullptr);
    EXPECT_EQ(FindObject("a"), nullptr);
    EXPECT_EQ(TakeJournal(), "");

    SceneObject* copy = car.Spawn({5, 0, 0}, Quat::identity);
    // The disabled b is created but not enabled, and c, which is switched off, gets no callback
    // until SetActive(true) below.
    EXPECT_EQ(TakeJournal(), "a(Clone).create b.create a(Clone).enable");
    copy->SetName("a");
    copy->FindChild("c")->SetActive(true);
    RunSteps();
    EXPECT_EQ(TakeJournal(),
              "c.create c.enable a.first c.first a.step c.step a.frame c.frame a.after c.after");
    copy->Broadcast("hello");
    EXPECT_EQ(TakeJournal(), "a.hello b.hello c.hello");
}

TEST_F(Lifetime, AnObjectThatDestroysItselfLastsToTheEndOfTheFrame) {
    const Ref<SceneObject> parent = SceneObject::Create("a");
    const Ref<Spy> child = AddSpy(parent->AddChild("b"));
    RunSteps();
    TakeJournal();
    // Runs on every callback, disable and destroy included, so both objects are destroyed
    // repeatedly and the parent's reference has to hold until the last of them.
    child->react = [&](std::string_view) {
        EXPECT_TRUE(parent);
        parent->Destroy();
        child->Destroy();
    };
    RunSteps(2);
    // Of the two steps only the first shows up: b still gets the rest of that frame and is gone
    // before the second.
    EXPECT_EQ(TakeJournal(), "b.step b.frame b.after b.disable b.destroy");
    EXPECT_FALSE(parent || child);
}

TEST_F(Lifetime, CallbacksMaySwitchAndAddObjectsWhileTheFrameRuns) {
    Spy& first = AddSpy(SceneObject::Create("a"));
    Spy& second = AddSpy(SceneObject::Create("b"));
    RunSteps();
    TakeJournal();
    first.react = [&](std::string_view callback) {
        if (callback == "frame") {
            second.Object().SetActive(false);
            AddSpy(SceneObject::Create("c"));
        }
    };
    RunSteps();
    // Switched off during a's frame callback, b misses its own frame and after. The new c is too
    // late for the frame callback but gets first and after in the same frame.
    EXPECT_EQ(TakeJournal(), "a.step b.step a.frame b.disable c.create c.enable c.first a.after c.after");
    first.react = nullptr;
}

TEST_F(Lifetime, AnEmptyRefIsLoggedAndTheFrameGoesOn) {
    AddSpy(SceneObject::Create("a")).react = [](std::string_view callback) {
        if (callback == "frame") {
            Ref<SceneObject>()->Destroy();
        }
    };
    AddSpy(SceneObject::Create("b"));
    RunSteps();
    // The entry names the component and object whose callback used the reference.
    EXPECT_EQ(log.Take("Spy on \"a\": an empty reference"), 1);
    EXPECT_THAT(journal, testing::Contains("b.frame"));
}

TEST_F(Lifetime, ASceneSwitchTakesHandlersAndLateComersAlongButSparesWhatIsKept) {
    Event<> event;
    int raised = 0;
    Scenes::Register(0, "First", [&] {
        SceneObject::Create("kept").KeepAcrossScenes();
        Spy& spy = AddSpy(SceneObject::Create("a"));
        spy.react = [](std::string_view callback) {
            if (callback == "destroy") {
                SceneObject::Create("straggler");
            }
        };
        event.Subscribe(spy, [&] { ++raised; });
    });
    Scenes::Register(1, "Second", [] { SceneObject::Create("b"); });
    Scenes::LoadNow("First");
    Scenes::Load(1);
    // Load leaves the old scene in place until the frame runs, so this raise still reaches the
    // handler; the one after RunFrames does not, as the handler went with its spy.
    event.Raise();
    RunFrames();
    event.Raise();

    EXPECT_EQ(raised, 1);
    EXPECT_EQ(Scenes::ActiveName(), "Second");
    // The straggler, created while the old scene was being destroyed, must not turn up among the
    // roots.
    EXPECT_THAT(RootObjects(), testing::ElementsAre(FindObject("kept"), FindObject("b")));
}

TEST_F(Lifetime, ABackgroundLoadWaitsForItsActivation) {
    int changes = 0;
    Scenes::OnActiveSceneChanged.Subscribe(*this, [&] { ++changes; });
    Scenes::Register(3, "Level", [] {});
    const auto load = Scenes::LoadInBackground(3);
    load->allowActivation = false;
    RunFrames(10);
    // However many frames pass, progress stops here while activation is held back.
    EXPECT_EQ(load->progress, SceneLoad::readyProgress);
    EXPECT_EQ(changes, 0);

    load->allowActivation = true;
    RunFrames();
    EXPECT_TRUE(load->isDone);
    EXPECT_EQ(changes, 1);
}

TEST_F(Lifetime, AnUnknownNameIsAnErrorThatNamesIt) {
    Scenes::Load("Moon");
    EXPECT_EQ(Scenes::LoadInBackground(42), nullptr);
    EXPECT_EQ(Templates::Load("Cars/Rover").Spawn(), nullptr);
    EXPECT_EQ(Assets::Load<int>("Prices"), nullptr);
    RunFrames();
    for (const char* name : {"Moon", "42", "Cars/Rover", "Prices"}) {
        EXPECT_EQ(log.Take(name), 1) << name;
    }
}

TEST_F(Lifetime, StaticsAndAssetsBelongToTheRun) {
    static RunStatic<int> lives{3};
    *lives = 0;
    Assets::Register<int>("Prices", [] { return 5; });
    *Assets::Load<int>("Prices") += 1;
    // Loading again gives the changed object, 5 + 1 = 6, and not a fresh 5 from the registered
    // function.
    EXPECT_EQ(*Assets::Load<int>("Prices"), 6);
    Restart();
    // The variable itself is a C++ static and survives Restart; its value goes back to the initial
    // 3.
    EXPECT_EQ(*lives, 3);
    EXPECT_FALSE(Assets::Has<int>("Prices"));
}

}  // namespace
}  // namespace driftline
