/*
 * Lists the light with the current scene while enabled, the newest last.
 */
#include "engine/render/light.h"

#include "engine/render/render_scene.h"

namespace driftline {

void Light::OnEnable() {
    RenderScene::Current().lights.Append(stageLink);
}

void Light::OnDisable() {
    stageLink.Leave();
}

}  // namespace driftline
