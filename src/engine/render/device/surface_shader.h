#pragma once

#include <memory>

#include "engine/render/device/program.h"

namespace driftline {

/// Each combination is a program of its own: a software rasteriser runs both sides of every branch.
struct SurfaceFeatures {
    bool glossy = false;
    bool lit = false;
    bool textured = false;
    bool textureCovers = false;
    bool emits = false;
    bool emissionMap = false;
    bool blended = false;
    bool shadowed = false;
    int lightCount = 0;

    /// Most of any picture is of this kind, and it gets a much shorter shader.
    bool IsPlain() const { return lit && !glossy && !emits && lightCount == 0; }

    auto operator<=>(const SurfaceFeatures&) const = default;  // NOLINT(modernize-use-nullptr)
};

std::unique_ptr<Program> CompileSurfaceShader(const SurfaceFeatures& features);

}  // namespace driftline
