#pragma once

#include <vector>

#include "engine/render/device/program.h"
#include "engine/render/draw_queue.h"

namespace driftline {

/// The point and spot lights that matter to one view.
class LocalLights {
public:
    static constexpr int vectorsPerLight = 3;

    /// Leaves out those that would be lost in that much sunlight.
    void Gather(const View& view, float sunlight);
    /// The surface shader's values for the foremost lights that reach the item, filled up with dark ones to
    /// `count`; empty when none does. They hold until the next call.
    std::span<const Vec4> Reaching(const DrawItem& item, int count);

private:
    struct Source {
        Vec3 center{};  ///< Of a sphere around all that it lights.
        float radius = 0.0f;
        float importance = 0.0f;
        bool lightsScenery = true;
        std::array<Vec4, vectorsPerLight> values{};
    };

    std::vector<Source> sources;
    std::vector<Vec4> chosen;
};

}  // namespace driftline
