/*
 * Reads the career's options from the settings store and makes them fit for use on the way out.
 * Volumes are clamped to 0 to 1, while an unusable index, type or distance gives way to a default.
 * The reads write nothing back, so a bad value stays in the store and is judged again at each
 * call.
 */
#include "career/saved_progress.h"

#include "career/career_assets.h"
#include "engine/scene/scenes.h"
#include "engine/store/settings_store.h"
#include "vehicle_control/customization/store_codec.h"

namespace driftline {
namespace {

constexpr int defaultLevelIndex = 1;
// A stored type of 4 or above reads as 0, so this has to grow with the enum.
constexpr int controllerTypeCount = 4;
constexpr int defaultDrawDistance = 300;

}  // namespace

std::string career_key::Ownership(std::string_view templateName) {
    return std::string(templateName) + "Owned";
}

int SaturatedToInt(std::int64_t amount) {
    using Limits = std::numeric_limits<int>;
    // The clamp works in 64 bits before the cast narrows: 3,000,000,000 gives 2,147,483,647.
    return static_cast<int>(std::clamp<std::int64_t>(amount, Limits::min(), Limits::max()));
}

int saved::CarIndex() {
    const int index = Store().GetInt(career_key::selectedCar);
    // An empty car list gives 0 as well, so the result isn't proof that a car exists.
    return HasIndex(ZK_PlayerCars::Instance().playerCars, index) ? index : 0;
}

int saved::LevelIndex() {
    const int index = Store().GetInt(career_key::selectedLevel, defaultLevelIndex);
    // The menu's own index is refused too, since a race can't be held there.
    return index != mainMenuSceneIndex && !Scenes::NameOf(index).empty() ? index : defaultLevelIndex;
}

bool saved::Multiplayer() {
    return VKTA_StoreCodec::GetBool(career_key::multiplayer, true);
}

void saved::SetMultiplayer(bool online) {
    VKTA_StoreCodec::SetBool(career_key::multiplayer, online);
}

float saved::MasterVolume() {
    return Clamp01(Store().GetFloat(career_key::masterVolume, 1.0f));
}

float saved::MusicVolume() {
    return Clamp01(Store().GetFloat(career_key::musicVolume, 1.0f));
}

int saved::DrawDistance() {
    const int metres = Store().GetInt(career_key::drawDistance);
    return metres > 0 ? metres : defaultDrawDistance;
}

int saved::ControllerType() {
    const int type = Store().GetInt(career_key::controllerType);
    return type >= 0 && type < controllerTypeCount ? type : 0;
}

bool saved::AntiAliasing() {
    return VKTA_StoreCodec::GetBool(career_key::antiAliasing, true);
}

bool saved::Shadows() {
    return VKTA_StoreCodec::GetBool(career_key::shadows, false);
}

}  // namespace driftline
