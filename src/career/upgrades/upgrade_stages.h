#pragma once

#include "vehicle/car_part.h"

namespace driftline {

/// One value of a car that rises in equal steps, from what the car was built with to a maximum.
class UpgradeStage : public CarPart {
public:
    static constexpr int topLevel = 5;

    /// Gives the maximum the usual headroom over what the car has.
    void SetAuthoringDefaults();
    /// Ignores a level above the top one.
    void SetLevel(int level);
    int Level() { return Describe().level; }

    /// Loads the saved level and applies it.
    void Initialize();
    /// Whether it has the level that Initialize would load.
    bool HasSavedLevel();
    void UpdateStatsWithoutSave();
    void UpdateStats();
    /// One level up, as far as there is one.
    void Upgrade();

protected:
    static constexpr float notCaptured = -1.0f;

    struct Figures {
        std::string_view key;
        int& level;
        float& stock;
        float& maximum;
        float headroom;
    };

private:
    void OnFrame() override;

    virtual Figures Describe() = 0;
    /// Null when the car lacks the part.
    virtual float* DrivenValue(const VKTA_CarController& car) const = 0;
    virtual void OnApplied(const VKTA_CarController& /*car*/) const {}

    float* ValueInCar() const;
};

/// Raises the engine's torque.
class ZK_VehicleUpgrade_Engine : public UpgradeStage {
public:
    float defEngine = notCaptured;
    float maxEngine = 500.0f;  ///< N·m.

    int EngineLevel() const { return _engineLevel; }

private:
    Figures Describe() override { return {"EngineLevel", _engineLevel, defEngine, maxEngine, 100.0f}; }
    float* DrivenValue(const VKTA_CarController& car) const override;

    int _engineLevel = 0;
};

/// Strengthens the traction helper.
class ZK_VehicleUpgrade_Handling : public UpgradeStage {
public:
    float defHandling = notCaptured;
    float maxHandling = 0.35f;

    int HandlingLevel() const { return _handlingLevel; }

private:
    Figures Describe() override { return {"HandlingLevel", _handlingLevel, defHandling, maxHandling, 0.15f}; }
    float* DrivenValue(const VKTA_CarController& car) const override;

    int _handlingLevel = 0;
};

/// Gives both axles the same, stronger brakes.
class ZK_VehicleUpgrade_Brake : public UpgradeStage {
public:
    float defBrake = notCaptured;
    float maxBrake = 5000.0f;  ///< N·m.

    int BrakeLevel() const { return _brakeLevel; }

private:
    Figures Describe() override { return {"BrakeLevel", _brakeLevel, defBrake, maxBrake, 750.0f}; }
    float* DrivenValue(const VKTA_CarController& car) const override;
    void OnApplied(const VKTA_CarController& car) const override;

    int _brakeLevel = 0;
};

}  // namespace driftline
