/*
 * Registers the career's assets and creates the objects that serve a whole scene. Settings and car
 * list are registered as functions that make them, and each listed car carries a template that
 * builds it on demand. The car list joins two sources: the designs in code give the shape and
 * name, and career/cars.json gives the price and description.
 */
#include "content/career/career_content.h"

#include "ads/adnet_ads_script.h"
#include "career/career_assets.h"
#include "career/player_manager.h"
#include "career/quality_settings_applier.h"
#include "career/soundtrack_manager.h"
#include "content/career/garage_goods.h"
#include "content/career/garage_options.h"
#include "content/cars/car_builder.h"
#include "content/cars/cars.h"
#include "content/places/harbour/course_markers.h"
#include "content/screens/house_adverts.h"
#include "content/screens/pop_ups.h"
#include "content/sounds/interface_sounds.h"
#include "content/sounds/music.h"
#include "engine/adverts/house_adverts.h"
#include "engine/core/data_node.h"
#include "engine/core/per_run.h"
#include "online/career/player_camera_script.h"

namespace driftline {
namespace {

// A good race then pays for an upgrade, and a few of them for a car. It divides by every multiplier.
constexpr int coinsPerSecond = 60;

ZK_Settings MakeSettings() {
    return {.driftCoinsMP = coinsPerSecond,
            .countingPointsAudioClip = sounds::CountingPoints(),
            .labelSlideAudioClip = sounds::LabelSlide(),
            .crashedAudioClips = {sounds::ComboLost()},
            .mainMenuSoundtrack = sounds::MenuMusic(),
            .gameplaySoundtrack = sounds::DrivingMusic(),
            .ignoreLayers = LayerMask::Of({coneLayer})};
}

void BuildCareerCar(SceneObject& root, const CarDesign& design) {
    CarAssembly assembly = BuildCar(root, design);
    // ZK_CheckOutOfBounds looks for this tag on the root of whatever enters it.
    assembly.root.SetTag("Player");

    // Fitted before the manager is added, so the options are already on the car when its defaults
    // are set.
    FitGarageOptions(assembly);
    root.Add<ZK_PlayerManager>().SetAuthoringDefaults();
    root.Add<Player_CameraScript>();
}

ZK_PlayerCars ReadCarList() {
    const DataNode offers = DataNode::LoadAsset("career/cars.json");
    ZK_PlayerCars list;
    for (const CarDesign& design : CarDesigns()) {
        // Entries are found by the design's name, so each design needs one under exactly that
        // name.
        const DataNode offer = offers[design.name];
        const int price = offer["price"].As<int>();
        // Zero is allowed and makes a free car; a negative price is reported as an error in the
        // data.
        if (price < 0) {
            offer["price"].Fail("a price of 0 or more");
        }
        list.playerCars.push_back({
            .car = Template(design.name, [&design](SceneObject& root) { BuildCareerCar(root, design); }),
            .price = price,
            .displayName = design.displayName,
            .description = offer["description"].As<std::string>(),
        });
    }
    // Has to follow the loop, which marks fields as read by reading them. A misspelt field, or an
    // entry for a car without a design, is left over and gets reported here.
    offers.RejectUnreadFields();
    return list;
}

}  // namespace

void RegisterCareerContent() {
    Assets::Register<ZK_Settings>(ZK_Settings::assetName, MakeSettings);
    Assets::Register<ZK_Ads>(ZK_Ads::assetName, [] { return ZK_Ads{}; });
    Assets::Register<ZK_PlayerCars>(ZK_PlayerCars::assetName, ReadCarList);
    // Reads the list through its asset, so it must come after the registration above.
    for (const auto& entry : ZK_PlayerCars::Instance().playerCars) {
        Templates::Register(std::string(ZK_PlayerCars::templateFolder) + entry.car.Name(), entry.car);
    }
    garage::RegisterGoods();
    PerRun<HouseAdverts>().dress = DressHouseAdvert;
}

AdnetAdsScript& AddCareerServices() {
    SceneObject::Create("Soundtrack").Add<ZK_SoundtrackManager>();
    SceneObject::Create("OptionsApplier").Add<ZK_QualitySettingsApplier>();
    AddToastLine();
    SceneObject& adverts = SceneObject::Create(AdnetAdsScript::objectName);
    adverts.Add<AdNetRewardCheck>();
    return adverts.Add<AdnetAdsScript>();
}

}  // namespace driftline
