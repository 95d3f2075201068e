#pragma once

#include "engine/core/per_run.h"
#include "engine/render/drawable.h"

namespace driftline {

class Atmosphere;
class Camera;
class Light;
class ParticleEmitter;

/// Everything live that takes part in the picture, and the share of the work that needs no graphics device.
class RenderScene {
public:
    RenderScene();

    static RenderScene& Current() { return PerRun<RenderScene>(); }

    /// In the order in which they draw.
    std::vector<Camera*> CamerasInOrder() const;
    const Light* Sun() const;

    /// Gives a number that no other change of scenery has had, in this run or another.
    std::uint64_t MarkSceneryChanged();
    std::uint64_t SceneryRevision() const { return sceneryRevision; }

    LinkedList<Drawable> drawables;
    LinkedList<Drawable> scenery;  ///< The static mesh renderers, which are not among `drawables`.
    LinkedList<Camera> cameras;
    LinkedList<Light> lights;
    LinkedList<Atmosphere> atmospheres;
    LinkedList<ParticleEmitter> emitters;

private:
    void AdvanceParticles();
    static void NotifyVisibility();

    std::uint64_t sceneryRevision = 0;
};

}  // namespace driftline
