#pragma once

#include "career/ui/score_rows.h"
#include "engine/scene/find_cached.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/slider.h"

namespace driftline {

/// The career's HUD: the combo, the coins, the clock, the score rows, and the pause and end panels.
class ZK_UICanvasManager : public Component {
public:
    static ZK_UICanvasManager* Instance() { return FindCached(instance); }

    Ref<Canvas> canvas;
    Ref<ZK_PlayerManager> player;
    Ref<SceneObject> gamePlayPanel, gameOverPanel, optionsPanel;
    Ref<SceneObject> currentPointsPanel;
    Ref<SceneObject> totalPointsPanel;  ///< Its animator is replayed when a combo is banked.
    Ref<SceneObject> multiplayerPanel;
    Ref<Label> currentPoints, currentCoins, currentMP;
    std::vector<Ref<Label>> totalPointsText, totalAwardText, totalDriftDistanceText;
    Ref<Slider> comboSlider;
    Ref<Label> countDown;  ///< Optional; empty in a free ride.

    Template networkPlayerScorePrefab;
    Ref<SceneObject> networkPlayerScoreContent;
    std::vector<Ref<ZK_UI_NetworkPlayerScore>> allNetworkPlayerScores;
    Template networkPlayerEndScorePrefab;
    Ref<SceneObject> networkPlayerEndScoreContent;
    std::vector<Ref<ZK_UI_NetworkPlayerEndScore>> allNetworkPlayerEndScores;

    void Restart();
    void Quit();
    /// These two add a row for every announced car that has none.
    void CheckNetworkPlayers();
    void ListNetworkPlayersEndRace();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void AfterFrame() override;
    void OnDisable() override;

    void ShowRace();
    void ShowBankedCombo(ZK_PlayerManager& car);
    void ShowResult(ZK_PlayerManager& car);
    void ShowClock() const;

    static inline Ref<ZK_UICanvasManager> instance;
};

}  // namespace driftline
