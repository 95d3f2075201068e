#pragma once

#include "engine/scene/find_cached.h"

namespace driftline {

class Button;
class Label;
class ZK_ModApplier;

/// The garage: it shows one category's panel at a time, and offers only what the car on show can take.
class ZK_ModHandler : public Component {
public:
    static ZK_ModHandler* Instance() { return FindCached(instance); }

    Ref<ZK_ModApplier> currentApplier;
    Ref<SceneObject> colorClass, wheelClass, modificationClass, upgradesClass;
    Ref<SceneObject> decalsClass, neonsClass, spoilerClass, sirenClass;
    Ref<Button> bodyPaintButton, rimButton, customizationButton, upgradeButton;
    Ref<Button> decalsButton, neonsButton, spoilersButton, sirensButton;
    Ref<Label> speedUpgradeLevel, handlingUpgradeLevel, brakeUpgradeLevel;

    /// Null only closes the panels.
    void ChooseClass(SceneObject* activeClass) const;
    /// Highlights that button alone; null highlights none.
    void CheckButtonColors(Button* activeButton) const;
    /// Picks the slot that the decal buttons change.
    void SetDecalIndex(int index) const;

    // These steer the showroom camera.
    void ToggleAutoRotation(bool state) const;
    void SetHorizontal(float hor) const;
    void SetVertical(float ver) const;

private:
    void OnCreate() override;
    void OnFrame() override;

    void OfferCategories(const ZK_ModApplier& car) const;
    void ShowLevels(const ZK_ModApplier& car) const;

    static inline Ref<ZK_ModHandler> instance;
    Color orgButtonColor;
};

}  // namespace driftline
