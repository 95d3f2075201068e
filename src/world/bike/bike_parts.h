#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/template.h"

// What is authored for a BikeControll. Its speeds are metres a second times 2.7.
namespace driftline {

class AudioSource;
class Light;
class ParticleEmitter;

struct ConnectWheel {
    Ref<SceneObject> wheelFront;
    Ref<SceneObject> wheelBack;
    Ref<SceneObject> AxleFront;  ///< An axle carries its wheel, and rides up and down with the ground.
    Ref<SceneObject> AxleBack;
};

struct WheelSetting {
    float Radius = 0.3f;
    float Weight = 1000.0f;
    float Distance = 0.2f;  ///< The suspension's travel.
};

struct BikeWheels {
    ConnectWheel wheels;
    WheelSetting setting;
};

struct BikeLights {
    std::vector<Ref<Light>> brakeLights;
};

struct BikeSounds {
    Ref<AudioSource> IdleEngine;
    Ref<AudioSource> LowEngine;
    Ref<AudioSource> HighEngine;
    Ref<AudioSource> lowCrash;
    Ref<AudioSource> nitro;
    Ref<AudioSource> switchGear;
};

struct BikeParticles {
    Template brakeParticlePrefab;
    Ref<ParticleEmitter> shiftParticle1;
    Ref<ParticleEmitter> shiftParticle2;
};

/// How the ground with one tag sounds, and what it throws up.
struct HitGround {
    std::string tag = "street";
    bool grounded = false;  ///< Loose ground, which a tyre stirs up just by rolling.
    AudioClipPtr brakeSound{};
    AudioClipPtr groundSound{};
    Color brakeColor = Color::white;
};

struct BikeSetting {
    bool showNormalGizmos = false;
    std::vector<HitGround> hitGround;
    Ref<SceneObject> bikerMan;
    std::vector<Ref<SceneObject>> cameraSwitchView;
    Ref<SceneObject> MainBody;   ///< All that is seen to lean and lift; the rigid body stays upright.
    Ref<SceneObject> bikeSteer;  ///< Turns about its own up axis.

    float maxWheelie = 40.0f;
    float speedWheelie = 30.0f;  ///< Degrees a second at speed 10, and less the faster it goes.
    float slipBrake = 3.0f;      ///< Divides the rear grip while brake and throttle are both held.
    float springs = 35000.0f;
    float dampers = 4000.0f;
    float bikePower = 120.0f;
    float shiftPower = 150.0f;  ///< In place of `bikePower` while the boost lasts.
    float brakePower = 8000.0f;
    Vec3 shiftCentre{0.0f, -0.6f, 0.0f};  ///< The centre of mass.
    float maxSteerAngle = 30.0f;
    float maxTurn = 1.5f;  ///< Degrees of lean to a degree of steering, at speed 100.
    float shiftDownRPM = 1500.0f;
    float shiftUpRPM = 4000.0f;
    float idleRPM = 700.0f;
    float stiffness = 1.0f;
    bool automaticGear = true;
    std::vector<float> gears = {-10.0f, 9.0f, 6.0f, 4.5f, 3.0f, 2.5f};  ///< Reverse first.
    float LimitBackwardSpeed = 60.0f;
    float LimitForwardSpeed = 220.0f;
};

}  // namespace driftline
