#pragma once

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace driftline {

/// Keeps the log of a test. An error line that the test has not taken fails it.
class LogCapture {
public:
    LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture();

    /// Removes the lines, of any level, that contain the text, and counts them.
    int Take(std::string_view text);

private:
    std::vector<std::pair<LogLevel, std::string>> lines;
    Log::Sink previousSink;
};

/// A fresh run of the real engine with no window, sound device or file. It is Tracked so that a test can own
/// handlers: `event.Subscribe(*this, [&] { ... })`.
class WorldTest : public testing::Test, public Tracked {
protected:
    void RunFrames(int count = 1);
    /// Counts unscaled time, so it ends while the game is paused too.
    void RunSeconds(float seconds);
    void RunSteps(int count = 1);
    /// False when the time ran out first.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float seconds);
    /// Ends the run and starts another, for the next case of a table.
    void Restart(std::uint64_t seed = 1);

    double framesPerSecond = 60.0;
    LogCapture log;
    std::unique_ptr<World> world = std::make_unique<World>();
};

testing::AssertionResult IsNear(Vec3 actual, Vec3 expected, float tolerance = 1e-3f);
testing::AssertionResult IsNear(Quat actual, Quat expected, float toleranceInDegrees = 0.05f);

void PrintTo(const Vec2& v, std::ostream* out);
void PrintTo(const Vec3& v, std::ostream* out);
void PrintTo(const Color& color, std::ostream* out);

}  // namespace driftline
