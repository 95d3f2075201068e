#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/platform/quality.h"

namespace driftline {

/// The career's global keys in the settings store.
namespace career_key {

inline constexpr std::string_view currency = "Currency";
inline constexpr std::string_view selectedCar = "SelectedPlayerCarIndex";
inline constexpr std::string_view selectedLevel = "SelectedLevelIndex";
inline constexpr std::string_view multiplayer = "Multiplayer";
inline constexpr std::string_view masterVolume = "MasterVolume";
inline constexpr std::string_view musicVolume = "MusicVolume";
inline constexpr std::string_view controllerType = "ControllerType";
inline constexpr std::string_view qualityLevel = QualitySettings::storeKey;
inline constexpr std::string_view drawDistance = "DrawDistance";
inline constexpr std::string_view antiAliasing = "AntiAliasing";
inline constexpr std::string_view shadows = "Shadows";

/// Holds 1 once the car of that template is owned.
std::string Ownership(std::string_view templateName);

}  // namespace career_key

inline constexpr int mainMenuSceneIndex = 0;

/// For a balance, which must never wrap.
int SaturatedToInt(std::int64_t amount);

/// What is stored under those keys. A value that is missing or names nothing gives the default.
namespace saved {

int CarIndex();
int LevelIndex();
bool Multiplayer();
void SetMultiplayer(bool online);
float MasterVolume();
float MusicVolume();
int DrawDistance();
/// A VKTA_Settings::MobileController.
int ControllerType();
bool AntiAliasing();
bool Shadows();

}  // namespace saved

}  // namespace driftline
