#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/assets.h"
#include "engine/scene/template.h"

namespace driftline {

// The career's named assets. Each is made on first use and kept for the run; where the build lacks one, an
// error is logged and one with the defaults stands in.

struct ZK_Settings {
    static constexpr std::string_view assetName = "ZK_Settings";
    static ZK_Settings& Instance() { return Assets::Require<ZK_Settings>(assetName); }

    float timeScale = 1.0f;
    int startCurrency = 50000;
    int driftPointsMP = 200;   ///< A second, at multiplier 1.
    int driftCoinsMP = 10;     ///< A second, at multiplier 1.
    float driftTime = 1.0f;    ///< Seconds of sliding before a drift scores.
    float driftSpeed = 25.0f;  ///< km/h below which nothing scores.
    bool resetDriftPointsAfterCollision = true;
    float minimumCollision = 5.0f;  ///< Metres a second into the obstacle.
    AudioClipPtr countingPointsAudioClip;
    AudioClipPtr labelSlideAudioClip;
    std::vector<AudioClipPtr> crashedAudioClips;
    AudioClipPtr mainMenuSoundtrack;
    AudioClipPtr gameplaySoundtrack;
    LayerMask ignoreLayers;  ///< Hitting these never loses a combo.
};

struct ZK_PlayerCars {
    struct SelectablePlayerCars {
        /// Its root carries a VKTA_CarController and a ZK_PlayerManager.
        Template car;
        int price = 0;
        std::string displayName;
        std::string description;
    };

    static constexpr std::string_view assetName = "ZK_PlayerCars";
    /// Followed by a template's name, this is its path among the networked templates.
    static constexpr std::string_view templateFolder = "Player Cars/";
    static ZK_PlayerCars& Instance() { return Assets::Require<ZK_PlayerCars>(assetName); }

    std::vector<SelectablePlayerCars> playerCars;
    Template lastAdded;
};

struct ZK_SelectableWheels {
    struct Wheels {
        Template wheel;
        int price = 0;
    };

    static constexpr std::string_view assetName = "ZK_SelectableWheels";
    static ZK_SelectableWheels& Instance() { return Assets::Require<ZK_SelectableWheels>(assetName); }

    std::vector<Wheels> wheels;
};

struct ZK_Ads {
    static constexpr std::string_view assetName = "ZK_Ads";
    static ZK_Ads& Instance() { return Assets::Require<ZK_Ads>(assetName); }

    bool adNetAdsEnabled = true;
};

struct ZK_Version {
    static constexpr std::string_view version = "V2.0";
};

}  // namespace driftline
