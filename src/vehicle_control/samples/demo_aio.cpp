/*
 * Loads sample scenes in the background and switches the launcher's panels to suit the scene being
 * opened. The loading panel goes up once a load has begun and comes down when the active scene
 * changes.
 */
#include "vehicle_control/samples/demo_aio.h"

#include "engine/scene/keep_first.h"
#include "engine/scene/scenes.h"
#include "engine/scene/showing.h"

namespace driftline {
namespace {

bool IsNetplayScene(int index) {
    const std::string name = Scenes::NameOf(index);
    return name == "VKTA_Scene_NetplayLobby" || name == "VKTA_Scene_Blank_Netplay";
}

}  // namespace

void VKTA_DemoAIO::LoadScene(int levelIndex) const {
    // A load that does not start leaves the panels as they are.
    if (!Scenes::LoadInBackground(levelIndex)) {
        return;
    }
    ShowIfLinked(loading, true);
    ShowIfLinked(content, levelIndex == 0);
    // Scene 0 shows content and no back button; another scene shows back, unless its name is one
    // of the two netplay scenes.
    ShowIfLinked(back, levelIndex != 0 && !IsNetplayScene(levelIndex));
}

void VKTA_DemoAIO::OnCreate() {
    KeepFirst(Instance, *this);
}

void VKTA_DemoAIO::OnFirstFrame() {
    Scenes::OnActiveSceneChanged.Subscribe(*this, [this] { ShowIfLinked(loading, false); });
    for (SceneObject* button : netplayButtons) {
        ShowIfLinked(button, true);
    }
    ShowIfLinked(netplayInfo, false);
    for (SceneObject* button : sharedAssetsButtons) {
        ShowIfLinked(button, false);
    }
    ShowIfLinked(sharedAssetsInfo, true);
}

}  // namespace driftline
