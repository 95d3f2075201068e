/*
 * Scores a car's drifting. On the machine that drives the car, OnFrame lets a slide earn points
 * and coins into a running combo, and banks the combo when the drift timer drops below the
 * required time. A hard collision throws the running points away instead. In a room the points are
 * streamed; on remote copies they wait in the n_ fields until OnPhysicsStep copies them into the
 * ordinary ones, so readers use the same fields for either kind of car.
 */
#include "career/player_manager.h"

#include "career/career_assets.h"
#include "career/gameplay_manager.h"
#include "career/ui/create_audio_source.h"
#include "career/upgrades/mod_applier.h"
#include "engine/core/random.h"
#include "engine/net/client/network.h"
#include "engine/physics/physics.h"
#include "online/vehicle/netplay_sync.h"
#include "vehicle/car_controller.h"
#include "vehicle/drivetrain/axle.h"

namespace driftline {
namespace {

constexpr float slidingFromSlip = 0.35f;
constexpr float comboGraceSeconds = 1.5f;
constexpr float yawAssist = 1.25f;  ///< rad/s² at full steering.
constexpr float tyreForceHeight = 0.1f;
constexpr float groundSearchDepth = 10.0f;
constexpr float audibleLossAbovePoints = 10.0f;
constexpr float crashVolume = 0.75f;
/// Far more than any race earns. What another player streams is held within it, so that the standings' sums
/// stay figures that a row can show.
constexpr float mostPoints = 1e9f;

struct MultiplierStep {
    int thousandPoints;
    int multiplier;
};

constexpr MultiplierStep multiplierSteps[] = {{0, 1}, {1, 2}, {3, 3}, {5, 4}, {10, 5}, {20, 10}};

/// The speed into the obstacle, of which a contact with the ground keeps next to nothing.
float ImpactOf(const Collision& collision, Vec3 up) {
    const Vec3 normal = collision.contacts.front().normal;
    // The closing speed is scaled by how far the normal is from the car's up axis. At 10 m/s, a
    // wall with a level normal gives 10, and flat ground under an upright car gives 0.
    return std::abs(Dot(normal, collision.relativeVelocity * (1.0f - std::abs(Dot(up, normal)))));
}

}  // namespace

void ZK_PlayerManager::SetAuthoringDefaults() {
    Object().GetOrAdd<VKTA_NetplaySync>();
    Object().GetOrAdd<NetworkView>();
}

VKTA_CarController* ZK_PlayerManager::CarController() const {
    if (!_carController) {
        // Looked up on first use and again for as long as it isn't found, so callers need not wait
        // for OnCreate.
        _carController = Get<VKTA_CarController>();
    }
    return _carController;
}

ZK_ModApplier* ZK_PlayerManager::ModApplier() const {
    if (!_modApplier) {
        _modApplier = Get<ZK_ModApplier>();
    }
    return _modApplier;
}

void ZK_PlayerManager::CheckGroundGap() {
    const auto* wheel = GetInChildren<PhysicsWheel>();
    if (wheel == nullptr) {
        return;
    }
    const Vec3 wheelPosition = wheel->Object().Position();
    if (const auto ground = Physics::Raycast(wheelPosition, Vec3::down, groundSearchDepth)) {
        const Vec3 position = Object().Position();
        const float wheelHeight = wheel->radius + 0.5f * wheel->suspensionDistance;
        // Sets only the height, so that the wheel rests on the ground found. With ground at 2, the
        // car's origin 0.5 from the wheel's, a radius of 0.4 and a suspension of 0.2, the origin
        // goes to 2 + 0.5 + 0.5 = 3. With no ground within the search depth the car stays put.
        Object().SetPosition(
            position.WithY(ground->point.y + std::abs(position.y - wheelPosition.y) + wheelHeight));
    }
}

void ZK_PlayerManager::TakeOffline() {
    if (auto* view = Get<NetworkView>()) {
        view->Destroy();
    }
    if (auto* sync = Get<VKTA_NetplaySync>()) {
        sync->Destroy();
    }
}

void ZK_PlayerManager::WriteState(StateStream& stream) const {
    // ReadState must read the same values in the same order.
    stream.Write(currentDriftPoints, totalDriftPoints);
}

void ZK_PlayerManager::ReadState(StateStream& stream, const MessageInfo& /*info*/) {
    stream.Read(n_currentDriftPoints, n_totalDriftPoints);
    n_currentDriftPoints = Clamp(n_currentDriftPoints, 0.0f, mostPoints);
    n_totalDriftPoints = Clamp(n_totalDriftPoints, 0.0f, mostPoints);
}

void ZK_PlayerManager::OnCreate() {
    if (CarController() == nullptr) {
        // The frame and physics methods use the controller without a null check, so the component
        // must not run without one.
        SetEnabled(false);
        return;
    }
    for (const VKTA_WheelCollider* wheel : CarController()->AllWheelColliders()) {
        wheel->WheelCollider().forceAppPointDistance = tyreForceHeight;
    }
}

void ZK_PlayerManager::OnEnable() {
    lastPosition = Object().Position();
    CheckGroundGap();
}

void ZK_PlayerManager::OnFrame() {
    if (!IsScoringHere()) {
        return;
    }
    const ZK_Settings& settings = ZK_Settings::Instance();
    // Converted to km/h, the unit in which driftSpeed is compared.
    const float speed = CarController()->Rigid().velocity.Length() * kmhPerMetrePerSecond;
    driftingNow = IsSliding();
    if (canScore && driftingNow && speed >= settings.driftSpeed) {
        Earn(Time::Delta());
    } else {
        totalDriftTime -= Time::Delta();
    }
    // The cap sets the longest pause a combo survives. With a driftTime of 2 the timer stops at
    // 3.5, so a long slide leaves 1.5 seconds to start another; one that ended at 2.4 leaves 0.4.
    totalDriftTime = Clamp(totalDriftTime, 0.0f, settings.driftTime + comboGraceSeconds);
    if (currentDriftPoints > 0.0f && totalDriftTime < settings.driftTime) {
        BankCombo();
    }
    // Comes after banking, so an emptied combo brings the multiplier back to 1 in the same frame.
    UpdateMultiplier();
    lastPosition = Object().Position();
}

void ZK_PlayerManager::OnPhysicsStep() {
    if (IsRemoteCopy()) {
        totalDriftPoints = n_totalDriftPoints;
        currentDriftPoints = n_currentDriftPoints;
    }
    const VKTA_CarController& car = *CarController();
    const float turn = car.steerInput_P * static_cast<float>(car.direction) * yawAssist;
    // Applied as an acceleration, so the car's mass does not matter. Half steering with a
    // direction of 1 gives 0.625 rad/s². Remote copies get it too.
    car.Rigid().AddRelativeTorque(Vec3::up * turn, ForceMode::Acceleration);
}

void ZK_PlayerManager::OnContactBegin(const Collision& collision) {
    const ZK_Settings& settings = ZK_Settings::Instance();
    // Contacts must be known to exist before ImpactOf takes the first one. A remote copy loses its
    // combo through the stream, not through its own collisions.
    if (IsRemoteCopy() || !settings.resetDriftPointsAfterCollision || collision.contacts.empty()) {
        return;
    }
    const bool isHard = ImpactOf(collision, Object().Up()) >= settings.minimumCollision;
    if (isHard && !settings.ignoreLayers.Contains(collision.Object().Layer())) {
        LoseCombo();
    }
}

bool ZK_PlayerManager::IsScoringHere() const {
    const ZK_GameplayManager* race = ZK_GameplayManager::Instance();
    if (race == nullptr || !CarController()->canControl) {
        return false;
    }
    // Offline no connection is needed. In a room only the owner's machine scores, or the streamed
    // points would be counted against a second tally.
    return race->offlineMode || (Network::IsConnectedAndReady() && !IsRemoteCopy());
}

bool ZK_PlayerManager::IsSliding() const {
    // The left rear wheel speaks for the whole car.
    const VKTA_Axle* rear = CarController()->RearAxle();
    return rear != nullptr && rear->leftWheelCollider &&
           std::abs(rear->leftWheelCollider->wheelSlipAmountSideways) >= slidingFromSlip;
}

void ZK_PlayerManager::Earn(float dt) {
    const ZK_Settings& settings = ZK_Settings::Instance();
    totalDriftTime += dt;
    totalDriftDistance += Distance(lastPosition, Object().Position());
    // The slide must first last driftTime; the time before that earns nothing, though its distance
    // counts.
    if (totalDriftTime >= settings.driftTime) {
        const int pointsPerSecond = settings.driftPointsMP * currentMP;
        // The multiplier speeds up points and slows down coins, and the rate is cut to a whole
        // number. At a multiplier of 4, a driftPointsMP of 100 gives 400 points a second and a
        // driftCoinsMP of 50 gives 12 coins.
        const int coinsPerSecond = settings.driftCoinsMP / currentMP;
        currentDriftPoints += dt * static_cast<float>(pointsPerSecond);
        currentDriftCoins += dt * static_cast<float>(coinsPerSecond);
    }
}

void ZK_PlayerManager::BankCombo() {
    // The running sums are emptied as they are added, so a combo is banked once and listeners
    // already see the new totals.
    totalDriftPoints += std::exchange(currentDriftPoints, 0.0f);
    totalDriftCoins += std::exchange(currentDriftCoins, 0.0f);
    OnDriftScoreAchieved.Raise(*this);
}

void ZK_PlayerManager::UpdateMultiplier() {
    const int thousands = FloorToInt(currentDriftPoints / 1000.0f);
    for (const MultiplierStep& step : multiplierSteps) {
        // Only an exact match changes the multiplier; between steps the last one holds. 3400
        // points give 3, and 4200 match no step and keep it at 3 until 5000.
        if (step.thousandPoints == thousands) {
            currentMP = step.multiplier;
        }
    }
}

// The running coins stay, and go with the next combo.
void ZK_PlayerManager::LoseCombo() {
    const std::vector<AudioClipPtr>& clips = ZK_Settings::Instance().crashedAudioClips;
    // Tested before the points are cleared below, since the sound depends on how much is lost.
    if (currentDriftPoints > audibleLossAbovePoints && !clips.empty()) {
        const AudioClipPtr& clip = Random().Pick(clips);
        ZK_CreateAudioSource::NewAudioSource(Object(), "Crashed SFX", 0.0f, 0.0f, crashVolume, clip, false,
                                             true, true);
    }
    // With the timer at zero, the next slide must last the full driftTime before it earns again.
    totalDriftTime = 0.0f;
    currentDriftPoints = 0.0f;
}

}  // namespace driftline
