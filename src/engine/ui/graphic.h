#pragma once

#include "engine/ui/ui_rect.h"

namespace driftline {

struct Painter;

/// Something that is drawn in its object's rectangle.
class Graphic : public Component {
public:
    Color color = Color::white;
    /// Pointers stop here, also when it is transparent, and go to the nearest handler at or above it.
    bool catchesPointer = false;

    /// The object's rectangle, which is added when it has none.
    UiRect& Rectangle() const { return Object().GetOrAdd<UiRect>(); }

    virtual void Paint(const Painter& painter, const Rect& area) = 0;
};

}  // namespace driftline
