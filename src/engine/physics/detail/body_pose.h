#pragma once

#include <utility>

#include "engine/scene/scene_object.h"

namespace driftline {

/// Keeps a body's simulated pose and its transform together. The transform shows the simulated pose or one
/// that trails it, and whatever else is found there was written by the game.
class BodyPose {
public:
    explicit BodyPose(SceneObject& object);

    /// With the game's latest writes.
    Pose Current() const;
    /// As of the last Settle or Advance.
    const Pose& Simulated() const { return simulated; }

    /// For every body before any of them is settled, since settling one moves those below it.
    void NoteWrites();
    /// Takes the game's writes over and shows the simulated pose. A carried body that has been moved keeps
    /// its place on its parent, which is settled first.
    void Settle(bool carried);
    /// For a body that the simulation does not move.
    void FollowTransform();
    /// Whether the game has moved the body since this was last asked.
    bool TakeMoved() { return std::exchange(moved, false); }

    void BeginStep() { previous = simulated; }
    void Advance(const Pose& pose) { simulated = pose; }
    void ShowSimulated() { Show(simulated); }
    void ShowBetweenSteps(float fraction);

private:
    void Show(const Pose& pose);

    SceneObject& object;
    Pose simulated;
    Pose previous;
    Pose requested;  ///< What the transform was last given; `shown` is how that reads back.
    Pose shown;
    bool positionWritten = false;
    bool rotationWritten = false;
    bool moved = false;
};

}  // namespace driftline
