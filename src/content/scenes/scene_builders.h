#pragma once

namespace driftline {

// Each creates the top-level objects of one scene. RegisterContent gives them their indices and names.

void BuildMainMenuScene();
void BuildCityScene();
void BuildHarbourScene();
void BuildCityNightScene();
void BuildShooterMenuScene();
void BuildShooterRangeScene();
void BuildProvingGroundScene();
void BuildCarSelectionScene();
void BuildNetplayLobbyScene();
void BuildNetplayDemoScene();
void BuildBikeParkScene();
void BuildTamselCityScene();
void BuildBootScene();
void BuildLoadingScene();
/// The city as a player drives it, with no career around it, for a first start to judge the machine by.
void BuildQualityTrialScene();
/// What the first start is doing, on a plain screen, while the city is being built for it.
void BuildQualityNoticeScene();

/// For a career level, or a scene that leads to one. Started with --scene there is no room to be in, and
/// online the level would turn straight back.
void GoOfflineIfLaunchedHere();

}  // namespace driftline
