#pragma once

#include "career/player_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace driftline {

/// One player's line in a table. It keeps its place among its siblings by the race's ranking.
class ScoreRow : public Component {
public:
    Ref<ZK_PlayerManager> player;
    Ref<Label> playerPlace, playerName, playerScore;

protected:
    bool HasLeft() const;
    void Show(float points);
};

/// During the race: banked points. Green for the local player, and red once a player has left.
class ZK_UI_NetworkPlayerScore : public ScoreRow {
public:
    Ref<Image> background;
    Color backgroundColor;

private:
    void OnFirstFrame() override { backgroundColor = background->color; }
    void OnFrame() override;
};

/// On the end panel: the running combo counts too.
class ZK_UI_NetworkPlayerEndScore : public ScoreRow {
private:
    void OnFrame() override;
};

/// The nickname of the player who drives that car; empty when there is none.
std::string NicknameOf(const ZK_PlayerManager& car);

}  // namespace driftline
