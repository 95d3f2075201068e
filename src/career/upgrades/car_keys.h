#pragma once

#include "engine/scene/component.h"

/// One car's keys in the settings store. Each begins with the name of the car's root object, so they take any
/// component of the car. Saved games depend on every one of them.
namespace driftline::car_key {

inline constexpr std::string_view selectedColor = "SelectedColor";
inline constexpr std::string_view spoilerColor = "BodyColor";
inline constexpr std::string_view selectedWheel = "SelectedWheel";
inline constexpr std::string_view selectedSpoiler = "SelectedSpoiler";
inline constexpr std::string_view selectedNeon = "SelectedNeon";
inline constexpr std::string_view selectedSiren = "SelectedSiren";

/// The index that a choice holds while nothing is chosen.
inline constexpr int none = -1;

std::string Of(const Component& part, std::string_view suffix);

// These exist once the option is owned.
std::string OwnedColor(const Component& part, Color color);
std::string OwnedWheel(const Component& part, int index);
std::string OwnedSpoiler(const Component& part, int index);
std::string OwnedSiren(const Component& part, int index);
std::string OwnedDecal(const Component& part, int index);

}  // namespace driftline::car_key
