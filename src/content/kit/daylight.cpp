/*
 * Sets up the sky and sun for three times of day. Each public function only chooses colours and
 * angles; AddSky turns them into one object that carries both the Atmosphere and the Light.
 */
#include "content/kit/daylight.h"

#include "engine/render/atmosphere.h"
#include "engine/render/light.h"

namespace driftline {

namespace {

struct Sunshine {
    float elevation = 0.0f;  ///< Degrees above the horizon.
    float heading = 0.0f;    ///< The yaw of its rays.
    Color color;
    float intensity = 1.0f;
};

SceneObject& AddSky(const SkySettings& sky, const Sunshine& sun) {
    // The one rotation aims the light: elevation tilts its rays down and heading turns them.
    // Daylight's 50 and 55 degrees send them down, forward and to the right, so the sun stands
    // behind on the left.
    SceneObject& object =
        SceneObject::Create("Sky", {.rotation = Quat::Euler(sun.elevation, sun.heading, 0.0f)});
    object.Add<Atmosphere>().sky = sky;
    Light& light = object.Add<Light>();
    light.kind = LightKind::Sun;
    light.color = sun.color;
    light.intensity = sun.intensity;
    return object;
}

}  // namespace

SceneObject& AddDaylight() {
    return AddSky({},
                  {.elevation = 50.0f, .heading = 55.0f, .color = Color::Hex(0xFFF0D4), .intensity = 0.9f});
}

SceneObject& AddEveningLight() {
    const SkySettings sky{
        .zenith = Color::Hex(0x4C7CCB),
        .horizon = Color::Hex(0xFFD9B0),
        .cloudColor = Color::Hex(0xFFE0CF),
        .ambientAbove = Color::Hex(0xB0B2D6),
        .ambientBelow = Color::Hex(0x9A8683),
    };
    // At 30 degrees a shadow is about 1.7 times as long as its object is high, against 0.8 times
    // at daylight's 50.
    return AddSky(sky,
                  {.elevation = 30.0f, .heading = 50.0f, .color = Color::Hex(0xFFDCA8), .intensity = 1.25f});
}

SceneObject& AddNightLight() {
    const SkySettings sky{
        .zenith = Color::Hex(0x090E26),
        .horizon = Color::Hex(0x33366A),
        .cloudColor = Color::Hex(0x343C6C),
        .cloudCover = 0.25f,
        .stars = 1.0f,
        .ambientAbove = Color::Hex(0x68709C),
        .ambientBelow = Color::Hex(0x5C5268),
        .fogStart = 50.0f,
        .fogEnd = 480.0f,
    };
    return AddSky(sky,
                  {.elevation = 38.0f, .heading = 150.0f, .color = Color::Hex(0xB4C6FF), .intensity = 0.16f});
}

}  // namespace driftline
