#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/template.h"

namespace driftline::fennic {

/// Sounds once, as the mark of a hit appears.
class Hitmarker : public Component {
public:
    AudioClipPtr crosshairSoundEffect;

private:
    void OnFirstFrame() override;
};

/// On the HUD's root: where enemies report hits and kills.
class UIController : public Component {
public:
    static constexpr std::string_view hitmarkerTemplateName = "Hitmarker";

    bool displayEvents = false;  ///< Callers ask it before they add to the killfeed.
    Ref<SceneObject> killfeedContainer;
    Template killfeedObject;  ///< Its first child has a child "Text" with a label.

    void Hitmarker() const;
    void AddKillfeed(std::string_view name) const;
    void ChangeScene(int index) const;
};

}  // namespace driftline::fennic
