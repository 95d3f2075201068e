/*
 * Runs the whole application inside the test process and checks its exit status, its message on
 * standard error and what its window does. The fixture first sets the environment that the run
 * will read. For the window test a virtual X server supplies the display, and a component in the
 * game's first scene works the window with xdotool, notes what the game saw and ends the run with
 * a signal. The test reads those notes after the run has returned.
 */
#include "engine/app/application.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "engine/input/input.h"
#include "engine/platform/process.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/store/settings_store.h"
#include "engine/store/temporary_folder.h"
#include "support/world_test.h"

// The graphics driver keeps a little memory for as long as it is loaded. Were it unloaded with the window,
// the leak checker would take that for ours, and could no longer say whose it was.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}

namespace driftline {
namespace {

using testing::HasSubstr;

/// Sets a variable of the environment, or removes it, while it lives.
class ScopedVariable {
public:
    // The old value is copied before Set runs, because setenv may invalidate the pointer that
    // getenv gave. A variable that was not set leaves `before` empty, and the destructor then
    // removes it again.
    ScopedVariable(const char* name, std::optional<std::string> value) : name(name) {
        if (const char* current = std::getenv(name)) {
            before = current;
        }
        Set(value);
    }

    ~ScopedVariable() { Set(before); }

private:
    void Set(const std::optional<std::string>& value) const {
        value ? setenv(name, value->c_str(), 1) : unsetenv(name);
    }

    // Only the pointer is kept, so the name must outlive this object, as a literal does.
    const char* name;
    std::optional<std::string> before;
};

/// An X server of the test's own, on whichever display number is free.
class VirtualDisplay {
public:
    // Xvfb picks a free display and writes its number and a newline into the pipe once it is
    // ready. The constructor waits for that, so a display named ":7" can be used at once.
    VirtualDisplay() {
        int ends[2];
        EXPECT_EQ(pipe(ends), 0);
        const std::string reportTo = std::to_string(ends[1]);
        server = fork();
        if (server == 0) {
            execlp("Xvfb", "Xvfb", "-displayfd", reportTo.c_str(), "-screen", "0", "1024x768x24", "-noreset",
                   nullptr);
            // Reached only if Xvfb could not be run. Unlike exit, it does not run the exit
            // handlers or flush the buffers copied from the parent.
            _exit(EXIT_FAILURE);
        }
        // While this end stayed open, read would never report the end of the pipe, and a server
        // that failed to start would hang the test. As it is, the name stays ":".
        close(ends[1]);
        for (char digit = 0; read(ends[0], &digit, 1) == 1 && digit != '\n';) {
            name += digit;
        }
        close(ends[0]);
    }

    ~VirtualDisplay() {
        // After a failed fork this is -1, and kill would take that to mean every process it may
        // signal.
        if (server > 0) {
            kill(server, SIGTERM);
            waitpid(server, nullptr, 0);
        }
    }

    std::string name = ":";

private:
    pid_t server = -1;
};

/// Works the window from outside, as a desktop would, and waits for the game to notice.
class Visitor : public Component {
public:
    // Static, so that it outlasts the component and can be read after the run.
    static inline std::vector<std::string> noticed;

private:
    void OnFirstFrame() override { StartRoutine(Visit()); }

    void OnFrame() override {
        constexpr float patienceInSeconds = 60.0f;
        // An event that never comes would leave the routine waiting for good. Quitting cuts the
        // list short, and the test fails instead of hanging.
        if (Time::UnscaledNow() > patienceInSeconds) {
            Process().Quit();
        }
    }

    static void OnWindow(std::string_view commands) {
        EXPECT_EQ(std::system(fmt::format("xdotool search --name Driftline {}", commands).c_str()), 0);
    }

    Routine Visit() {
        noticed = {fmt::format("opened at {}x{}", Screen().size.width, Screen().size.height)};
        OnWindow("windowsize %1 640 400 windowfocus %1");
        while (Screen().size != ScreenSize{640, 400}) {
            co_await NextFrame{};
        }
        noticed.emplace_back("resized");

        // xdotool counts rows from the top and the game from the bottom: row 9 of 400 is 399 - 9 =
        // 390.
        OnWindow("mousemove --window %1 100 9 keydown --window 0 w");
        while (!Input().Keyboard().IsHeld(Key::W) || Input().Mouse().position != Vec2{100, 390}) {
            co_await NextFrame{};
        }
        noticed.emplace_back("key and mouse");

        // Wider than the virtual screen, so the width should come back as 1024. The outcome is
        // what is being tested, so the wait is for a time and not for a size.
        Screen().size = {4000, 300};
        co_await Seconds{0.5f};
        noticed.push_back(fmt::format("got {}x{}", Screen().size.width, Screen().size.height));

        // Nothing here saves it, so finding it on disk later shows that the shutdown does.
        Store().SetInt("Visits", 1);
        std::raise(SIGTERM);
    }
};

void RegisterTestGame() {
    Scenes::Register(0, "Hall", [] { SceneObject::Create("Camera").Add<Camera>().Object().Add<Visitor>(); });
    Scenes::Register(1, "Cellar", [] {});
}

class ApplicationTest : public testing::Test {
protected:
    int Launch(const std::vector<std::string>& arguments) {
        testing::internal::CaptureStderr();
        const int status = RunApplication(arguments, RegisterTestGame);
        message = testing::internal::GetCapturedStderr();
        return status;
    }

    // The order matters: `home` must exist before its path is used, and the variables are put back
    // before the folder goes.
    LogCapture log;
    TemporaryFolder home;
    ScopedVariable dataHome{"XDG_DATA_HOME", home.Path()};
    ScopedVariable noDisplay{"DISPLAY", std::nullopt};
    // A name that no display has. With the variable unset, the Wayland library would try its
    // default display.
    ScopedVariable noWayland{"WAYLAND_DISPLAY", "none"};
    ScopedVariable noDriver{"SDL_VIDEODRIVER", std::nullopt};
    ScopedVariable noSound{"ALSOFT_DRIVERS", "none"};
    std::string message;
};

TEST_F(ApplicationTest, ABadOptionGivesOneLineThatSaysWhatIsAllowed) {
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"--scene", "Attic"}, "Hall, Cellar"},
        {{"--fast"}, "--size WxH"},
        {{"--size", "800"}, "WxH"},
        {{"--size", "0x600"}, "320x200"},
        {{"--seed", "-1"}, "whole number"},
        {{"--server", "host:99999"}, "HOST:PORT"},
        {{"--data-dir"}, "--data-dir DIR"},
    };
    for (const auto& [arguments, allowed] : cases) {
        EXPECT_EQ(Launch(arguments), 2);
        EXPECT_THAT(message, HasSubstr(allowed));
        EXPECT_EQ(std::ranges::count(message, '\n'), 1) << message;
    }
    // A refused option must leave nothing behind in the data folder.
    EXPECT_TRUE(std::filesystem::is_empty(home.Path()));
}

TEST_F(ApplicationTest, SaysSoWhenThereIsNoDisplay) {
    EXPECT_EQ(Launch({}), 1);
    EXPECT_THAT(message, HasSubstr("no display"));
}

TEST_F(ApplicationTest, TheWindowOpensResizesTakesInputAndClosesWithNoSoundDevice) {
    // Declared before the variable that names it, so the server outlives both the run and that
    // setting.
    const VirtualDisplay display;
    ASSERT_NE(display.name, ":") << "Xvfb did not start";
    const ScopedVariable onVirtualDisplay("DISPLAY", display.name);

    EXPECT_EQ(Launch({"--size", "480x320"}), 0) << message;
    EXPECT_THAT(Visitor::noticed,
                testing::ElementsAre("opened at 480x320", "resized", "key and mouse", "got 1024x300"));
    EXPECT_EQ(log.Take("sound"), 1);

    const World nextRun;
    Store().Open(home.Path() + "/driftline");
    EXPECT_EQ(Store().GetInt("Visits"), 1);
}

}  // namespace
}  // namespace driftline
