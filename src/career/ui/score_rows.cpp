#include "career/ui/score_rows.h"

#include "career/gameplay_manager.h"
#include "engine/core/number_format.h"
#include "engine/net/client/network.h"

namespace driftline {

std::string NicknameOf(const ZK_PlayerManager& car) {
    const NetworkView* view = car.View();
    // The local player's own record keeps the name as typed, which the room may have numbered.
    if (view != nullptr && view->IsMine()) {
        return Network::Nickname();
    }
    const NetworkPlayer* owner = view != nullptr ? view->Owner() : nullptr;
    return owner != nullptr ? owner->nickname : "";
}

void ScoreRow::Show(float points) {
    // Out of the room the local player goes by the typed name again, which the room may have numbered.
    const bool keepsName = !Network::InRoom() && !playerName->text.empty();
    if (std::string nickname = NicknameOf(*player); !nickname.empty() && !keepsName) {
        playerName->text = std::move(nickname);
    }
    playerScore->text = FormatFixed(points);
    if (const ZK_GameplayManager* race = ZK_GameplayManager::Instance()) {
        const int rank = race->RankOf(*player);
        if (rank >= 0) {
            Object().SetSiblingIndex(rank);
        }
        playerPlace->text = std::to_string(rank + 1);
    }
}

// A leaver's car lingers, switched off, until the frame ends, and out of a room it would pass for our own.
bool ScoreRow::HasLeft() const {
    return !player || !player->Object().IsActive();
}

void ZK_UI_NetworkPlayerScore::OnFrame() {
    if (HasLeft()) {
        background->color = Color::red;
        return;
    }
    background->color = player->IsRemoteCopy() ? backgroundColor : Color::green;
    Show(player->totalDriftPoints);
}

void ZK_UI_NetworkPlayerEndScore::OnFrame() {
    if (!HasLeft()) {
        Show(player->SubTotalPoints());
    }
}

}  // namespace driftline
