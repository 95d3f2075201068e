#pragma once

#include "content/content.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "net_support/network_test.h"
#include "support/ui_test.h"

namespace driftline {

/// The real game, worked through its screens, with scripted players for company.
class OnlineTest : public NetworkTest, public UiTest {
protected:
    OnlineTest() { RegisterContent(); }

    void Open(std::string_view scene) {
        Scenes::LoadNow(scene);
        RunFrames(3);
    }

    /// Leaves time for the server's answer, and for a scene that the answer loads.
    void Press(std::string_view control) {
        Click(control);
        RunFrames(5);
    }

    void Fill(std::string_view field, std::string text) {
        Click(field);
        Type(std::move(text));
    }

    static bool IsShown(std::string_view object) { return FindObject(object) != nullptr; }

    /// Of every shown object with that name.
    static std::vector<std::string> Texts(std::string_view name) {
        std::vector<std::string> texts;
        for (const SceneObject* object : FindObjects(name)) {
            texts.push_back(TextOf(*object).value_or(""));
        }
        return texts;
    }

    static std::string Text(std::string_view name) { return Texts(name).at(0); }
};

}  // namespace driftline
