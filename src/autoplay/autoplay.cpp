/*
 * Plays a script against the game and turns the outcome into an exit status. The arguments are
 * parsed once to find the script, which is read with the probes of a newly made Pilot. The
 * script's options and the arguments are then parsed together, and Play performs the steps in
 * order. Failures travel as exceptions: Play adds the place in the script to those that are not
 * usage errors, and RunAutoplay prints the message and picks the status.
 */
#include "autoplay/autoplay.h"

#include <fmt/core.h>

#include <fstream>
#include <iostream>

#include "autoplay/pilot.h"
#include "autoplay/probes/areas.h"
#include "autoplay/script.h"
#include "engine/app/command_line.h"
#include "engine/platform/quality.h"

namespace driftline {
namespace {

constexpr const char* programName = "driftline-autoplay";

/// Gives nothing after printing the help.
std::optional<PilotOptions> ParseOptions(const std::vector<std::string>& arguments, std::ostream& out) {
    PilotOptions options;
    CommandLine commandLine(programName, "Plays Driftline from a script, with no display.", options.launch);
    commandLine.AddFlag("--realtime", options.realTime, "Keep to the wall clock");
    commandLine.AddFlag("--draw", options.drawEveryFrame, "Draw and finish every frame");
    commandLine.AddNumber("--quality", options.quality, 0, QualitySettings::levelCount - 1,
                          "The quality level");
    commandLine.AddRequiredArgument("SCRIPT", options.script, "A script file, or - for standard input");
    if (!commandLine.Parse(arguments)) {
        out << commandLine.Help();
        return std::nullopt;
    }
    return options;
}

Script ReadScript(const std::string& path, std::istream& standardInput, const ProbeTable& probes) {
    if (path == "-") {
        return ParseScript(standardInput, "standard input", probes);
    }
    std::ifstream file(path);
    // The peek tries a real read and consumes nothing, so a file that opens but cannot be read is
    // caught as well. An empty file merely reaches its end, which is not a failure.
    if (file.peek(); file.fail()) {
        throw UsageError(fmt::format("the script {} cannot be read", path));
    }
    return ParseScript(file, path, probes);
}

void Play(const Script& script, const PilotOptions& options, Pilot& pilot) {
    // Kept outside the try and updated before each step, so that the handler can tell how far the
    // script came.
    std::string place = fmt::format("{}: at the start", script.name);
    try {
        pilot.Start(options, script.allowedErrors);
        for (const Script::Step& step : script.steps) {
            place = fmt::format("{}, line {}: {}", script.name, step.line, step.text);
            step.perform(pilot);
        }
        place = fmt::format("{}: at the end", script.name);
        pilot.Stop();
    } catch (const UsageError&) {
        // RunAutoplay goes by this type to choose the exit status, so the error must not be
        // wrapped in a StepFailure.
        throw;
    } catch (const std::exception& error) {
        throw StepFailure(fmt::format("{}: {}", place, error.what()));
    }
}

void Autoplay(const std::vector<std::string>& arguments, const RegisterGame& registerGame, Console console) {
    const std::optional<PilotOptions> given = ParseOptions(arguments, console.out);
    if (!given) {
        return;
    }
    // The pilot is made before the script is read, because parsing needs the table of its probes.
    Pilot pilot(registerGame, console.out, console.log);
    const Script script = ReadScript(given->script, console.in, AllProbes(pilot));

    // The command line comes last, and so overrules the script's own options.
    std::vector<std::string> combined = script.options;
    // With --quality 1 in the script and --quality 3 among the arguments, the 3 comes later and
    // holds. The arguments also bring the required SCRIPT along again.
    combined.insert(combined.end(), arguments.begin(), arguments.end());
    if (const std::optional<PilotOptions> options = ParseOptions(combined, console.out)) {
        Play(script, *options, pilot);
    }
}

}  // namespace

int RunAutoplay(const std::vector<std::string>& arguments, const RegisterGame& registerGame,
                Console console) {
    try {
        Autoplay(arguments, registerGame, console);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        console.log << programName << ": " << error.what() << std::endl;
        return dynamic_cast<const UsageError*>(&error) != nullptr ? UsageError::exitStatus : EXIT_FAILURE;
    }
}

}  // namespace driftline
