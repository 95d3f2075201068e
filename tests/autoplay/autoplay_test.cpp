/*
 * Plays small scripts against a two-scene test game and checks the exit status, the printed JSON
 * and the log. Play feeds a script in through string streams, and RegisterTestGame supplies the
 * Yard, with a walker and one of each control, and the Shed. The walker turns input into position,
 * errors or a broken pose, so that a script can observe what each device did.
 */
#include "autoplay/autoplay.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <sstream>

#include "content/kit/widgets.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/input/named_axes.h"
#include "engine/platform/process.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/store/settings_store.h"
#include "engine/store/temporary_folder.h"

namespace driftline {
namespace {

using testing::HasSubstr;

/// Walks with the named axes and by tilting, rises with each finger, complains at X and gets lost at
/// Backquote.
class Walker : public Component {
    void OnFrame() override {
        Input().accelerometerEnabled = true;
        const Vec3 push{Axes().Raw("Horizontal") + Input().Acceleration().x, 0.0f, Axes().Raw("Vertical")};
        // Height is the number of fingers down, which lets a script read it as y. Movement is one
        // unit a second at full push.
        Object().SetPosition((Object().Position() + push * Time::Delta()).WithY(Count(Input().Touches())));
        if (Input().Keyboard().WasPressed(Key::X)) {
            Log::Error("Sprained an ankle");
        }
        if (Input().Keyboard().WasPressed(Key::Backquote)) {
            // An infinite scale spoils the pose, which the case with random input expects to be
            // reported.
            Object().SetLocalScale(Vec3::one * infinity);
        }
    }
};

void BuildYard() {
    SceneObject::Create("Camera").Add<Camera>();
    SceneObject& walker = SceneObject::Create("Walker");
    walker.Add<Walker>();
    walker.SetTag("Player");

    SceneObject& canvas = ScreenCanvas("Canvas");
    SceneObject& panel = Panel(canvas, "Panel", {Anchor::Centre, {}, {400, 0}});
    TextButton(panel, "Earn a coin",
               Bind(panel, [] { Store().SetInt("Coins", Store().GetInt("Coins") + 1); }));
    TextButton(panel, "Leave", Bind(panel, [] { Scenes::Load("Shed"); }));
    TextButton(panel, "Quit", Bind(panel, [] { Process().Quit(); }));
    BareSlider(panel, "Volume", {}, Bind(panel, [](float value) { Store().SetFloat("Volume", value); }));
    TextField(panel, "Nickname", "Name");
    // Starts hidden. Once Ask has shown it, it covers the panel, and a click on Leave has to fail.
    SceneObject& dialog = Hidden(Dialog(canvas, "Dialog", "Help").root);
    TextButton(panel, "Ask", Bind(dialog, &SceneObject::SetActive, true));
}

void RegisterTestGame() {
    Scenes::Register(0, "Yard", BuildYard);
    // The quotes and the line break are there to test escaping in the printed JSON.
    Scenes::Register(1, "Shed", [] { Store().SetString("Greeting", "say \"hi\"\n"); });
}

struct Outcome {
    int status = 0;
    std::string out;
    std::string log;
};

Outcome Play(const std::string& script, std::vector<std::string> arguments = {}) {
    std::istringstream in(script);
    std::ostringstream out;
    std::ostringstream log;
    // Goes last, after the options, and stands for a script read from the input stream.
    arguments.emplace_back("-");
    const int status = RunAutoplay(arguments, RegisterTestGame, {in, out, log});
    return {status, out.str(), log.str()};
}

TEST(Autoplay, PlaysThroughEveryDevice) {
    // Limits leave room for a few frames: W held for 1 second gives about 1, and a tilt of 30
    // degrees pushes with sin 30 = 0.5, so 2 seconds give about 1 too. Finger 1 goes down on Leave
    // but lifts elsewhere, so the scene stays. Backspace takes the last letter of "here", and a #
    // inside quotes is text, while one outside starts a comment.
    const char* scripts[] = {
        "key down w \n wait 1 \n key up w \n wait 1 \n expect z:Walker > 0.99 \n expect z:Walker < 1.05",
        "pad leftStick -1 0 \n until x:Walker < -2 3 \n pad unplug \n remember x x:Walker \n wait 1 \n"
        "expect x:Walker == $x",
        "tilt 30 \n wait 2 \n expect x:Walker >= 1 \n expect x:Walker <= 1.02",
        "finger 0 down 10 10 \n finger 1 down Leave \n finger 1 move 0 400 \n expect y:Walker == 2 \n"
        "finger 1 up \n finger 2 tap \"Earn a coin\" \n expect store:Coins == 1 \n expect scene == Yard",
        "hold Volume \n drag 500 0 \n release \n expect store:Volume == 1",
        "click Nickname \n type \"Ayşe #1\" was here \n key tap backspace \n"
        "expect text:Nickname == \"Ayşe #1 was her\" \n expect position:Walker == [0,0,0]  # Typing is not "
        "walking.",
        "expect controls contains Leave \n click Leave \n expect scene == Shed \n expect active:Walker == "
        "false",
        "key tap x \n expect errors == 1 \n allow-error an ankle",
    };
    for (const char* script : scripts) {
        const Outcome outcome = Play(script);
        EXPECT_EQ(outcome.status, 0) << outcome.log;
    }
}

TEST(Autoplay, PrintsOneJsonObjectALine) {
    const Outcome outcome = Play(
        "print scene positions:Player store:Greeting active:Walker\n"
        "restart Shed \n print store:Greeting errors");
    // One line for each print. Positions come as a list because several objects can share a tag, a
    // key that was never stored is null, and the line break in the greeting is escaped, so it
    // cannot split the line.
    EXPECT_EQ(
        outcome.out,
        R"({"scene": "Yard", "positions:Player": [[0, 0, 0]], "store:Greeting": null, "active:Walker": true})"
        "\n"
        R"({"store:Greeting": "say \"hi\"\n", "errors": 0})"
        "\n");
}

TEST(Autoplay, KeepsSavedDataOverARestartAndOtherwiseOnlyWhenGivenAFolder) {
    // Earns one coin on each side of a restart, so a run adds two.
    const std::string script =
        "click \"Earn a coin\" \n click Quit \n expect quit == true \n restart \n"
        "click \"Earn a coin\" \n print store:Coins";
    const TemporaryFolder data;
    EXPECT_THAT(Play(script, {"--data-dir", data.Path()}).out, HasSubstr(": 2}"));
    // The second run finds the 2 coins of the first in the same folder and ends at 4.
    EXPECT_THAT(Play(script, {"--data-dir", data.Path()}).out, HasSubstr(": 4}"));
    EXPECT_THAT(Play(script).out, HasSubstr(": 2}"));
    // Without a folder each run starts from nothing, so this one ends at 2 again.
    EXPECT_THAT(Play(script).out, HasSubstr(": 2}"));
}

TEST(Autoplay, TheCommandLineOverrulesTheScriptsOptions) {
    const std::string script = "options --scene Shed --quality 0 \n print scene quality";
    EXPECT_EQ(Play(script).out, "{\"scene\": \"Shed\", \"quality\": 0}\n");
    // Only the scene is overruled; the quality, which the command line leaves out, still comes
    // from the script.
    EXPECT_EQ(Play(script, {"--scene", "Yard"}).out, "{\"scene\": \"Yard\", \"quality\": 0}\n");
}

TEST(Autoplay, SavesAScreenshot) {
    const TemporaryFolder folder;
    // The folder "new" does not exist yet, so the command has to create it.
    const std::string path = folder.Path() + "/new/yard.png";
    const Outcome outcome = Play("screenshot " + path, {"--size", "320x200"});
    ASSERT_EQ(outcome.status, 0) << outcome.log;
    EXPECT_GT(std::filesystem::file_size(path), 1000u);
}

TEST(Autoplay, NamesTheLineThatFailsAndStopsThere) {
    const struct {
        const char* lines;
        int status;
        const char* message;
    } cases[] = {
        {"\n expect scene == Shed", 1, "scene is \"Yard\""},
        {"\n expect store:Coins < 1", 1, "store:Coins is null"},
        {"\n expect text:Nobody contains null", 1, "is null"},
        {"\n expect controls contains Leav", 1, "controls is ["},
        {"\n until time > 5 2", 1, "time is 2.0"},
        {"\n expect time == $then", 1, "nothing was remembered"},
        {"\n click Nothing", 1, "Earn a coin"},
        {"click Ask \n click Leave", 1, "covered"},
        {"\n drag 1 1", 1, "nothing is held"},
        {"\n finger 3 up", 1, "not down"},
        {"allow-error a knee \n key tap x", 1, "unexpected error line: Sprained an ankle"},
        {"allow-error ankle \n random 600", 1, "the pose of Walker"},
        {"click Quit \n key tap w", 1, "has quit"},
        {"\n screenshot /dev/null/picture.png", 1, "cannot be written"},
        {"print time \n fly", 2, "no command \"fly\""},
        {"\n key tap hyper", 2, "hyper"},
        {"\n wait soon", 2, "SECONDS"},
        {"\n wait -1", 2, "SECONDS"},
        {"\n click Earn a coin", 2, "quotes"},
        {"\n type \"open", 2, "quote"},
        {"\n print speed", 2, "no probe \"speed\""},
        {"\n expect time = 1", 2, "OP"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        // The added third line would print the scene if the run went on after the failure.
        const Outcome outcome = Play(c.lines + std::string("\n print scene"));
        EXPECT_EQ(outcome.status, c.status);
        EXPECT_THAT(outcome.log, testing::AllOf(HasSubstr("line 2:"), HasSubstr(c.message)));
        // Holds for "print time" before an unknown command too: the whole script is checked before
        // its first line is played.
        EXPECT_EQ(outcome.out, "");
    }
}

}  // namespace
}  // namespace driftline
