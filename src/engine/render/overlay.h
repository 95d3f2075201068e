#pragma once

#include <vector>

#include "engine/core/bounds.h"
#include "engine/core/color.h"

namespace driftline {

struct OverlayRect {
    Rect rect;  ///< Pixels from the top left, with y downward.
    Color color;
};

/// Plain rectangles on top of everything else, for one frame.
struct Overlay {
    std::vector<OverlayRect> rects;

    void Fill(const Rect& fromTopLeft, Color color) { rects.push_back({fromTopLeft, color}); }
};

/// For a component that paints on the overlay. It is asked while it is live, in the frames that are drawn.
class OverlayPainter {
public:
    virtual void OnOverlay(Overlay& overlay) = 0;

protected:
    ~OverlayPainter() = default;
};

/// Asks every live painter.
Overlay PaintOverlay();

}  // namespace driftline
