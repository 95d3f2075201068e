#pragma once

#include "engine/scene/component.h"

namespace driftline {

class CanvasGroup;
class Label;

/// The HUD's pop-up line. Its own object must stay active, so the group belongs on a child.
class VKTA_UI_Informer : public Component {
public:
    Ref<Label> informerText;
    Ref<CanvasGroup> cGroup;
    float timer = 3.0f;  ///< Seconds for which a message stays.
    float time = 0.0f;   ///< Seconds left.

    /// Null when the scene has none.
    static VKTA_UI_Informer* Instance();

    void Display(std::string_view textToDisplay);

private:
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

    static inline Ref<VKTA_UI_Informer> instance;
};

}  // namespace driftline
