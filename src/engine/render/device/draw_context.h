#pragma once

#include "engine/render/device/device_cache.h"
#include "engine/render/device/static_batches.h"

namespace driftline {

/// What a quality level pays for.
struct QualityProfile {
    int shadowMapSize = 0;  ///< 0 for no shadows.
    bool smoothsEdges = false;
    int lightsPerDraw = 4;
    bool clouds = false;
    bool blendsMipmaps = false;
    /// Radians. A moving thing that looks smaller than this is left out.
    float smallestDetail = 0.0f;

    /// For the level and the switches that the player has set.
    static QualityProfile Current();
};

/// What the passes of a frame share.
struct DrawContext {
    /// Adds the live drawables, other than scenery, that the queue's view holds.
    void SubmitDrawables(Vec3 eye);
    void Draw(const DrawItem& item);
    /// One triangle over the whole viewport, for a vertex shader that calls screenCorner.
    void FillViewport();

    DeviceCache cache;
    StaticBatches scenery;
    DrawQueue queue;
    QualityProfile quality;
    FrameStats stats;
    int trianglesSinceFlush = 0;
};

void ClipTo(const std::optional<Rect>& pixels);

}  // namespace driftline
