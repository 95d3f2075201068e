#pragma once

#include "engine/render/device/draw_context.h"
#include "engine/render/device/program.h"
#include "engine/render/draw_list.h"

namespace driftline {

/// Draws a draw list over the frame buffer that is bound.
class FlatPass {
public:
    explicit FlatPass(DrawContext& context);

    void Draw(const DrawList& list, ScreenSize size);

private:
    DrawContext& context;
    TriangleBuffer buffer;
    Program plain;
    Program textured;
};

}  // namespace driftline
