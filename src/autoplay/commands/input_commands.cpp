/*
 * Turns the words of a script line into actions that feed device events to the game. A parser
 * takes its words at once, throws SyntaxError for bad ones, and returns a closure that runs when
 * the step's turn comes. Controls are looked up and held buttons checked inside the closure, since
 * earlier steps may have changed them. Most closures end in Send, which feeds an event and runs
 * frames so that the game can act on it before the next. InputCommands ties the command names to
 * their parsers.
 */
#include <fmt/format.h>

#include <cctype>

#include "autoplay/commands/commands.h"
#include "autoplay/commands/random_player.h"
#include "autoplay/pilot.h"
#include "engine/input/input.h"
#include "engine/ui/queries.h"

namespace driftline {
namespace {

/// Long enough for a physics step to see the button held.
constexpr int tapFrames = 3;
// A drag is split into this many equal moves, one to a frame: 60 pixels become 6 moves of 10.
constexpr int dragFrames = 6;
constexpr int fingerCount = 10;

enum class Motion { Down, Up, Tap };

void Send(Pilot& pilot, DeviceEvent event, int frames = 1) {
    Input().Feed(std::move(event));
    pilot.RunFrames(frames);
}

StepAction Sending(DeviceEvent event) {
    return [event = std::move(event)](Pilot& pilot) { Send(pilot, event); };
}

// A tap passes through both branches: down for 3 frames, then up for 1. Motion::Down leaves the
// button held for later steps. The event can be of any type with a down member.
template <class ButtonEvent>
void Work(Pilot& pilot, Motion motion, ButtonEvent event) {
    if (motion != Motion::Up) {
        event.down = true;
        Send(pilot, event, motion == Motion::Tap ? tapFrames : 1);
    }
    if (motion != Motion::Down) {
        event.down = false;
        Send(pilot, event);
    }
}

template <class ButtonEvent>
StepAction Working(Motion motion, ButtonEvent event) {
    return [=](Pilot& pilot) { Work(pilot, motion, event); };
}

// The text in allowed serves the error message alone. Callers that name further words there have
// tried those before they come here.
Motion TakeMotion(Words& words, std::string_view allowed) {
    for (const auto& [word, motion] :
         {std::pair{"down", Motion::Down}, {"up", Motion::Up}, {"tap", Motion::Tap}}) {
        if (words.TakeIf(word)) {
            return motion;
        }
    }
    throw SyntaxError(fmt::format("expected {}", allowed));
}

Vec2 TakePair(Words& words, std::string_view x, std::string_view y) {
    // Braces fix the order of evaluation, so X is taken before Y; plain function arguments could
    // be evaluated the other way round.
    return {words.TakeNumber(x), words.TakeNumber(y)};
}

template <class Button>
Button TakeButton(Words& words, std::string_view what, std::optional<Button> (*named)(std::string_view)) {
    const std::string name = words.Take(what);
    if (const std::optional<Button> button = named(name)) {
        return *button;
    }
    throw SyntaxError(fmt::format("\"{}\" is no {}", name, what));
}

std::optional<MouseButton> MouseButtonNamed(std::string_view name) {
    if (name == "left") {
        return MouseButton::Left;
    }
    if (name == "right") {
        return MouseButton::Right;
    }
    return name == "middle" ? std::optional(MouseButton::Middle) : std::nullopt;
}

Vec2 CentreOfControl(const std::string& name) {
    const std::optional<VisibleControl> control = FindControl(name);
    if (!control) {
        throw StepFailure(fmt::format("no such control is visible; there are: {}",
                                      fmt::join(ClickableControlNames(), ", ")));
    }
    // A control can be visible and still not take a click. The error names what lies over its
    // centre, if anything does.
    if (!control->reachable) {
        const SceneObject* cover = InterfaceAt(control->centre);
        throw StepFailure(cover != nullptr ? "the control is covered by " + cover->Name()
                                           : "the control is out of reach");
    }
    return control->centre;
}

/// A control by its name, or "X Y" in pixels. It is looked for when the step's turn comes.
std::function<Vec2()> TakePlace(Words& words) {
    // A copy looks past the next word without taking it from the line. Both words must be numbers
    // to make a point: "120 40" is one, while a lone "7" is looked up as a control of that name.
    Words ahead = words;
    ahead.Take("CONTROL");
    if (words.NextIsNumber() && ahead.NextIsNumber()) {
        return [point = TakePair(words, "X", "Y")] { return point; };
    }
    return [name = words.Take("CONTROL")] { return CentreOfControl(name); };
}

void MoveMouseBy(Pilot& pilot, Vec2 delta) {
    const Vec2 size = Screen().size.ToVec2();
    const Vec2 moved = Input().Mouse().position + delta;
    // On a screen 800 wide, a mouse at x 790 moved by 30 stops at 799, yet the event carries the
    // full delta of 30. While the cursor is locked, the position stays in the middle and the delta
    // alone tells of the movement.
    const Vec2 onScreen{Clamp(moved.x, 0.0f, size.x - 1.0f), Clamp(moved.y, 0.0f, size.y - 1.0f)};
    Send(pilot, MouseMoveEvent{Screen().cursorLocked ? size / 2.0f : onScreen, delta});
}

/// With no delta, so that reaching for a button does not swing a camera that follows the mouse.
void PlaceMouse(Pilot& pilot, Vec2 position) {
    if (Screen().cursorLocked) {
        throw StepFailure("the cursor is locked");
    }
    Send(pilot, MouseMoveEvent{.position = position});
}

StepAction ParseKey(Words& words) {
    const Motion motion = TakeMotion(words, "down, up or tap");
    return Working(motion, KeyEvent{TakeButton(words, "KEY", KeyNamed)});
}

StepAction ParseMouse(Words& words) {
    if (words.TakeIf("move")) {
        return [delta = TakePair(words, "DX", "DY")](Pilot& pilot) { MoveMouseBy(pilot, delta); };
    }
    if (words.TakeIf("scroll")) {
        return Sending(ScrollEvent{{0.0f, words.TakeNumber("NOTCHES")}});
    }
    const Motion motion = TakeMotion(words, "down, up, tap, move or scroll");
    return Working(motion, MouseButtonEvent{TakeButton(words, "mouse button", MouseButtonNamed)});
}

StepAction ParseHover(Words& words) {
    return [place = TakePlace(words)](Pilot& pilot) { PlaceMouse(pilot, place()); };
}

// The motion is a template argument because the command table holds plain function pointers, which
// cannot carry a value with them.
template <Motion motion>
StepAction ParsePress(Words& words) {
    return [place = TakePlace(words)](Pilot& pilot) {
        // Placing the mouse takes a frame of its own, so the pointer already rests on the control
        // when the button goes down.
        PlaceMouse(pilot, place());
        Work(pilot, motion, MouseButtonEvent{MouseButton::Left});
        pilot.RunFrames();
    };
}

StepAction ParseDrag(Words& words) {
    return [distance = TakePair(words, "DX", "DY")](Pilot& pilot) {
        // An earlier step such as hold must have left a button down; a click has already let go of
        // it.
        if (!Input().Mouse().AnyHeld()) {
            throw StepFailure("nothing is held");
        }
        for (int frame = 0; frame < dragFrames; ++frame) {
            MoveMouseBy(pilot, distance / dragFrames);
        }
    };
}

StepAction ParseRelease(Words&) {
    return Working(Motion::Up, MouseButtonEvent{MouseButton::Left});
}

/// Presses the keys as well as sending their text, as a real keyboard does.
void TypeCharacter(Pilot& pilot, const std::string& character) {
    // The first byte in lower case picks the key, while the text goes out as written: "A" presses
    // the key named a and sends "A". A character that has no key is sent as text alone.
    const char lowerCase = static_cast<char>(std::tolower(static_cast<unsigned char>(character.front())));
    const std::optional<Key> key = character == " " ? Key::Space : KeyNamed({&lowerCase, 1});
    if (key) {
        // Fed without running a frame, so that the key press and its text arrive in the same one.
        // The release comes a frame later.
        Input().Feed(KeyEvent{*key, true});
    }
    Send(pilot, TextEvent{character});
    if (key) {
        Send(pilot, KeyEvent{*key, false});
    }
}

StepAction ParseType(Words& words) {
    std::vector<std::string> characters;
    for (const char byte : words.TakeText()) {
        // In UTF-8, a byte of the form 10xxxxxx continues a character. Of the bytes 61 C3 A9, the
        // first two each begin a string and A9 joins the second, which makes two characters. A
        // continuation byte at the very start has nothing to join and begins its own.
        const bool continuesCharacter = (byte & 0xC0) == 0x80 && !characters.empty();
        (continuesCharacter ? characters.back() : characters.emplace_back()) += byte;
    }
    return [characters](Pilot& pilot) {
        for (const std::string& character : characters) {
            TypeCharacter(pilot, character);
        }
    };
}

// pilot.fingers holds the last position of each finger that is down, so a missing entry means a
// finger that is up.
Vec2 PositionOfFinger(const Pilot& pilot, int finger) {
    const auto found = pilot.fingers.find(finger);
    if (found == pilot.fingers.end()) {
        throw StepFailure("that finger is not down");
    }
    return found->second;
}

void WorkFinger(Pilot& pilot, int finger, Motion motion, Vec2 position) {
    Work(pilot, motion, FingerEvent{finger, position});
    // After a tap the finger is up again, so it is forgotten just as after Motion::Up.
    if (motion == Motion::Down) {
        pilot.fingers[finger] = position;
    } else {
        pilot.fingers.erase(finger);
    }
}

StepAction ParseFinger(Words& words) {
    const int finger = RoundToInt(words.TakeNumber("FINGER", 0, fingerCount - 1));
    if (words.TakeIf("move")) {
        return [finger, distance = TakePair(words, "DX", "DY")](Pilot& pilot) {
            for (int frame = 0; frame < dragFrames; ++frame) {
                // A move is a further down event at a new position. WorkFinger stores each
                // position and the next frame starts from it, so the six parts add up to the whole
                // distance.
                WorkFinger(pilot, finger, Motion::Down,
                           PositionOfFinger(pilot, finger) + distance / dragFrames);
            }
        };
    }
    const Motion motion = TakeMotion(words, "down, up, tap or move");
    // A finger lifts where it last was, so up takes no place, unlike down and tap.
    if (motion == Motion::Up) {
        return [finger](Pilot& pilot) {
            WorkFinger(pilot, finger, Motion::Up, PositionOfFinger(pilot, finger));
        };
    }
    return [finger, motion, place = TakePlace(words)](Pilot& pilot) {
        WorkFinger(pilot, finger, motion, place());
    };
}

StepAction ParseTilt(Words& words) {
    const float roll = words.TakeNumber("DEGREES", -90.0f, 90.0f) * degreesToRadians;
    // The direction has length 1 for every angle: 0 degrees gives (0, -1, 0), 30 gives about (0.5,
    // -0.87, 0) and 90 gives (1, 0, 0).
    return Sending(TiltEvent{{std::sin(roll), -std::cos(roll), 0.0f}});
}

StepAction ParseStick(Words& words, GamepadAxis x, GamepadAxis y) {
    const Vec2 push{words.TakeNumber("X", -1.0f, 1.0f), words.TakeNumber("Y", -1.0f, 1.0f)};
    return [=](Pilot& pilot) {
        // Both axes are fed before the one frame runs, so the game does not see a stick that has
        // moved along X alone.
        Input().Feed(GamepadAxisEvent{x, push.x});
        Send(pilot, GamepadAxisEvent{y, push.y});
    };
}

StepAction ParsePad(Words& words) {
    if (words.TakeIf("leftStick")) {
        return ParseStick(words, GamepadAxis::LeftX, GamepadAxis::LeftY);
    }
    if (words.TakeIf("rightStick")) {
        return ParseStick(words, GamepadAxis::RightX, GamepadAxis::RightY);
    }
    if (words.TakeIf("leftTrigger")) {
        return Sending(GamepadAxisEvent{GamepadAxis::LeftTrigger, words.TakeNumber("VALUE", 0.0f, 1.0f)});
    }
    if (words.TakeIf("rightTrigger")) {
        return Sending(GamepadAxisEvent{GamepadAxis::RightTrigger, words.TakeNumber("VALUE", 0.0f, 1.0f)});
    }
    if (words.TakeIf("unplug")) {
        return Sending(GamepadPlugEvent{.connected = false});
    }
    const Motion motion = TakeMotion(words, "down, up, tap, unplug, or a stick or trigger");
    return Working(motion, GamepadButtonEvent{TakeButton(words, "gamepad button", GamepadButtonNamed)});
}

StepAction ParseRandom(Words& words) {
    return [seconds = words.TakeSeconds()](Pilot& pilot) { RandomPlayer(pilot).Play(seconds); };
}

}  // namespace

std::span<const InputCommand> InputCommands() {
    // The table is static because the returned span points into it.
    static constexpr InputCommand commands[] = {
        {"key", ParseKey},
        {"mouse", ParseMouse},
        {"hover", ParseHover},
        {"click", ParsePress<Motion::Tap>},
        {"hold", ParsePress<Motion::Down>},
        {"drag", ParseDrag},
        {"release", ParseRelease},
        {"type", ParseType},
        {"finger", ParseFinger},
        {"tilt", ParseTilt},
        {"pad", ParsePad},
        {"random", ParseRandom},
    };
    return commands;
}

}  // namespace driftline
