#include "engine/ui/button.h"

namespace driftline {

void Button::Click() {
    if (!IsUsable()) {
        return;
    }
    // A pedal or a steering arrow has no listener, and should not tick at every touch.
    if (onClick.ListenerCount() > 0) {
        OnAnyUsed.Raise();
    }
    onClick.Raise();
}

}  // namespace driftline
