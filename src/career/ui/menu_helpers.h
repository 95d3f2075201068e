#pragma once

#include "career/showroom_camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"

namespace driftline {

/// Fades its group in whenever it is enabled.
class ZK_UIFade : public Component {
public:
    Ref<CanvasGroup> canvasGroup;

private:
    void OnEnable() override;
    void OnDisable() override { StopAllRoutines(); }

    Routine FadeIn();
};

/// Clicks its button when a named input button goes down.
class ZK_UIKeyEnter : public Component {
public:
    std::string inputName = "Submit";
    Ref<Button> button;

private:
    void OnFirstFrame() override { button = Get<Button>(); }
    void OnFrame() override;
};

/// Hands the drags on its object to the showroom's camera.
class ZK_UIMobileDrag : public Component, public DragHandler {
public:
    Ref<ZK_ShowroomCamera> showroomCamera;

private:
    void OnCreate() override;
    void OnDrag(const PointerEventData& eventData) override;
};

/// Shows a tip beside the mouse while it is over this object.
class ZK_UIShowInfoOnMouseEnter : public Component, public HoverHandler {
public:
    Ref<SceneObject> info;
    float offsetX = 135.0f;  ///< Pixels.
    float offsetY = -50.0f;

private:
    void OnFirstFrame() override { info->SetActive(false); }
    void OnFrame() override;
    void OnPointerEnter(const PointerEventData& /*eventData*/) override { info->SetActive(true); }
    void OnPointerExit(const PointerEventData& /*eventData*/) override { info->SetActive(false); }
};

/// A button for rewarded coins that is not on offer: it hides itself.
class ZK_UI_RewardedAd : public Component {
public:
    void OnClick() {}

private:
    void OnCreate() override { Object().SetActive(false); }
};

}  // namespace driftline
