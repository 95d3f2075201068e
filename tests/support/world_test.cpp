/*
 * Runs the engine frame by frame for tests and watches what it logs. RunSeconds and RunUntil go
 * through RunFrames, while RunSteps advances the world by Time::Step() at a time. LogCapture holds
 * the log sink while it lives and turns the error lines left at its end into test failures.
 */
#include "support/world_test.h"

namespace driftline {

// The sink captures this, so the object must stay where it is. The member lines is declared first
// and so exists before the sink can write to it.
LogCapture::LogCapture()
    : previousSink(
          Log::SetSink([this](LogLevel level, std::string_view line) { lines.emplace_back(level, line); })) {}

// The old sink goes back first, so that no log call adds to lines during the loop.
LogCapture::~LogCapture() {
    Log::SetSink(previousSink);
    for (const auto& [level, line] : lines) {
        if (level == LogLevel::Error) {
            ADD_FAILURE() << "unexpected error line: " << line;
        }
    }
}

// Counts lines, so a text found twice in one line counts once.
int LogCapture::Take(std::string_view text) {
    const auto containsText = [text](const auto& line) {
        return line.second.find(text) != std::string::npos;
    };
    return static_cast<int>(std::erase_if(lines, containsText));
}

void WorldTest::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        world->RunFrame(1.0 / framesPerSecond);
    }
}

// Rounds to whole frames: 0.21 s at 60 frames a second is 12.6, so 13 frames run.
void WorldTest::RunSeconds(float seconds) {
    RunFrames(static_cast<int>(std::lround(seconds * framesPerSecond)));
}

void WorldTest::RunSteps(int count) {
    for (int step = 0; step < count; ++step) {
        world->RunFrame(Time::Step());
    }
}

// The condition is tested before the deadline, so one that already holds runs no frame, and one
// met by the last frame still counts.
bool WorldTest::RunUntil(const std::function<bool()>& condition, float seconds) {
    const double deadline = Time::PreciseUnscaledNow() + seconds;
    while (!condition()) {
        if (Time::PreciseUnscaledNow() >= deadline) {
            return false;
        }
        RunFrames();
    }
    return true;
}

// The old world is gone before the next is built; the assignment alone would have both alive for a
// moment.
void WorldTest::Restart(std::uint64_t seed) {
    world.reset();
    world = std::make_unique<World>(seed);
}

testing::AssertionResult IsNear(Vec3 actual, Vec3 expected, float tolerance) {
    return testing::AssertionResult(Distance(actual, expected) <= tolerance)
           << testing::PrintToString(actual) << " against " << testing::PrintToString(expected);
}

testing::AssertionResult IsNear(Quat actual, Quat expected, float toleranceInDegrees) {
    return testing::AssertionResult(Angle(actual, expected) <= toleranceInDegrees)
           << testing::PrintToString(actual.EulerAngles()) << " against "
           << testing::PrintToString(expected.EulerAngles());
}

void PrintTo(const Vec2& v, std::ostream* out) {
    *out << fmt::format("({}, {})", v.x, v.y);
}

void PrintTo(const Vec3& v, std::ostream* out) {
    *out << fmt::format("({}, {}, {})", v.x, v.y, v.z);
}

void PrintTo(const Color& color, std::ostream* out) {
    *out << fmt::format("({}, {}, {}, {})", color.r, color.g, color.b, color.a);
}

}  // namespace driftline
