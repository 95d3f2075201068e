#include "world/zoom/slider_zoom.h"

#include "engine/render/camera.h"
#include "engine/ui/slider.h"

namespace driftline {

void SliderZoom::Sliderse() {
    // The notification comes before this frame's reading, and a tap on the track sends only one.
    ReadSlider();
    sliderZoom = zoom;
}

void SliderZoom::OnFirstFrame() {
    cam = Get<Camera>();
    sliderZoom = zoom;
}

void SliderZoom::OnFrame() {
    ReadSlider();
    if (cam) {
        cam->fieldOfView = sliderZoom;
    }
}

void SliderZoom::ReadSlider() {
    if (sl) {
        zoom = sl->Value();
    }
}

}  // namespace driftline
