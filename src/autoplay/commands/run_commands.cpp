/*
 * Turns the words of a script line into steps. Each parser takes its words and finds its probes
 * right away, and returns a function that does the work later with the pilot; probe values are
 * read only then. Steps pass values on through the pilot's memory, which remember fills and a
 * condition reads. expect and until are the same loop with different patience.
 */
#include <fmt/format.h>

#include <ostream>

#include "autoplay/commands/commands.h"
#include "autoplay/pilot.h"

namespace driftline {
namespace {

/// "PROBE OP VALUE", where a VALUE of $NAME stands for what was remembered under that name.
class Condition {
public:
    Condition(Words& words, const ProbeTable& probes)
        : name(words.Take("PROBE")),
          probe(probes.Find(name)),
          comparison(ComparisonNamed(words.Take("OP"))),
          value(words.Take("VALUE")) {}

    bool Holds(const Pilot& pilot) const { return probe().Satisfies(comparison, Value(pilot)); }

    [[noreturn]] void Fail(const Pilot& pilot) const {
        const std::string remembered =
            IsRemembered() ? fmt::format(" and {} is {}", value, Value(pilot)) : "";
        throw StepFailure(fmt::format("{} is {}{}", name, probe().ToJson(), remembered));
    }

private:
    // A dollar sign before a number is plain text, and so is one that stands alone: $250 is
    // compared as it is, while $best is looked up.
    bool IsRemembered() const { return value.size() > 1 && value[0] == '$' && !AsNumber(value.substr(1)); }

    const std::string& Value(const Pilot& pilot) const {
        if (!IsRemembered()) {
            return value;
        }
        // Looked up each time the step compares, not while parsing, so the remember step only has
        // to run earlier.
        const auto found = pilot.memory.find(value.substr(1));
        if (found == pilot.memory.end()) {
            throw StepFailure(fmt::format("nothing was remembered as {}", value));
        }
        return found->second;
    }

    // Members are initialised in the order of declaration, and the constructor takes a word for
    // three of them. This order must therefore stay that of the line: PROBE, OP, VALUE. The probe
    // also needs the name before it.
    std::string name;
    Probe probe;
    Comparison comparison;
    std::string value;
};

StepAction ParseWait(Words& words, const ProbeTable&) {
    return [frames = Pilot::FramesIn(words.TakeSeconds())](Pilot& pilot) { pilot.RunFrames(frames); };
}

StepAction ParseRestart(Words& words, const ProbeTable&) {
    return [scene = words.AtEnd() ? "" : words.Take("SCENE")](Pilot& pilot) { pilot.Restart(scene); };
}

StepAction ParseScreenshot(Words& words, const ProbeTable&) {
    return [path = words.Take("FILE")](Pilot& pilot) { pilot.SaveScreenshot(path); };
}

StepAction ParsePrint(Words& words, const ProbeTable& probes) {
    std::vector<std::pair<std::string, Probe>> wanted;
    for (const std::string& name : words.TakeRest("PROBE")) {
        wanted.emplace_back(name, probes.Find(name));
    }
    return [wanted](Pilot& pilot) {
        std::vector<std::string> fields;
        fields.reserve(wanted.size());
        for (const auto& [name, probe] : wanted) {
            // The name goes through ProbeValue to be quoted and escaped as JSON, which gives a
            // line such as {"race.timer": 12, "drift.combo": 0}.
            fields.push_back(fmt::format("{}: {}", ProbeValue(name).ToJson(), probe().ToJson()));
        }
        // The doubled braces print as single ones. std::endl flushes, so a reader of the output
        // gets the line while the script goes on.
        pilot.out << fmt::format("{{{}}}", fmt::join(fields, ", ")) << std::endl;
    };
}

StepAction ParseRemember(Words& words, const ProbeTable& probes) {
    // Taken in a statement of its own because NAME stands before PROBE on the line.
    const std::string name = words.Take("NAME");
    return [name, probe = probes.Find(words.Take("PROBE"))](Pilot& pilot) {
        pilot.memory[name] = probe().ToText();
    };
}

// The condition is checked before each frame and once more after the last: 60 frames allow 61
// checks. With 0 frames it must hold at once. The count goes on after the game has quit, so the
// loop still ends.
StepAction WaitingFor(Condition condition, int frames) {
    return [condition = std::move(condition), frames](Pilot& pilot) {
        for (int frame = 0; !condition.Holds(pilot); ++frame) {
            if (frame == frames) {
                condition.Fail(pilot);
            }
            pilot.RunFrames();
        }
    };
}

StepAction ParseExpect(Words& words, const ProbeTable& probes) {
    return WaitingFor(Condition(words, probes), 0);
}

StepAction ParseUntil(Words& words, const ProbeTable& probes) {
    // Built before the call below, as the order in which arguments are evaluated is not fixed and
    // the seconds come last on the line.
    const Condition condition(words, probes);
    return WaitingFor(condition, Pilot::FramesIn(words.TakeSeconds()));
}

}  // namespace

std::span<const RunCommand> RunCommands() {
    static constexpr RunCommand commands[] = {
        {"wait", ParseWait},   {"restart", ParseRestart},   {"screenshot", ParseScreenshot},
        {"print", ParsePrint}, {"remember", ParseRemember}, {"expect", ParseExpect},
        {"until", ParseUntil},
    };
    return commands;
}

}  // namespace driftline
