#pragma once

#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"

namespace driftline {

// A lobby is authored with only those of its panels and labels that its scene needs.

inline void SetShown(SceneObject* panel, bool shown) {
    if (panel != nullptr) {
        panel->SetActive(shown);
    }
}

inline void SetLabel(Label* label, std::string_view text) {
    if (label != nullptr) {
        label->text = text;
    }
}

}  // namespace driftline
