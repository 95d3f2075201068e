#include "career/ui/player_name_tag.h"

#include "career/ui/score_rows.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_rect.h"

namespace driftline {
namespace {

constexpr Vec3 offScreen{0.0f, -5000.0f, 0.0f};
constexpr float opaqueUpTo = 40.0f;
constexpr float invisibleFrom = 50.0f;
constexpr float screenMargin = 8.0f;  ///< Pixels.

/// Moves the point along an axis so that a length around it, split by the pivot, lies within the range.
float KeepWithin(float point, float length, float pivot, float low, float high) {
    const float lowest = low + length * pivot;
    const float highest = high - length * (1.0f - pivot);
    return lowest <= highest ? Clamp(point, lowest, highest) : (low + high) * 0.5f;
}

}  // namespace

void ZK_PlayerNameTag::AfterFrame() {
    const Camera* camera = Camera::Main();
    if (!player || camera == nullptr) {
        cGroup->SetAlpha(0.0f);
        return;
    }
    playerName->text = NicknameOf(*player);
    const Vec3 point = camera->WorldToScreen(player->Object().Position() + offset);
    Object().SetPosition(point.z > 0.0f ? KeptOnScreen(*camera, point) : offScreen);
    cGroup->SetAlpha(InverseLerp(invisibleFrom, opaqueUpTo, point.z));
}

// By the edges of the screen the tag slides inward, so that a car half out of sight still shows a whole name.
Vec3 ZK_PlayerNameTag::KeptOnScreen(const Camera& camera, Vec3 point) const {
    const UiRect* rect = Get<UiRect>();
    if (rect == nullptr) {
        return point;
    }
    const auto corners = rect->WorldCorners();
    const Vec2 size{corners[2].x - corners[0].x, corners[2].y - corners[0].y};
    const Rect screen = camera.PixelRect();
    const Vec2 low = screen.corner + Vec2::one * screenMargin;
    const Vec2 high = screen.FarCorner() - Vec2::one * screenMargin;
    return {KeepWithin(point.x, size.x, rect->pivot.x, low.x, high.x),
            KeepWithin(point.y, size.y, rect->pivot.y, low.y, high.y), point.z};
}

}  // namespace driftline
