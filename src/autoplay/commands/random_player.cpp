/*
 * Feeds random input to the scene that was active when the player was made, until that scene has
 * run for the asked time. Play repeats one round: Act feeds a random action, LetTimePass runs some
 * frames and checks every object's pose, and then the round is judged. A round that ends in
 * another scene or with a quit request goes through ComeBack, which restarts the home scene. The
 * choices come from one seeded source, so adding, dropping or reordering a draw changes all that
 * follows it for the same seed.
 */
#include "autoplay/commands/random_player.h"

#include <fmt/core.h>

#include "autoplay/pilot.h"
#include "engine/input/input.h"
#include "engine/platform/process.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/ui/queries.h"

namespace driftline {
namespace {

constexpr int longestPauseInFrames = 20;
constexpr int actionsAway = 8;
constexpr int fingerCount = 3;
// The chance, drawn anew for each pointer target, that controls known to lead away may be chosen
// again.
constexpr float exitShare = 0.04f;
// Drawn once per paused round, so it takes about five of them until Escape is tapped, and the
// menus of the pause get some random input too.
constexpr float unpauseShare = 0.2f;
/// A scene that will not run, or leaves by itself, must not keep the script for ever.
constexpr int patienceFactor = 4;

// Goes through the parent before its children and stops at the first bad pose, so the failure
// names the highest object of a broken branch.
void CheckPoses(SceneObject& object) {
    if (!IsFinite(object.Position()) || !IsFinite(object.Forward()) || !IsFinite(object.WorldScale())) {
        throw StepFailure(
            fmt::format("the pose of {} in {} is not a number", object.Name(), object.Root().Name()));
    }
    for (SceneObject* child : object.Children()) {
        CheckPoses(*child);
    }
}

// Takes the event by value, as it changes the copy to send the release. No frame runs between the
// two, so a tap never spans frames.
template <class ButtonEvent>
void Tap(ButtonEvent event) {
    Input().Feed(event);
    event.down = false;
    Input().Feed(event);
}

}  // namespace

RandomPlayer::RandomPlayer(Pilot& pilot)
    : pilot(pilot), home(Scenes::ActiveName()), chance(pilot.NextSeed()) {}

void RandomPlayer::Play(float seconds) {
    const int wanted = Pilot::FramesIn(seconds);
    int played = 0;
    // Frames spent away or paused count as spent but not as played. Play(10) wants 600 played
    // frames and gives up after 2400 spent ones, without a failure.
    for (int spent = 0; played < wanted && spent < wanted * patienceFactor;) {
        Act();
        const int frames = LetTimePass();
        spent += frames;
        // Asked before the time scale, which belongs to the home scene only while that scene is
        // active.
        if (IsAway()) {
            ComeBack();
        } else if (Time::Scale() > 0.0f) {
            played += frames;
        } else if (chance.Value() < unpauseShare) {
            Tap(KeyEvent{Key::Escape});
        }
    }
    // Both are whole numbers, so this rounds down: 119 played frames are logged as 1 s.
    Log::Info("Played {} s of {} at random.", played / Pilot::framesPerSecond, home);
    // The last round can leave keys, mouse buttons or fingers down and a gamepad axis off centre,
    // so the input is told of a lost focus and an unplugged gamepad.
    Input().Feed(FocusLostEvent{});
    Input().Feed(GamepadPlugEvent{.connected = false});
}

void RandomPlayer::Act() {
    using Self = RandomPlayer;
    // An action is listed as often as it is to be chosen.
    static constexpr void (Self::*actions[])() = {
        &Self::SwitchDrivingKey, &Self::SwitchDrivingKey, &Self::SwitchDrivingKey, &Self::TapAnyKey,
        &Self::TapAnyKey,        &Self::TapAnyKey,        &Self::ClickControl,     &Self::ClickControl,
        &Self::DragPointer,      &Self::WorkMouse,        &Self::WorkMouse,        &Self::WorkFinger,
        &Self::WorkGamepad,
    };
    (this->*chance.Pick(actions))();
    // Typing comes on top of the chosen action whenever a text entry is active. As an entry of the
    // list it would mostly have nowhere to type.
    if (Input().IsTextEntryActive()) {
        TypeSomething();
    }
}

/// Forward is held most of the time, or it would never get anywhere.
void RandomPlayer::SwitchDrivingKey() {
    static constexpr std::pair<Key, float> heldShares[] = {
        {Key::W, 0.85f},     {Key::S, 0.15f},        {Key::A, 0.3f}, {Key::D, 0.3f},
        {Key::Space, 0.15f}, {Key::LeftShift, 0.3f}, {Key::F, 0.3f}, {Key::LeftCtrl, 0.15f},
    };
    const auto [key, share] = chance.Pick(heldShares);
    // The share is the chance that the key is set down rather than up. Nothing here releases it
    // afterwards, so it stays that way until a later event for the same key.
    Input().Feed(KeyEvent{key, chance.Value() < share});
}

void RandomPlayer::TapAnyKey() {
    Tap(KeyEvent{static_cast<Key>(chance.Range(0, keyCount))});
}

void RandomPlayer::ClickControl() {
    // The pointer moves first, so that the press and the release happen at the new place.
    Input().Feed(MouseMoveEvent{.position = AnyControlOrPoint()});
    Tap(MouseButtonEvent{MouseButton::Left});
}

void RandomPlayer::DragPointer() {
    const Vec2 from = AnyControlOrPoint();
    const Vec2 to = AnyPoint();
    Input().Feed(MouseMoveEvent{.position = from});
    Input().Feed(MouseButtonEvent{MouseButton::Left, true});
    Input().Feed(MouseMoveEvent{to, to - from});
    // The button stays down over these frames, so the game gets to see a drag in progress. Play
    // counts them neither as played nor as spent.
    pilot.RunFrames(3);
    Input().Feed(MouseButtonEvent{MouseButton::Left, false});
}

void RandomPlayer::WorkMouse() {
    constexpr float farthestPixels = 250.0f;
    // Up to 250 pixels sideways but only 62.5 up or down. The movement is drawn apart from the
    // position, unlike in DragPointer, where it is the way between two points.
    const Vec2 delta = Scaled(chance.InUnitCircle(), {farthestPixels, farthestPixels / 4.0f});
    Input().Feed(MouseMoveEvent{AnyPoint(), delta});
    Input().Feed(
        MouseButtonEvent{static_cast<MouseButton>(chance.Range(0, mouseButtonCount)), chance.Value() < 0.5f});
    Input().Feed(ScrollEvent{{0.0f, static_cast<float>(chance.Range(-1, 2))}});
}

void RandomPlayer::WorkFinger() {
    Input().Feed(FingerEvent{chance.Range(0, fingerCount), AnyControlOrPoint(), chance.Value() < 0.6f});
    Input().Feed(TiltEvent{{chance.Range(-1.0f, 1.0f), -1.0f, 0.0f}});
}

void RandomPlayer::WorkGamepad() {
    Tap(GamepadButtonEvent{static_cast<GamepadButton>(chance.Range(0, gamepadButtonCount))});
    const auto axis = static_cast<GamepadAxis>(chance.Range(0, gamepadAxisCount));
    // Half of the draws put the axis back to rest; the others would hardly ever hit exactly zero.
    Input().Feed(GamepadAxisEvent{axis, chance.Value() < 0.5f ? 0.0f : chance.Range(-1.0f, 1.0f)});
    if (chance.Value() < 0.2f) {
        Input().Feed(GamepadPlugEvent{.connected = false});
    }
}

void RandomPlayer::TypeSomething() {
    // Besides plain entries there are a number too large for 32 bits, a lone space, format
    // placeholders, markup and characters of several bytes in UTF-8.
    static constexpr const char* texts[] = {"a",  "Kai", "3",  "-1", "99999999999", " ", "{}",
                                            "%s", "<b>", "ğü", "🚗"};
    Input().Feed(TextEvent{chance.Pick(texts)});
}

int RandomPlayer::LetTimePass() {
    const int frames = chance.Range(1, longestPauseInFrames);
    // The poses are looked at once after the whole pause, not after each frame.
    pilot.RunFrames(frames);
    for (SceneObject* root : RootObjects()) {
        CheckPoses(*root);
    }
    return frames;
}

void RandomPlayer::ComeBack() {
    // Must come before the loop, whose own clicks overwrite lastClicked. The last control clicked
    // is held to be the way out, even if a key was pressed since.
    exits.insert(lastClicked);
    // After a quit request RunFrames runs nothing, so these actions then only feed input until the
    // restart.
    for (int action = 0; action < actionsAway; ++action) {
        Act();
        LetTimePass();
    }
    pilot.Restart(home);
}

bool RandomPlayer::IsAway() const {
    return Process().quitRequested || Scenes::ActiveName() != home;
}

Vec2 RandomPlayer::AnyPoint() {
    return Scaled(Screen().size.ToVec2(), {chance.Value(), chance.Value()});
}

Vec2 RandomPlayer::AnyControlOrPoint() {
    std::vector<VisibleControl> controls = VisibleControls();
    // Drawn once for the whole list, so the known exits are either all left in or all taken out.
    const bool mayLeave = chance.Value() < exitShare;
    std::erase_if(controls, [&](const VisibleControl& control) {
        return !control.reachable || (!mayLeave && exits.contains(control.object->Name()));
    });
    // Where there is little more than a pause button, it must not be all that is ever clicked.
    const int index = chance.Range(0, Count(controls) + 4);
    // An index past the end stands for a free point, which also covers an empty list. lastClicked
    // then keeps the older name.
    if (!HasIndex(controls, index)) {
        return AnyPoint();
    }
    lastClicked = controls[index].object->Name();
    return controls[index].centre;
}

}  // namespace driftline
