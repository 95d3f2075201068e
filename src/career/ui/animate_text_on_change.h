#pragma once

#include "engine/animation/clip_player.h"
#include "engine/ui/label.h"

namespace driftline {

/// Draws the eye to its label when the text changes. It keeps still in the run's first second.
class ZK_AnimateTextOnChange : public Component {
public:
    Ref<Label> text;
    Ref<ClipPlayer> anim;
    bool changeColorOnChange = false;
    bool changeColorToRedOnLowerValue = false;
    bool permanent = false;  ///< Otherwise the colour eases back once the animation has ended.
    bool shake = false;
    bool shakeOnEnable = false;
    bool shakeOnColorChange = false;
    float damageTime = 0.1f;  ///< Seconds that a shake lasts.
    float shakeRange = 20.0f;
    Color color = Color::white;
    Color defColor;
    std::string oldText;
    Color oldColor;
    Vec3 orgPosition;
    Quat orgRotation;

    void Shake();
    static float StringToFloat(std::string_view stringValue, float defaultValue);

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    void ReactToNewText();
    Routine ShakeForAMoment();

    RoutineHandle shaking;
};

}  // namespace driftline
