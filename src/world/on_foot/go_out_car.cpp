#include "world/on_foot/go_out_car.h"

#include "engine/net/client/network.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/scene/find.h"
#include "engine/scene/showing.h"
#include "vehicle/car_controller.h"
#include "vehicle/scene_manager.h"
#include "vehicle_control/hud/character_controller.h"
#include "vehicle_control/input/input_manager.h"
#include "world/on_foot/player_car_collider.h"

namespace driftline {
namespace {

// Metres from the middle of the car, in order of preference: the driver's side, the other, behind, in front.
constexpr Vec3 exits[] = {{-2.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f}, {0.0f, 0.0f, -3.8f}, {0.0f, 0.0f, 3.8f}};
constexpr Vec3 roof{0.0f, 1.5f, 0.0f};
constexpr std::string_view figureNames[] = {VKTA_CharacterController::figureName, "Rider"};
constexpr float elbowRoom = 0.4f;
constexpr float deepestStep = 3.0f;

/// The ground at that offset, unless something stands there or on the way.
std::optional<Vec3> FreeGround(Vec3 middleOfCar, Vec3 offset, LayerMask obstacles) {
    const Vec3 spot = middleOfCar + offset;
    if (Physics::Linecast(middleOfCar, spot, obstacles, Triggers::Skip) ||
        !Physics::OverlapSphere(spot + Vec3::up * elbowRoom, elbowRoom, LayerMask::castable, Triggers::Skip)
             .empty()) {
        return std::nullopt;
    }
    const std::optional<RayHit> ground =
        Physics::Raycast(spot, Vec3::down, deepestStep, obstacles, Triggers::Skip);
    return ground ? ground->point : spot;
}

/// The doors and other panels are on a layer of their own, and are no more in the way than the body is.
LayerMask AllButLayersOf(const SceneObject& car) {
    LayerMask others = LayerMask::castable.Without(car.Layer());
    car.ForEachInChildren<Collider>([&others](const Collider& part) {
        if (!part.IsTrigger()) {
            others = others.Without(part.Object().Layer());
        }
    });
    return others;
}

}  // namespace

void GoOutCar::OnFirstFrame() {
    Player = ply = FindObject(walkerName);
    pw = ply ? ply->Get<NetworkView>() : nullptr;
    ShowIfLinked(Player, false);
    ShowIfLinked(PlayerControll, false);
}

void GoOutCar::SetWalking(bool walking) const {
    if (!Player) {
        return;
    }
    ShowIfLinked(PlayerControll, walking);
    ShowIfLinked(Player, walking);
    for (SceneObject* driving : {MobileControll, vkta_Camera, vkta_Cinematic}) {
        ShowIfLinked(driving, !walking);
    }
}

void WalkerSpawner::OnCreate() {
    if (SceneObject* walker = Network::Spawn(templatePath, Object().Position(), Object().Rotation())) {
        walker->SetName(GoOutCar::walkerName);
    }
}

void CarHandOver::OnEnable() {
    car = IsRemoteCopy() ? nullptr : VKTA_SceneManager::Instance().activePlayerVehicle.Get();
    if (car) {
        couldControl = std::exchange(car->canControl, false);
        ObeyDrivingKeys(false);
        ShowCarVacant(true);
        StandBesideCar();
    }
}

void CarHandOver::OnDisable() {
    if (car) {
        car->canControl = couldControl;
        ObeyDrivingKeys(true);
        ShowCarVacant(false);
    }
}

// Every car obeys the input manager's commands, with or without a driver, and the walker's run key shifts up.
void CarHandOver::ObeyDrivingKeys(bool obey) {
    if (VKTA_InputManager* keys = VKTA_InputManager::Existing()) {
        keys->SetEnabled(obey);
    }
}

void CarHandOver::StandBesideCar() const {
    const SceneObject& body = car->Object();
    const Quat heading = Quat::Look(body.Forward().WithY(0.0f));
    // Where the character last stood may be where it is about to look for room.
    Object().SetWorldPose({body.Position() + roof, heading});
    for (const Vec3 exit : exits) {
        if (const auto ground = FreeGround(body.Position(), heading * exit, AllButLayersOf(body))) {
            Object().SetPosition(*ground);
            return;
        }
    }
}

void CarHandOver::ShowCarVacant(bool vacant) const {
    for (const std::string_view figure : figureNames) {
        ShowIfLinked(car->Object().FindDescendant(figure), !vacant);
    }
    // The root keeps its own tag.
    for (const Collider* collider : car->GetAllInChildren<Collider>()) {
        if (!collider->IsTrigger() && &collider->Object() != &car->Object()) {
            collider->Object().SetTag(vacant ? Player_CarCollider::carTag : "");
        }
    }
}

}  // namespace driftline
