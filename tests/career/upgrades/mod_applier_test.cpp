/*
 * Carries a car's saved choices over the network stream to a copy in a room and checks which of
 * them the copy shows. The first test records whole updates from a locally spawned car, then lets
 * a remote owner spawn the same template and send them. The recording comes before the room is
 * entered and ends with an empty store, so a key found afterwards can only have been written by
 * the copy. The second test feeds hand-written values straight into the copy, without a sender.
 */
#include "career/upgrades/mod_applier.h"

#include "career/upgrades/decal_manager.h"
#include "career/upgrades/option_managers.h"
#include "career/upgrades/paint_manager.h"
#include "career/upgrades/upgrade_manager.h"
#include "content/content.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/template.h"
#include "engine/store/settings_store.h"
#include "net_support/network_test.h"
#include "vehicle/car_controller.h"
#include "vehicle/drivetrain/engine.h"

namespace driftline {
namespace {

constexpr std::string_view carPath = "Player Cars/Target";

class ModStream : public NetworkTest {
protected:
    ModStream() { RegisterContent(); }

    /// The whole update that an owner with these saved choices would send. It leaves the store empty.
    NetValues UpdateOfCarWith(const std::vector<std::pair<std::string, int>>& choices, Color paint) {
        // The keys begin with the name that the spawned car bears, "Target(Clone)", so a level
        // saved as "EngineLevel" is stored under "Target(Clone)EngineLevel".
        for (const auto& [key, value] : choices) {
            Store().SetInt("Target(Clone)" + key, value);
        }
        SceneObject& car = *Templates::Load(carPath).Spawn();
        car.Get<ZK_ModApplier>()->PaintManager()->Paint(paint);
        car.SetActive(false);
        car.SetActive(true);
        StateStream stream;
        // The parts write into one stream one after another, so the position of a value depends on
        // the order in which they are visited.
        car.ForEach<StateStreamer>([&stream](const StateStreamer& part) { part.WriteState(stream); });
        car.Destroy();
        RunFrames();
        // This comes after the car is destroyed and frames have run, so that whatever it saved up
        // to then is gone too.
        Store().DeleteAll();
        return stream.Values();
    }

    ZK_ModApplier& CopyOf(int viewId) {
        EXPECT_TRUE(WaitUntil([viewId] { return NetworkView::Find(viewId) != nullptr; }));
        return *NetworkView::Find(viewId)->Get<ZK_ModApplier>();
    }
};

TEST_F(ModStream, ACopyShowsItsOwnersChoicesOnceTheyArriveAndSavesNothing) {
    const NetValues tuned = UpdateOfCarWith({{"SelectedSpoiler", 2},
                                             {"SelectedNeon", 4},
                                             {"SelectedWheel", 7},
                                             {"DecalLeft", 3},
                                             {"EngineLevel", 5}},
                                            Color::green);
    const NetValues later = UpdateOfCarWith({{"SelectedSpoiler", 0}}, Color::red);
    EnterRoom();
    RemotePlayer owner(ServerAddress());
    owner.Enter("Room");
    const int view = owner.Spawn(carPath);
    const ZK_ModApplier& copy = CopyOf(view);
    // The copy first lives for a while without any update, as it does until its owner's choices
    // arrive.
    RunSeconds(0.2f);

    // The second update asks for spoiler 0 and red, yet spoiler 2 and green must stay: the first
    // update decides the look.
    for (const NetValues& update : {tuned, later}) {
        owner.Stream(view, update);
        RunSeconds(0.2f);
        EXPECT_EQ(copy.GetInChildren<ZK_VehicleUpgrade_Spoiler>(), copy.SpoilerManager()->spoiler[2]);
        EXPECT_EQ(copy.GetInChildren<ZK_VehicleUpgrade_Paint>()->BodyMaterial()->color,
                  (Color{0, 0.75f, 0, 0}));
    }
    EXPECT_EQ(copy.GetInChildren<ZK_VehicleUpgrade_Neon>(), copy.NeonManager()->neon[4]);
    EXPECT_EQ(copy.GetInChildren<ZK_VehicleUpgrade_Siren>(), nullptr);
    EXPECT_NE(copy.Object().FindDescendant("Wheel_Gold(Clone)"), nullptr);
    EXPECT_EQ(copy.DecalManager()->decal[2]->_decalRenderer->material, copy.DecalManager()->materials[3]);
    // Level 5 is the top one: with five equal steps from `defEngine` to `maxEngine`, 5/5 of the
    // way is `maxEngine` itself.
    EXPECT_EQ(copy.Get<VKTA_CarController>()->Engine()->maximumTorqueAsNM,
              copy.UpgradeManager()->Engine()->maxEngine);
    // The copy's object has the same name as the player's own car of this model, so saving here
    // would overwrite that player's choices.
    for (const char* key :
         {"SelectedColor", "SelectedSpoiler", "SelectedWheel", "DecalLeft", "Decal_3", "EngineLevel"}) {
        EXPECT_FALSE(Store().Has(std::string("Target(Clone)") + key)) << key;
    }
}

TEST_F(ModStream, ACopySkipsWhatItsCarDoesNotHaveAndAppliesTheRest) {
    EnterRoom();
    RemotePlayer owner(ServerAddress());
    owner.Enter("Room");
    ZK_ModApplier& copy = CopyOf(owner.Spawn(carPath));
    StateStream stream;
    // Indices that the car lacks stand between good ones. A bad one must leave its part as it was,
    // without a spoiler or at level 0, and must not keep the later ones from landing, such as the
    // closing 2 for the brakes.
    stream.Write(99, -7, 1, 1.0f, 1.0f, 1.0f, 99, 99, -2, 0, 99, 6, -1, 2);
    copy.ReadState(stream, {});
    RunSteps(2);

    EXPECT_EQ(copy.GetInChildren<ZK_VehicleUpgrade_Spoiler>(), nullptr);
    EXPECT_EQ(copy.GetInChildren<ZK_VehicleUpgrade_Siren>(), copy.SirenManager()->sirens[1]);
    EXPECT_EQ(copy.DecalManager()->decal[0]->lastSelected, -1);
    EXPECT_EQ(copy.DecalManager()->decal[2]->lastSelected, 0);
    EXPECT_EQ(copy.UpgradeManager()->engineLevel, 0);
    EXPECT_EQ(copy.UpgradeManager()->brakeLevel, 2);
}

}  // namespace
}  // namespace driftline
