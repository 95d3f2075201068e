#include "career/ui/canvas_manager.h"

#include <fmt/core.h>

#include "career/career_assets.h"
#include "career/gameplay_manager.h"
#include "engine/animation/animator.h"
#include "engine/core/number_format.h"
#include "engine/ui/showing.h"

namespace driftline {
namespace {

void WriteAll(const std::vector<Ref<Label>>& labels, const std::string& text) {
    for (Label* label : labels) {
        ShowText(label, text);
    }
}

template <class Row>
void AddMissingRows(std::vector<Ref<Row>>& rows, const Template& recipe, SceneObject* parent) {
    const ZK_GameplayManager* race = ZK_GameplayManager::Instance();
    if (race == nullptr || !recipe) {
        return;
    }
    for (const auto& [viewId, car] : race->allNetworkPlayers) {
        // By identity, which still tells cars apart once they are gone.
        const auto isItsRow = [id = car.Id()](const Ref<Row>& row) { return row->player.Id() == id; };
        if (std::ranges::none_of(rows, isItsRow)) {
            rows.emplace_back(recipe.Spawn({.parent = parent})->template Get<Row>())->player = car;
        }
    }
}

/// A new end row starts as its car's live row last stood. A car that has gone leaves nothing else to show,
/// and once the room is gone only the live rows know the names that it gave.
void StartLikeLiveRows(const std::vector<Ref<ZK_UI_NetworkPlayerEndScore>>& endRows,
                       const std::vector<Ref<ZK_UI_NetworkPlayerScore>>& liveRows) {
    for (ZK_UI_NetworkPlayerEndScore* end : endRows) {
        const auto live =
            std::ranges::find(liveRows, end->player.Id(), [](const auto& row) { return row->player.Id(); });
        if (end->playerName->text.empty() && live != liveRows.end()) {
            end->playerPlace->text = (*live)->playerPlace->text;
            end->playerName->text = (*live)->playerName->text;
            end->playerScore->text = (*live)->playerScore->text;
        }
    }
}

}  // namespace

void ZK_UICanvasManager::OnCreate() {
    canvas = Get<Canvas>();
    canvas->SetEnabled(false);
    gamePlayPanel->SetActive(false);
}

void ZK_UICanvasManager::OnEnable() {
    ZK_GameplayManager::OnPlayerSpawned.Subscribe(*this, [this](ZK_PlayerManager& car) { player = car; });
    ZK_GameplayManager::OnRaceStarted.Subscribe(*this, &ZK_UICanvasManager::ShowRace);
    ZK_GameplayManager::OnRaceFinished.Subscribe(*this, &ZK_UICanvasManager::ShowResult);
    ZK_GameplayManager::OnRacePaused.Subscribe(*this,
                                               [this](bool paused) { optionsPanel->SetActive(paused); });
    ZK_PlayerManager::OnDriftScoreAchieved.Subscribe(*this, &ZK_UICanvasManager::ShowBankedCombo);
    multiplayerPanel->SetActive(true);
}

void ZK_UICanvasManager::OnDisable() {
    ZK_GameplayManager::OnPlayerSpawned.Unsubscribe(*this);
    ZK_GameplayManager::OnRaceStarted.Unsubscribe(*this);
    ZK_GameplayManager::OnRaceFinished.Unsubscribe(*this);
    ZK_GameplayManager::OnRacePaused.Unsubscribe(*this);
    ZK_PlayerManager::OnDriftScoreAchieved.Unsubscribe(*this);
}

void ZK_UICanvasManager::OnFrame() {
    CheckNetworkPlayers();
}

void ZK_UICanvasManager::AfterFrame() {
    ShowClock();
    if (!player) {
        return;
    }
    const float driftTime = ZK_Settings::Instance().driftTime;
    currentPoints->text = FormatFixed(player->currentDriftPoints);
    currentCoins->text = FormatFixed(player->totalDriftCoins);
    currentMP->text = fmt::format("{} X", player->currentMP);
    comboSlider->SetValue(InverseLerp(0.0f, driftTime, player->totalDriftTime));
    // An empty track would stand on every road; the timer runs only while a slide warms up or a combo lasts.
    comboSlider->Object().SetActive(player->totalDriftTime > 0.0f);
    currentPointsPanel->SetActive(player->totalDriftTime > driftTime);
}

void ZK_UICanvasManager::ShowClock() const {
    const ZK_GameplayManager* race = ZK_GameplayManager::Instance();
    if (!countDown || race == nullptr) {
        return;
    }
    const int seconds = std::max(0, static_cast<int>(std::ceil(race->currentTimer)));
    const bool timed = race->gameType == ZK_GameplayManager::GameType::CountDown;
    countDown->text = timed ? fmt::format("{}:{:02}", seconds / 60, seconds % 60) : std::string();
}

void ZK_UICanvasManager::ShowRace() {
    canvas->SetEnabled(true);
    gamePlayPanel->SetActive(true);
    gameOverPanel->SetActive(false);
}

void ZK_UICanvasManager::ShowBankedCombo(ZK_PlayerManager& car) {
    totalPointsPanel->SetActive(true);
    if (auto* flash = totalPointsPanel->Get<Animator>()) {
        flash->Replay();
    }
    WriteAll(totalPointsText, FormatFixed(car.SubTotalPoints()));
}

void ZK_UICanvasManager::ShowResult(ZK_PlayerManager& car) {
    gamePlayPanel->SetActive(false);
    gameOverPanel->SetActive(true);
    WriteAll(totalPointsText, FormatFixed(car.SubTotalPoints()));
    WriteAll(totalAwardText, fmt::format("{} $", car.WholeCoins()));
    WriteAll(totalDriftDistanceText, FormatFixed(car.totalDriftDistance) + " M");
    gameOverPanel->Broadcast("Animate");
    gameOverPanel->Broadcast("GetNumber");
    ListNetworkPlayersEndRace();
}

void ZK_UICanvasManager::CheckNetworkPlayers() {
    AddMissingRows(allNetworkPlayerScores, networkPlayerScorePrefab, networkPlayerScoreContent);
}

void ZK_UICanvasManager::ListNetworkPlayersEndRace() {
    AddMissingRows(allNetworkPlayerEndScores, networkPlayerEndScorePrefab, networkPlayerEndScoreContent);
    StartLikeLiveRows(allNetworkPlayerEndScores, allNetworkPlayerScores);
}

void ZK_UICanvasManager::Restart() {
    if (ZK_GameplayManager* race = ZK_GameplayManager::Instance()) {
        race->Restart();
    }
}

void ZK_UICanvasManager::Quit() {
    if (ZK_GameplayManager* race = ZK_GameplayManager::Instance()) {
        race->Quit();
    }
}

}  // namespace driftline
