#pragma once

#include "engine/render/drawable.h"

namespace driftline::BrixTrafficSystem {

/// On the object of a car's mesh: tells when the car can vanish without anyone seeing it.
class VisibilityScript : public Component, public VisibilityListener {
public:
    bool readyToRemove = false;
    bool neverBeenVisible = true;

    bool IsNotInView() const { return neverBeenVisible || readyToRemove; }

    void Reset() {
        readyToRemove = false;
        neverBeenVisible = true;
    }

private:
    void OnBecameVisible() override { neverBeenVisible = readyToRemove = false; }
    void OnBecameInvisible() override { readyToRemove = true; }
};

}  // namespace driftline::BrixTrafficSystem
