#pragma once

#include "engine/core/per_run.h"
#include "engine/core/scalar.h"

namespace driftline {

class QualitySettings {
public:
    static constexpr int levelCount = 3;

    /// The player's switches. They can turn off what a level offers, not add to it.
    bool shadows = true;
    bool antiAliasing = true;

    int Level() const { return level; }
    void SetLevel(int newLevel) { level = ClampInt(newLevel, 0, levelCount - 1); }

private:
    int level = levelCount - 1;
};

inline QualitySettings& Quality() {
    return PerRun<QualitySettings>();
}

}  // namespace driftline
