/*
 * Keeps the lists of live things that make up the picture, and does the per-frame work on them
 * that needs no drawing. Its constructor hooks that work into the current world: particles advance
 * in the Effects stage, and visibility changes are reported in the Draw stage.
 */
#include "engine/render/render_scene.h"

#include <utility>

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/particle_emitter.h"
#include "engine/scene/find.h"
#include "engine/scene/world.h"

namespace driftline {

RenderScene::RenderScene() {
    MarkSceneryChanged();
    World::Current().AddHook(Stage::Effects, [this] { AdvanceParticles(); });
    World::Current().AddHook(Stage::Draw, &RenderScene::NotifyVisibility);
}

std::vector<Camera*> RenderScene::CamerasInOrder() const {
    std::vector<Camera*> ordered;
    for (Camera& camera : cameras) {
        ordered.push_back(&camera);
    }
    // A stable sort lets cameras of equal order keep their place in the list, so they do not swap
    // between frames.
    std::ranges::stable_sort(ordered, {}, &Camera::order);
    return ordered;
}

const Light* RenderScene::Sun() const {
    const Light* sun = nullptr;
    for (const Light& light : lights) {
        if (light.kind == LightKind::Sun) {
            // With several suns, the last in the list wins.
            sun = &light;
        }
    }
    return sun;
}

std::uint64_t RenderScene::MarkSceneryChanged() {
    // The count outlives any one scene, so a cache filled from an earlier scene cannot mistake its
    // number for a current one.
    static std::uint64_t changes = 0;
    sceneryRevision = ++changes;
    return sceneryRevision;
}

void RenderScene::AdvanceParticles() {
    for (ParticleEmitter& emitter : emitters) {
        emitter.Advance(Time::Delta());
    }
}

void RenderScene::NotifyVisibility() {
    for (VisibilityListener* listener : FindComponents<VisibilityListener>()) {
        auto& component = dynamic_cast<Component&>(*listener);
        const Drawable* drawable = component.Get<Drawable>();
        const bool visible = drawable != nullptr && drawable->IsVisible();
        // The new state is stored before the callback runs, so each change is reported once. A
        // listener without a Drawable counts as invisible.
        if (std::exchange(listener->wasVisible, visible) != visible) {
            component.Guarded([&] { visible ? listener->OnBecameVisible() : listener->OnBecameInvisible(); });
        }
    }
}

}  // namespace driftline
