#pragma once

#include "engine/core/per_run.h"
#include "engine/ui/menu_navigator.h"
#include "engine/ui/pointer_router.h"

namespace driftline {

/// Gives the run's canvases their input, their layout and their turn to draw.
class UiSystem : public Tracked {
public:
    UiSystem();

    void Register(Canvas& canvas) { canvases.emplace_back(canvas); }
    const UiControl* Focused() const { return navigator.Focused(); }
    /// What is visible as things stand.
    DisplayList Snapshot() const;

private:
    void ReadInput();
    void LayOut();
    void Paint(DrawList& list);
    void NotePress(const SceneObject* hit);

    std::vector<Ref<Canvas>> canvases;
    DisplayList display;
    PointerRouter router;
    MenuNavigator navigator;
};

}  // namespace driftline
