/*
 * Builds one frame's overlay by passing a single list to each live painter in turn, so later
 * painters' rectangles follow earlier ones.
 */
#include "engine/render/overlay.h"

#include "engine/scene/find.h"

namespace driftline {

Overlay PaintOverlay() {
    Overlay overlay;
    for (OverlayPainter* painter : FindComponents<OverlayPainter>()) {
        auto& component = dynamic_cast<Component&>(*painter);
        if (component.IsLive()) {
            component.Guarded([&] { painter->OnOverlay(overlay); });
        }
    }
    return overlay;
}

}  // namespace driftline
