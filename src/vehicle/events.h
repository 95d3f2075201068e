#pragma once

#include <string_view>

#include "engine/core/event.h"

namespace driftline {

class VKTA_AI;
class VKTA_Camera;
class VKTA_CarController;
class VKTA_UIManager;
struct Collision;

/// How cars, cameras, HUDs and computer drivers announce themselves. "Spawned" is raised whenever one is
/// enabled, and "destroyed" whenever it is disabled.
class VKTA_Events {
public:
    static inline Event<VKTA_CarController&> OnVKTASpawned;
    static inline Event<VKTA_CarController&> OnVKTADestroyed;
    static inline Event<VKTA_AI&> OnVKTAAISpawned;
    static inline Event<VKTA_AI&> OnVKTAAIDestroyed;
    /// When a contact begins, and in every step for which it lasts.
    static inline Event<VKTA_CarController&, const Collision&> OnVKTACollision;
    static inline Event<VKTA_Camera&> OnVKTACameraSpawned;
    static inline Event<VKTA_UIManager&> OnVKTAUISpawned;
    static inline Event<VKTA_UIManager&> OnVKTAUIDestroyed;
    /// A line for the HUD's pop-up.
    static inline Event<std::string_view> OnVKTAUIInformer;

    static void Event_OnVKTASpawned(VKTA_CarController& car) { OnVKTASpawned.Raise(car); }
    static void Event_OnVKTADestroyed(VKTA_CarController& car) { OnVKTADestroyed.Raise(car); }
    static void Event_OnVKTAAISpawned(VKTA_AI& driver) { OnVKTAAISpawned.Raise(driver); }
    static void Event_OnVKTAAIDestroyed(VKTA_AI& driver) { OnVKTAAIDestroyed.Raise(driver); }
    static void Event_OnVKTACollision(VKTA_CarController& car, const Collision& collision) {
        OnVKTACollision.Raise(car, collision);
    }
    static void Event_OnVKTACameraSpawned(VKTA_Camera& camera) { OnVKTACameraSpawned.Raise(camera); }
    static void Event_OnVKTAUISpawned(VKTA_UIManager& hud) { OnVKTAUISpawned.Raise(hud); }
    static void Event_OnVKTAUIDestroyed(VKTA_UIManager& hud) { OnVKTAUIDestroyed.Raise(hud); }
    static void Event_OnVKTAUIInformer(std::string_view text) { OnVKTAUIInformer.Raise(text); }
};

}  // namespace driftline
