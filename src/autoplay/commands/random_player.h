#pragma once

#include <set>
#include <string>

#include "engine/core/random.h"
#include "engine/input/device_event.h"

namespace driftline {

class Pilot;

/// Presses, clicks, drags and types at random in the active scene, and checks that every pose stays a number.
/// When that takes it out of the scene, it looks about there for a moment and then starts the game again.
class RandomPlayer {
public:
    explicit RandomPlayer(Pilot& pilot);

    /// Counts only the time that the scene spends running, so pauses do not shorten it.
    void Play(float seconds);

private:
    void Act();
    void SwitchDrivingKey();
    void TapAnyKey();
    void ClickControl();
    void DragPointer();
    void WorkMouse();
    void WorkFinger();
    void WorkGamepad();
    void TypeSomething();

    /// Gives the number of frames.
    int LetTimePass();
    void ComeBack();
    bool IsAway() const;
    Vec2 AnyPoint();
    Vec2 AnyControlOrPoint();

    Pilot& pilot;
    std::string home;
    RandomSource chance;
    std::string lastClicked;
    std::set<std::string> exits;  ///< Controls that were seen to lead away. They are mostly left alone.
};

}  // namespace driftline
