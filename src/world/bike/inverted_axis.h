#pragma once

#include <string>

#include "engine/scene/component.h"

namespace driftline {

/// Turns a named input axis round for as long as it is live.
class InvertedAxis : public Component {
public:
    std::string axis = "Vertical";

private:
    void OnEnable() override { Invert(); }
    void OnDisable() override { Invert(); }

    void Invert() const;
};

}  // namespace driftline
