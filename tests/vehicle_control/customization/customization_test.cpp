/*
 * Checks that customisation calls reach the right parts of a car, and that saved values reach the
 * next one. The static calls act on a car passed in, while the menu component feeds them slider
 * and button values. Saved values are filed under the car object's name, so a test can change one
 * car, save, swap it for another of the same name and read the new car's wheels, smoke and lamps.
 */
#include "vehicle_control/customization/customization.h"

#include "engine/render/light.h"
#include "engine/render/particle_emitter.h"
#include "engine/store/settings_store.h"
#include "support/car_test.h"
#include "vehicle/effects/light.h"
#include "vehicle/effects/lights.h"
#include "vehicle/effects/particles.h"
#include "vehicle_control/customization/changable_wheels.h"
#include "vehicle_control/customization/color_picker_by_sliders.h"
#include "vehicle_control/customization/customizer_example.h"

namespace driftline {
namespace {

using Api = VKTA_Customization;

class Customization : public CarTest {
protected:
    // The new car gets the same object name as the old one, so it matches the same store keys. The
    // short run afterwards gives the menu time to notice the spawn and load.
    void ReplaceCar() {
        car->Object().Destroy();
        car = SpawnCar("Target", {{20, 0, 0}});
        RunSeconds(0.1f);
    }

    Color& Smoke() const {
        return car->Particles()->wheelParticles.back().allWheelParticles.front()->startColor;
    }

    Color LampColor(VKTA_Light::LightType type) const {
        const auto& lamps = car->Lights()->lights;
        // A lamp of the given type must exist, because the search result is dereferenced without a
        // check for the end.
        return (*std::ranges::find(lamps, type, [](const auto& lamp) { return lamp->lightType; }))
            ->lightSource->color;
    }

    static Slider* SliderAt(float value) {
        auto& slider = SceneObject::Create("Slider").Add<Slider>();
        // The range is widened before the value goes in, so that 20000 or -3 reaches the menu
        // without being altered by the slider's own limits.
        slider.minValue = -1e6f;
        slider.maxValue = 1e6f;
        slider.SetValue(value);
        return &slider;
    }
};

TEST_F(Customization, KeepsTheSuspensionWithinSenseAndOnTheAxleAskedFor) {
    Start();
    const PhysicsWheel& front = FrontRight().WheelCollider();
    const PhysicsWheel& rear = RearRight().WheelCollider();
    // The input is limited to 0..1 and then inverted: 1.5 becomes 1 and is stored as 0, while -1
    // becomes 0 and is stored as 1.
    Api::SetFrontSuspensionsTargetPos(car, 1.5f);
    Api::SetRearSuspensionsTargetPos(car, -1);
    EXPECT_EQ(front.suspensionSpring.targetPosition, 0.0f);
    EXPECT_EQ(rear.suspensionSpring.targetPosition, 1.0f);

    // Not a plain lower bound of 0.05: 0.011 is kept as given, but 0.01 is replaced by 0.05.
    Api::SetFrontSuspensionsDistances(car, 0.011f);
    Api::SetRearSuspensionsDistances(car, 0.01f);
    EXPECT_EQ(front.suspensionDistance, 0.011f);
    EXPECT_EQ(rear.suspensionDistance, 0.05f);

    const auto& menu = SceneObject::Create("Menu").Add<VKTA_CustomizerExample>();
    menu.SetFrontSuspensionsSpringForceBySlider(SliderAt(5000));
    menu.SetRearSuspensionsSpringDamperBySlider(SliderAt(20000));
    EXPECT_EQ(front.suspensionSpring.spring, 10000.0f);
    EXPECT_EQ(rear.suspensionSpring.damper, 10000.0f);
    EXPECT_NE(rear.suspensionSpring.spring, 10000.0f);
}

TEST_F(Customization, WhatIsSavedReachesTheNextCarOfThatNameUntilItIsReset) {
    Start();
    SceneObject::Create("Menu").Add<VKTA_CustomizerExample>().autoLoadWhenVehicleSpawns = true;
    const float smokeAlpha = Smoke().a;
    const float stockSpring = RearRight().WheelCollider().suspensionSpring.spring;
    Api::SetFrontCambers(car, 7);
    Api::SetRearSuspensionsSpringForce(car, 61000);
    // The alpha of 0.01 must not come through: the next car's smoke is red with the alpha it had
    // before.
    Api::SetSmokeColor(car, 0, {1, 0, 0, 0.01f});
    Api::SetHeadlightsColor(car, Color::blue);
    Api::SaveStats(car);
    EXPECT_EQ(Store().GetFloat("Target(Clone)_FrontCamber"), 7.0f);
    EXPECT_EQ(Store().GetFloat("Target(Clone)_RearSuspensionsSpring"), 61000.0f);

    ReplaceCar();
    EXPECT_EQ(FrontRight().camber, 7.0f);
    EXPECT_EQ(RearRight().camber, 0.0f);
    EXPECT_EQ(RearRight().WheelCollider().suspensionSpring.spring, 61000.0f);
    EXPECT_EQ(Smoke(), Color::red.WithAlpha(smokeAlpha));
    EXPECT_EQ(LampColor(VKTA_Light::LightType::Headlight_HighBeam), Color::blue);
    EXPECT_NE(LampColor(VKTA_Light::LightType::Brakelight), Color::blue);

    VKTA_CustomizerExample::Instance()->ResetStats();
    ReplaceCar();
    EXPECT_EQ(FrontRight().camber, 0.0f);
    EXPECT_EQ(RearRight().WheelCollider().suspensionSpring.spring, stockSpring);
    EXPECT_EQ(Smoke(), Color::white.WithAlpha(smokeAlpha));
    // The mark is still in the store after a reset, so the stock values do not come from its
    // absence.
    EXPECT_TRUE(Store().Has("Target(Clone)_Customization"));
}

TEST_F(Customization, LoadsNothingWithoutItsMarkAndKeepsWhatHasNoKey) {
    Start();
    Api::SetRearCambers(car, 3);
    Store().SetFloat("Target(Clone)_FrontCamber", 9);
    Api::LoadStats(car);
    EXPECT_EQ(FrontLeft().camber, 0.0f);

    Store().SetInt("Target(Clone)_Customization", 1);
    Api::LoadStats(car);
    EXPECT_EQ(FrontLeft().camber, 9.0f);
    // The store has no key for the rear camber, so loading keeps the 3 set on the car and does not
    // fall back to 0.
    EXPECT_EQ(RearLeft().camber, 3.0f);
    EXPECT_FALSE(car->Lights()->lowBeamHeadlights);
}

TEST_F(Customization, ShowsOneSetOfWheelsAtATimeMirroredOnTheRight) {
    Start({.car = "Van"});
    const auto& menu = SceneObject::Create("Menu").Add<VKTA_CustomizerExample>();
    // The slider value is cut to a whole index, so 2.9 picks wheel 2, and that must still be the
    // choice after 99 and -3.
    for (const float choice : {0.0f, 2.9f, 99.0f, -3.0f}) {
        menu.ChangeWheelsBySlider(SliderAt(choice));
    }
    for (const VKTA_WheelCollider* wheel : {&FrontLeft(), &RearRight()}) {
        const auto& models = wheel->wheelModel->Children();
        EXPECT_EQ(std::ranges::count_if(models, &SceneObject::IsActive), 1);
        EXPECT_EQ(models.back()->Name(), VKTA_ChangableWheels::Instance().wheels[2].wheel.Name() + "(Clone)");
        EXPECT_EQ(models.back()->LocalScale().x, wheel == &FrontLeft() ? 1.0f : -1.0f);
        EXPECT_NEAR(wheel->WheelCollider().radius, 0.33f, 0.005f);
    }
}

TEST_F(Customization, SaysSoWhenThereIsNoCar) {
    StartWithoutCar();
    auto& menu = SceneObject::Create("Menu").Add<VKTA_CustomizerExample>();
    menu.SetCustomizationMode(true);
    menu.CheckUIs();
    menu.SetAllSuspensionTargetsByButton(1);
    menu.SaveStats();
    menu.ResetStats();
    // The five menu calls are expected to give three of these between them.
    EXPECT_EQ(log.Take("Vehicle is missing!"), 3);
    Api::SetCustomizationMode(nullptr, true);
    EXPECT_EQ(log.Take("Player vehicle is not selected for customization!"), 1);
}

}  // namespace
}  // namespace driftline
