/*
 * Goes through the race's network players in every frame, gives a remote car its tag once its
 * plain label exists, and removes the tag when the car is gone.
 */
#include "online/career/name_tags.h"

#include "career/gameplay_manager.h"
#include "career/ui/player_name_tag.h"
#include "engine/render/world_text.h"
#include "online/vehicle/netplay_sync.h"

namespace driftline {

void NameTags::OnFrame() {
    for (const auto& [viewId, player] : ZK_GameplayManager::Instance()->allNetworkPlayers) {
        const VKTA_NetplaySync* sync = player ? player->Get<VKTA_NetplaySync>() : nullptr;
        Ref<SceneObject>& tag = tags[viewId];
        if (sync == nullptr && tag) {
            tag->Destroy();
        } else if (sync != nullptr && !tag && sync->IsRemoteCopy() && sync->nicknameText) {
            // The plain label goes off first, so that the name is not shown twice.
            sync->nicknameText->SetEnabled(false);
            tag = tagPrefab.Spawn(Object());
            tag->Get<ZK_PlayerNameTag>()->Initialize(*player);
        }
    }
}

}  // namespace driftline
