#pragma once

#include "engine/scene/template.h"
#include "vehicle/car_part.h"

namespace driftline {

struct Collision;
class ParticleEmitter;
class VKTA_WheelCollider;

/// A car's sparks, tyre smoke and dust. Every emitter is made in the first frame, and reused from then on.
class VKTA_Particles : public CarPart {
public:
    using Emitters = std::vector<Ref<ParticleEmitter>>;

    struct WheelParticles {
        Ref<VKTA_WheelCollider> wheelCollider;
        Emitters allWheelParticles{};  ///< By ground index; empty where a ground throws nothing up.

        void EnableParticleByIndex(int index) const;
        void DisableParticles() const { EnableParticleByIndex(-1); }
    };

    Template contactSparklePrefab;
    Template scratchSparklePrefab;
    Template wheelSparklePrefab;
    LayerMask collisionFilter = LayerMask::all;  ///< What a scrape throws sparks against.
    Emitters contactSparkeList;
    Emitters scratchSparkeList;
    Emitters wheelSparkleList;
    std::vector<WheelParticles> wheelParticles;
    int maximumContactSparkle = 5;

    /// Takes the three templates from the vehicle settings.
    void SetAuthoringDefaults();

    void OnCollision(const Collision& collision);
    void OnCollisionStay(const Collision& collision);
    void OnCollisionExit(const Collision& collision);

private:
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    void FillPool(Emitters& pool, const Template& sparks);
    void FitWheels();
};

}  // namespace driftline
