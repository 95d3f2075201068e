/*
 * Turns the text of a script into a Script, with options and allowed errors in their own lists and
 * the other commands as steps. Commands take their words while the script is read, so a bad line
 * stops it before a step has run. Errors rise as SyntaxError and leave ParseScript as UsageError.
 */
#include "autoplay/script.h"

#include <fmt/format.h>

#include <istream>

#include "autoplay/pilot.h"
#include "engine/platform/process.h"

namespace driftline {
namespace {

// The check runs when the step is performed, not when it is parsed, since the game may quit in
// between.
StepAction OnlyWhileRunning(StepAction action) {
    return [action = std::move(action)](Pilot& pilot) {
        if (Process().quitRequested) {
            throw StepFailure("the game has quit");
        }
        action(pilot);
    };
}

StepAction ParseCommand(const std::string& name, Words& words, const ProbeTable& probes) {
    // ParseLine deals with these two before it comes here; they are named only to complete the
    // error's list.
    std::vector<std::string_view> known = {"options", "allow-error"};
    for (const InputCommand& command : InputCommands()) {
        if (command.name == name) {
            // Input commands are searched first and only they get the guard, so run commands are
            // not stopped by it after the game has quit.
            return OnlyWhileRunning(command.parse(words));
        }
        known.push_back(command.name);
    }
    for (const RunCommand& command : RunCommands()) {
        if (command.name == name) {
            return command.parse(words, probes);
        }
        known.push_back(command.name);
    }
    throw SyntaxError(fmt::format("there is no command \"{}\"; there are {}", name, fmt::join(known, ", ")));
}

void ParseLine(Script& script, int number, const std::string& line, const ProbeTable& probes) {
    Words words(line);
    if (words.TakeIf("options")) {
        std::ranges::copy(words.TakeRest("OPTION"), std::back_inserter(script.options));
    } else if (words.TakeIf("allow-error")) {
        script.allowedErrors.push_back(words.TakeText());
    } else if (!words.AtEnd()) {
        const std::string name = words.Take("COMMAND");
        script.steps.push_back({number, line, ParseCommand(name, words, probes)});
        // Parsing has moved `words` past what the command took, so a word left here belongs to
        // nothing.
        words.ExpectEnd();
    }
}

}  // namespace

Script ParseScript(std::istream& text, std::string name, const ProbeTable& probes) {
    Script script{.name = std::move(name)};
    std::string line;
    // Blank lines and comments add no step but are counted, so the number matches the line in the
    // file.
    for (int number = 1; std::getline(text, line); ++number) {
        try {
            ParseLine(script, number, line, probes);
        } catch (const SyntaxError& error) {
            throw UsageError(fmt::format("{}, line {}: {}", script.name, number, error.what()));
        }
    }
    return script;
}

}  // namespace driftline
