#include "career/ui/player_name_tag.h"

#include "career/ui/score_rows.h"
#include "engine/render/camera.h"

namespace driftline {
namespace {

constexpr Vec3 offScreen{0.0f, -5000.0f, 0.0f};
constexpr float opaqueUpTo = 40.0f;
constexpr float invisibleFrom = 50.0f;

}  // namespace

void ZK_PlayerNameTag::AfterFrame() {
    const Camera* camera = Camera::Main();
    if (!player || camera == nullptr) {
        cGroup->SetAlpha(0.0f);
        return;
    }
    playerName->text = NicknameOf(*player);
    const Vec3 point = camera->WorldToScreen(player->Object().Position() + offset);
    Object().SetPosition(point.z > 0.0f ? point : offScreen);
    cGroup->SetAlpha(InverseLerp(invisibleFrom, opaqueUpTo, point.z));
}

}  // namespace driftline
