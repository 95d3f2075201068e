#pragma once

#include "engine/animation/animator.h"
#include "engine/ui/label.h"

namespace driftline {

/// The toast line. The first one stays for the whole run, and tells of trouble with the saved game too.
class ZK_UIInformer : public Component {
public:
    static inline Ref<ZK_UIInformer> Instance;

    Ref<Label> infoText;
    Ref<Animator> animator;

    /// Does nothing in a run that has no toast line.
    static void Toast(std::string_view info) {
        if (Instance) {
            Instance->Info(info);
        }
    }

    /// Each message starts its own timer, and the first to run out clears the line.
    void Info(std::string_view info);

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    Routine ClearLater();
};

}  // namespace driftline
