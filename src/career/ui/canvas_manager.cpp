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

/// For each car of the race that `isShown` passes and that has no row yet.
template <class Row, class Shown>
void AddMissingRows(std::vector<Ref<Row>>& rows, const Template& recipe, SceneObject* parent, Shown isShown) {
    const ZK_GameplayManager* race = ZK_GameplayManager::Instance();
    if (race == nullptr || !recipe) {
        return;
    }
    for (const auto& [viewId, car] : race->allNetworkPlayers) {
        // By identity, which still tells cars apart once they are gone.
        const auto isItsRow = [id = car.Id()](const Ref<Row>& row) { return row->player.Id() == id; };
        if (isShown(car) && std::ranges::none_of(rows, isItsRow)) {
            rows.emplace_back(recipe.Spawn({.parent = parent})->template Get<Row>())->player = car;
        }
    }
}

/// The standings let go of a car that went while its player stayed, and a row whose car went before the row
/// could learn its name has nothing to show.
void DropRowsOfRemovedCars(std::vector<Ref<ZK_UI_NetworkPlayerScore>>& rows) {
    const ZK_GameplayManager* race = ZK_GameplayManager::Instance();
    if (race == nullptr) {
        return;
    }
    const auto isRemoved = [race](const ZK_UI_NetworkPlayerScore& row) {
        const auto standsIn = [id = row.player.Id()](const auto& entry) { return entry.second.Id() == id; };
        const bool blank = !row.player && row.playerName->text.empty();
        return blank || std::ranges::none_of(race->allNetworkPlayers, standsIn);
    };
    std::erase_if(rows, [&isRemoved](const Ref<ZK_UI_NetworkPlayerScore>& row) {
        if (!isRemoved(*row)) {
            return false;
        }
        row->Object().Destroy();
        return true;
    });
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
    DropRowsOfRemovedCars(allNetworkPlayerScores);
    const auto isPresent = [](const Ref<ZK_PlayerManager>& car) { return static_cast<bool>(car); };
    AddMissingRows(allNetworkPlayerScores, networkPlayerScorePrefab, networkPlayerScoreContent, isPresent);
}

// A car that has gone is listed as its live row last showed it.
void ZK_UICanvasManager::ListNetworkPlayersEndRace() {
    const auto hasLiveRow = [this](const Ref<ZK_PlayerManager>& car) {
        return car || std::ranges::any_of(allNetworkPlayerScores, [id = car.Id()](const auto& row) {
                   return row->player.Id() == id;
               });
    };
    AddMissingRows(allNetworkPlayerEndScores, networkPlayerEndScorePrefab, networkPlayerEndScoreContent,
                   hasLiveRow);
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
