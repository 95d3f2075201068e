/*
 * Picks the sky settings in force by walking the scene's list of atmospheres, which components
 * join when enabled and leave when disabled.
 */
#include "engine/render/atmosphere.h"

#include "engine/render/render_scene.h"

namespace driftline {

const SkySettings& Atmosphere::Current() {
    static constexpr SkySettings clearDay;
    const SkySettings* current = &clearDay;
    for (const Atmosphere& atmosphere : RenderScene::Current().atmospheres) {
        current = &atmosphere.sky;
    }
    return *current;
}

void Atmosphere::OnEnable() {
    RenderScene::Current().atmospheres.Append(stageLink);
}

void Atmosphere::OnDisable() {
    stageLink.Leave();
}

}  // namespace driftline
