#pragma once

#include <vector>

#include "engine/render/device/program.h"

namespace driftline {

/// The point and spot lights that matter to one view.
class LocalLights {
public:
    static constexpr int vectorsPerLight = 3;

    void Gather(const View& view);
    /// The surface shader's values for the foremost lights that reach the box, filled up with dark ones to
    /// `count`; empty when none does. They hold until the next call.
    std::span<const Vec4> Reaching(const Bounds& bounds, int count);

private:
    struct Source {
        Vec3 center{};  ///< Of a sphere around all that it lights.
        float radius = 0.0f;
        float importance = 0.0f;
        std::array<Vec4, vectorsPerLight> values{};
    };

    std::vector<Source> sources;
    std::vector<Vec4> chosen;
};

}  // namespace driftline
