#pragma once

#include "engine/render/draw_list.h"

namespace driftline {

/// What a graphic draws with. The list's transform is already `toScreen`.
struct Painter {
    DrawList& list;
    Affine2 toScreen;
    float alpha = 1.0f;

    Color Faded(Color color) const { return color.WithAlpha(color.a * alpha); }
};

}  // namespace driftline
