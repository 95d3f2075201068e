#pragma once

#include "engine/scene/component.h"

namespace driftline::fennic {

class GameControlsActions;
class PlayerActions;
class PlayerMovement;

/// Turns the actions into the plain values that the rest of the shooter reads. Every player brings one; the
/// first outlives its scene and the later ones remove themselves. The values start afresh with each run.
class InputManager : public Component {
public:
    static constexpr std::string_view templateName = "InputManager";

    /// Right and forward. The movement clears either for the rest of a frame while it is too fast that way.
    static inline float x;
    static inline float y;
    static inline float mousex;
    static inline float mousey;
    static inline float controllerx;
    static inline float controllery;  ///< Positive when the stick is pulled back.
    static inline float scrolling;    ///< Only its sign counts.

    static inline bool shooting;
    static inline bool reloading;
    static inline bool melee;
    static inline bool interacting;
    static inline bool dropping;
    static inline bool crouching;
    static inline bool crouchingDown;
    static inline bool sprinting;
    static inline bool aiming;
    static inline bool jumping;  ///< From the frame of the press through the next physics step.
    static inline bool dashing;  ///< For the frame of the press.
    static inline bool nextweapon;
    static inline bool previousweapon;
    static inline bool inspecting;
    static inline bool pausing;
    static inline bool invertedAxis;

    static inline float sensitivity_x;
    static inline float sensitivity_y;
    static inline float controllerSensitivityX;
    static inline float controllerSensitivityY;
    static inline float aimingSensitivityMultiplier;

    static inline PlayerActions* inputActions;
    static inline Ref<InputManager> inputManager;

    static bool HasMovement() { return x != 0.0f || y != 0.0f; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void AfterFrame() override;

    static void ResetValues();
    static GameControlsActions& Controls();
    static void RestartMap();
    static void ReadMovement();
    static void ReadLookDevices();
    static void ReadButtons();
    void CopyLookSettings() const;
    void ReadStances();
    Routine HoldJump();

    /// A press that no frame has consumed yet.
    bool toggleCrouching = false;
    bool toggleSprinting = false;
    bool toggleAiming = false;
    bool jumpPressed = false;
    Ref<PlayerMovement> player;
};

}  // namespace driftline::fennic
