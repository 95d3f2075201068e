#pragma once

#include <gmock/gmock.h>

#include "support/world_test.h"

namespace driftline {

/// Writes each of its callbacks into a journal, as "object.callback".
class Spy : public Component {
public:
    std::vector<std::string>* journal = nullptr;
    /// Runs after the entry is written, with the callback's name.
    std::function<void(std::string_view)> react;

private:
    void Note(std::string_view callback) {
        journal->push_back(fmt::format("{}.{}", Object().Name(), callback));
        if (react) {
            react(callback);
        }
    }

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnFirstFrame() override { Note("first"); }
    void OnPhysicsStep() override { Note("step"); }
    void OnFrame() override { Note("frame"); }
    void AfterFrame() override { Note("after"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnMessage(std::string_view message) override { Note(message); }
};

class SpyTest : public WorldTest {
protected:
    void TearDown() override { world.reset(); }

    Spy& AddSpy(SceneObject& object) {
        return object.Add<Spy>([this](Spy& spy) { spy.journal = &journal; });
    }

    /// The entries since the last call, separated by spaces.
    std::string TakeJournal() {
        std::string text;
        for (const std::string& entry : std::exchange(journal, {})) {
            text += (text.empty() ? "" : " ") + entry;
        }
        return text;
    }

    std::vector<std::string> journal;
};

}  // namespace driftline
