#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/event.h"
#include "engine/physics/contacts.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/template.h"
#include "shooter/conventions.h"

namespace driftline {
class ParticleEmitter;
class Slider;
}  // namespace driftline

namespace driftline::fennic {

class PlayerStats;
class WeaponController;

enum class DirectionalJumpMethod { None, InputBased, ForwardMovement };
enum class CancelWallRunMethod { None, Timer };
enum class DashMethod { ForwardAlways, InputBased, Free };

/// The first-person body: a rigid body pushed by forces. It sees to the speed cap, stamina and walls in each
/// physics step by itself; the player's states call the rest. Speeds are metres a second.
class PlayerMovement : public Component, public ContactListener {
public:
    struct Events {
        Event<> OnMove, OnJump, OnLand, OnCrouch, OnStopCrouch, OnSprint, OnSpawn, OnSlide;
        Event<> OnStartWallRun, OnStopWallRun, OnWallBounce, OnStartDash, OnDashing, OnEndDash;
    };

    struct FootStepsAudio {
        std::vector<AudioClipPtr> defaultStep, grassStep, metalStep, mudStep, woodStep;
    };

    struct DashSpent {};

    Ref<SceneObject> playerCam;    ///< The camera rig: pitch, yaw and roll.
    Ref<SceneObject> orientation;  ///< The yaw alone.
    Ref<SceneObject> UI;
    Ref<SceneObject> dashUIContainer;
    Template dashUIElement;
    Ref<PlayerStats> stats;
    Ref<RigidBody> rb;
    Ref<WeaponController> weapon;
    Events events;

    // Looking
    float xRotation = 0.0f;  ///< Pitch.
    float desiredX = 0.0f;   ///< Yaw.
    float sensitivityX = 4.0f;
    float sensitivityY = 4.0f;
    float controllerSensitivityX = 35.0f;
    float controllerSensitivityY = 35.0f;
    float aimingSensitivityMultiplier = 0.4f;
    float normalFOV = 0.0f;
    float runningFOV = 0.0f;
    float wallrunningFOV = 0.0f;
    float fadeInFOVAmount = 0.0f;
    float fadeOutFOVAmount = 0.0f;
    bool applyAimAssist = false;
    float maximumDistanceToAssistAim = 0.0f;
    float aimAssistSpeed = 0.0f;
    float aimAssistSensitivity = 3.0f;  ///< The radius of the sphere that looks for an enemy.
    Ref<SceneObject> target;

    // Walking and running
    bool canRunBackwards = false;
    bool canRunWhileShooting = false;
    bool autoRun = false;
    bool alternateSprint = false;  ///< The key toggles.
    float loseSpeedDeceleration = 0.0f;
    float acceleration = 4500.0f;
    float currentSpeed = 20.0f;  ///< The limit in force, not the speed.
    float runSpeed = 0.0f;
    float walkSpeed = 0.0f;
    float maxSpeedAllowed = 40.0f;
    bool grounded = false;
    LayerMask whatIsGround;
    float frictionForceAmount = 0.175f;
    float threshold = 0.01f;
    float maxSlopeAngle = 35.0f;
    bool useSpeedLines = false;
    Ref<ParticleEmitter> speedLines;
    float minSpeedToUseSpeedLines = 0.0f;
    float speedLinesAmount = 1.0f;

    // Crouching and sliding
    bool alternateCrouch = false;  ///< The key toggles.
    bool isCrouching = false;
    float crouchSpeed = 0.0f;
    float crouchTransitionSpeed = 0.0f;
    Vec3 crouchScale{1.0f, 0.5f, 1.0f};
    bool allowSliding = false;
    float slideForce = 400.0f;
    float slideCounterMovement = 0.2f;

    // Jumping
    bool canJump = true;
    bool canJumpWhileCrouching = false;
    bool allowCrouchWhileJumping = false;
    int maxJumps = 0;
    int jumpCount = 0;  ///< Jumps left before landing.
    bool resetJumpsOnWallrun = false;
    bool resetJumpsOnWallBounce = false;
    bool doubleJumpResetsFallDamage = false;
    float jumpCooldown = 0.25f;
    float coyoteJumpTime = 0.0f;  ///< How long after leaving a ledge the ground still counts.
    bool canCoyote = false;
    float jumpForce = 550.0f;
    DirectionalJumpMethod directionalJumpMethod = DirectionalJumpMethod::None;
    float directionalJumpForce = 0.0f;
    float controlAirborne = 0.5f;

    // Stamina, in seconds of running
    bool usesStamina = false;
    float stamina = 0.0f;
    float minStaminaRequiredToRun = 0.0f;
    float maxStamina = 0.0f;
    float staminaRegenMultiplier = 0.0f;
    bool LoseStaminaWalking = false;
    float staminaLossOnJump = 0.0f;
    float staminaLossOnSlide = 0.0f;
    bool canRun = false;
    Ref<Slider> staminaSlider;

    // Walls
    bool canWallRun = false;
    bool wallRunning = false;
    bool useGravity = false;  ///< While wall running.
    CancelWallRunMethod cancelWallRunMethod = CancelWallRunMethod::None;
    float wallRunDuration = 0.0f;
    float wallrunCameraTiltAmount = 0.0f;
    float cameraTiltTransationSpeed = 0.0f;
    float wallrunGravityCounterForce = 0.0f;
    float wallMinimumHeight = 0.0f;
    float maxWallRunSpeed = 0.0f;
    float stopWallRunningImpulse = 0.0f;
    float upwardsWallJumpForce = 0.0f;
    float normalWallJumpForce = 0.0f;
    LayerMask whatIsWallRunWall;  ///< The floors too: the height above them is measured against it.
    bool canWallBounce = false;
    float wallBounceForce = 0.0f;
    float wallBounceUpwardsForce = 0.0f;
    float oppositeWallDetectionDistance = 1.0f;

    // Dashing
    DashMethod dashMethod = DashMethod::ForwardAlways;
    bool canDash = false;
    bool dashing = false;
    bool damageProtectionWhileDashing = false;
    bool canShootWhileDashing = false;
    float dashForce = 0.0f;
    float dashDuration = 0.0f;
    bool infiniteDashes = false;
    int amountOfDashes = 3;
    int currentDashes = 0;
    float dashCooldown = 0.0f;

    // Footsteps
    FootStepsAudio footsteps;
    float footstepVolume = 0.0f;
    float footstepSpeed = 0.0f;

    bool CanJump() const { return canJump; }
    bool ReadyToJump() const { return readyToJump; }
    Vec3 PlayerScale() const { return playerScale; }
    float Speed() const { return rb->velocity.Length(); }
    bool IsMoving() const;
    bool HasFooting() const { return grounded || wallRunning; }
    bool wallLeft() const { return wallLeftHit.has_value(); }
    bool wallRight() const { return wallRightHit.has_value(); }
    bool wallOpposite() const { return wallOppositeHit.has_value(); }

    /// Friction acts in any case; the input pushes only when `move` is set.
    void Movement(bool move);
    void HandleVelocities();
    void HandleSpeedLines();
    void Look();
    void FootSteps();
    void StartCrouch();
    /// One step toward the standing height.
    void StopCrouch();
    void Jump();
    void ResetJump() { readyToJump = true; }
    void HandleCoyoteJump();
    void ResetStamina() { stamina = maxStamina; }
    /// A charge has just been spent: takes its icon away and starts its cooldown.
    void RegainDash(const Component& sender, DashSpent args);
    void RegainDash();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnPhysicsStep() override;
    void OnContactBegin(const Collision& collision) override;
    void OnContactStay(const Collision& collision) override;

    void StandOn(Vec3 floorNormal);
    void StopGrounded();
    void HandleStamina();
    void RegainAndSpendStamina(float dt);
    void SpendStamina(float amount);
    void ShowStamina(bool hasChanged) const;

    Vec2 VelocityRelativeToLook() const;
    void ApplyFriction(Vec2 mag);
    void LimitInput(Vec2 mag) const;
    void DeliverPush();
    void ChooseRunningSpeed();
    void PlayFootstep() const;

    void JumpOffWall();
    void JumpOffGroundOrAir();
    void SteerAirJump();

    void FindAssistTarget();
    void AssistAim();
    float TargetRoll() const;

    std::optional<RayHit> FindWall(Vec3 direction, float reach) const;
    bool IsHighEnoughForWalls() const;
    void HandleWallBounce();
    void HandleWallRun();
    void WallRun();
    void StartWallRun();
    void StopWallRun();

    Ref<AudioSource> _audio;
    Vec3 playerScale = Vec3::one;
    Vec3 normalVector = Vec3::up;  ///< Of the last floor that was touched.
    Vec3 pendingPush;              ///< The input's force, gathered for the next physics step.
    bool cancellingGrounded = false;
    bool readyToJump = true;
    bool hasJumped = false;
    float coyoteTimer = 0.0f;
    float stepTimer = 0.0f;
    std::optional<RayHit> wallLeftHit;
    std::optional<RayHit> wallRightHit;
    std::optional<RayHit> wallOppositeHit;
    Vec3 wallNormal;
    Vec3 wallDirection;
    float wallRunTimer = 0.0f;
    float wallRunRotation = 0.0f;
    std::vector<Ref<SceneObject>> dashElements;
};

}  // namespace driftline::fennic
