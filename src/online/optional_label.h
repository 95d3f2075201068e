#pragma once

#include "engine/ui/label.h"

namespace driftline {

/// A lobby is authored with only those of its labels that its scene needs.
inline void SetLabel(Label* label, std::string_view text) {
    if (label != nullptr) {
        label->text = text;
    }
}

}  // namespace driftline
