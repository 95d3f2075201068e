#pragma once

#include "engine/core/event.h"
#include "engine/physics/contacts.h"

namespace driftline::fennic {

/// A zone that the player takes by standing in it for long enough.
class PointCapture : public Component, public TriggerListener {
public:
    struct Events {
        Event<> OnCapture;
    };

    static constexpr std::string_view displayTemplateName = "PointCaptureUI";
    static constexpr float fullProgress = 100.0f;

    Events events;
    float captureSpeed = 0.0f;  ///< Progress a second.
    bool loseProgressIfNoCapturing = false;
    float losingProgressCaptureSpeed = 0.0f;
    bool beingCaptured = false;
    bool captured = false;
    float progress = 0.0f;

    virtual void OnCapture();

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void RemoveDisplay();

    Ref<SceneObject> ui;
};

}  // namespace driftline::fennic
