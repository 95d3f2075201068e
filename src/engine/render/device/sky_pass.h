#pragma once

#include "engine/render/atmosphere.h"
#include "engine/render/device/draw_context.h"
#include "engine/render/device/program.h"

namespace driftline {

struct Sunlight {
    Vec3 toward = Vec3::up;
    Vec3 light{};  ///< Linear.

    static Sunlight Current();
};

/// Fills whatever the solid surfaces have left empty above the horizon.
class SkyPass {
public:
    explicit SkyPass(DrawContext& context) : context(context) {}

    void Draw(const View& view, const SkySettings& sky, const Sunlight& sun);

private:
    Program& ProgramFor(bool clouds, bool stars);

    DrawContext& context;
    std::array<std::optional<Program>, 4> programs;
    TexturePtr cloudMap;
};

}  // namespace driftline
