/*
 * Keeps a component on the current scene's list of drawables while it is enabled, and tests its
 * world bounds against that scene's cameras.
 */
#include "engine/render/drawable.h"

#include "engine/render/camera.h"
#include "engine/render/render_scene.h"

namespace driftline {

bool Drawable::IsVisible() const {
    if (!IsLive()) {
        return false;
    }
    const Bounds bounds = WorldBounds();
    for (const Camera& camera : RenderScene::Current().cameras) {
        // Distance plays no part: visibleFrom and visibleTo are not read.
        if (camera.cullingMask.Contains(Object().Layer()) && camera.Sees(bounds)) {
            return true;
        }
    }
    return false;
}

void Drawable::OnEnable() {
    RenderScene::Current().drawables.Append(stageLink);
}

void Drawable::OnDisable() {
    stageLink.Leave();
}

}  // namespace driftline
