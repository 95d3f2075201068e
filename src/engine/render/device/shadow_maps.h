#pragma once

#include "engine/render/device/draw_context.h"
#include "engine/render/device/program.h"

namespace driftline {

/// The sun's shadows in two maps: a fine one ahead of the camera, drawn every frame, and a coarse one of the
/// scenery alone, drawn only when that or the sun changes.
class ShadowMaps {
public:
    static constexpr int textureUnit = 2;

    ShadowMaps(DrawContext& context, int size);

    void Update(const View& camera, Quat sunRotation);
    void ApplyTo(Program& program) const;

    const int size;

private:
    enum Layer { Near, Far };

    View SunView(Vec3 center, float radius, Quat sunRotation, LayerMask layers) const;
    View FarView(const View& camera, Quat sunRotation) const;
    void Draw(Layer layer, const View& view, Vec3 eye);

    DrawContext& context;
    GlTexture maps;
    std::array<GlFramebuffer, 2> frames;
    Program program;
    std::array<Matrix4, 2> worldToMap{};
    std::array<float, 2> texelMetres{};
    std::uint64_t farRevision = 0;
};

}  // namespace driftline
