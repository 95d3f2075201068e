/*
 * Fills every known key of the saved data with unsuitable values, then runs the game on it with a
 * script that visits its menus and levels. EveryKey gathers the keys from a real shopping trip and
 * from the two lists below. ExpectPlayableWith writes the values, plays the script in this process
 * and expects exit status 0. A normal run uses the first few values, and a soak run uses all of
 * them and random mixtures as well.
 */
#include <set>
#include <sstream>

#include "autoplay/autoplay.h"
#include "content/content.h"
#include "engine/core/random.h"
#include "engine/store/temporary_folder.h"
#include "robustness/saved_game.h"

namespace driftline {
namespace {

constexpr const char* keysBesidesTheGarage[] = {
    "Currency",
    "SelectedPlayerCarIndex",
    "SelectedLevelIndex",
    "Multiplayer",
    "MasterVolume",
    "MusicVolume",
    "ControllerType",
    "QualityLevel",
    "DrawDistance",
    "AntiAliasing",
    "Shadows",
    "totalCoins",
    "SelectedVKTVehicle",
    "res",
    "fullScreen",
    "maxFrameRate",
    "vsync",
    "graphicsQuality",
    "masterVolume",
};

// Put behind the name of a car to form its keys, as in "Target(Clone)_FrontCamber".
constexpr const char* customizationSuffixes[] = {
    "_Customization",
    "_HeadlightsColor",
    "_WheelsSmokeColor",
    "_FrontCamber",
    "_RearCamber",
    "_FrontSuspensionsDistance",
    "_RearSuspensionsDistance",
    "_FrontSuspensionsSpring",
    "_RearSuspensionsSpring",
    "_FrontSuspensionsDamper",
    "_RearSuspensionsDamper",
    "BodyColor",
};

// The order matters, as a normal run takes only the first six. A new value at the end is tried in
// soak runs alone.
const StoredValue rubbish[] = {
    std::numeric_limits<int>::min(),
    std::numeric_limits<int>::max(),
    infinity,
    -3e38f,
    "%s {} \xff\xfe rubbish",
    "AAAAwH8AAIB/AACA////f38=",  // The colour (NaN, infinity, -infinity, the largest float).
    -2,
    99,
    0.0f,
    "",
};

/// Every way in which saved data is read, and a car that must still drive afterwards.
constexpr const char* visit = R"(
    allow-error Corrupt preference file
    allow-error is not a Float array
    wait 0.5
    click Options
    screenshot {0}/menu.png
    restart Harbour
    key down w
    until car.speed > 30 10
    screenshot {0}/harbour.png
    random 2
    restart ProvingGround
    key down w
    until car.speed > 30 10
    random 2
    restart MainMenu
    random 10
    restart ShooterMenu
    random 2
)";

class RubbishTest : public ShoppingTest {
protected:
    std::set<std::string> EveryKey() {
        const TemporaryFolder folder;
        OpenMenu();
        OpenStore(folder.Path());
        GoShopping([] {});
        Restart();

        // A set, so a key that is both listed and written by the trip is filled only once.
        std::set<std::string> keys(std::begin(keysBesidesTheGarage), std::end(keysBesidesTheGarage));
        for (const auto& [key, value] : ReadSavedGame(folder.Path())) {
            keys.insert(key);
        }
        for (const char* suffix : customizationSuffixes) {
            keys.insert(std::string("Target(Clone)") + suffix);
        }
        return keys;
    }

    // Asks `nextValue` once for each key, so the caller decides whether all keys share one value
    // or each gets its own.
    void ExpectPlayableWith(const std::set<std::string>& keys,
                            const std::function<StoredValue()>& nextValue) {
        const TemporaryFolder folder;
        Restart();
        Store().Open(folder.Path());
        for (const std::string& key : keys) {
            Store().Set(key, nextValue());
        }
        // The fixture's world has to go first, because RunAutoplay runs a game of its own within
        // this process.
        world.reset();

        // Puts the folder into the script, so the screenshots land beside the saved data and
        // vanish with it.
        std::istringstream script(fmt::format(fmt::runtime(visit), folder.Path()));
        std::ostringstream output;
        const int status =
            RunAutoplay({"--data-dir", folder.Path(), "--size", "320x200", "--quality", "0", "-"},
                        RegisterContent, {script, output, output});
        const std::string text = output.str();
        // Shows only the last line of output on failure. The search starts before the final line
        // break, so "a\nb\n" gives "b". If no earlier break is found, the result wraps round to 0
        // and the whole text is shown.
        EXPECT_EQ(status, 0) << text.substr(text.rfind('\n', text.size() - 2) + 1);
    }
};

TEST_F(RubbishTest, TheGamePlaysWhateverIsStored) {
    constexpr int mostTelling = 6;
    const std::set<std::string> keys = EveryKey();
    for (const StoredValue& value : std::span(rubbish).first(IsSoaking() ? Count(rubbish) : mostTelling)) {
        SCOPED_TRACE(testing::PrintToString(value));
        ExpectPlayableWith(keys, [&value] { return value; });
    }

    // The fixed seed makes each mixture the same from run to run, so the number in the trace is
    // enough to find a failure again.
    RandomSource chance(5);
    for (int mixture = 0; mixture < (IsSoaking() ? 30 : 0); ++mixture) {
        SCOPED_TRACE(fmt::format("mixture {}", mixture));
        // Draws anew for each key, which brings together kinds of rubbish that the loop above
        // tries only one at a time.
        ExpectPlayableWith(keys, [&chance] { return chance.Pick(rubbish); });
    }
}

}  // namespace
}  // namespace driftline
