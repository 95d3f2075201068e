#pragma once

#include <string>
#include <string_view>

#include "engine/core/per_run.h"
#include "engine/core/scalar.h"

namespace driftline {

class QualitySettings {
public:
    static constexpr int levelCount = 3;
    /// Where the player's choice of level is stored.
    static constexpr std::string_view storeKey = "QualityLevel";

    /// The player's switches. They can turn off what a level offers, not add to it.
    bool shadows = true;
    bool antiAliasing = true;
    /// The scene by which a first start judges what this machine can draw; none for keeping the highest
    /// level.
    std::string measuredScene;
    /// Shown for a frame before the measured scene is built, to tell the player what the wait is for; none
    /// for none.
    std::string noticeScene;

    /// What a level draws before the switches have their say.
    static constexpr bool OffersShadows(int level) { return level >= 1; }
    static constexpr bool OffersAntiAliasing(int level) { return level >= 2; }

    int Level() const { return level; }
    void SetLevel(int newLevel) { level = ClampInt(newLevel, 0, levelCount - 1); }

private:
    int level = levelCount - 1;
};

inline QualitySettings& Quality() {
    return PerRun<QualitySettings>();
}

}  // namespace driftline
