/*
 * Drives the interface through world hooks: input in the Pointers stage, layout in the Layout
 * stage, and drawing when the paint event is raised. The registered canvases are the shared
 * source, from which the display list is rebuilt before input and again before painting, as layout
 * may move things between.
 */
#include "engine/ui/ui_system.h"

#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/ui/input_field.h"

namespace driftline {

UiSystem::UiSystem() {
    // Made now, so that the devices have their hook in place before the frame that first reads them.
    Input();
    router.onPress = [this](const SceneObject* hit) { NotePress(hit); };
    World::Current().AddHook(Stage::Pointers, [this] { ReadInput(); });
    World::Current().AddHook(Stage::Layout, [this] { LayOut(); });
    onPaintInterface.Subscribe(*this, &UiSystem::Paint);
}

DisplayList UiSystem::Snapshot() const {
    // A separate list, so a query leaves the one in use by input or painting alone.
    DisplayList snapshot;
    snapshot.Rebuild(canvases);
    return snapshot;
}

void UiSystem::ReadInput() {
    display.Rebuild(canvases);
    // While a field is edited it has the keyboard, so shortcuts and menu navigation wait; the
    // pointer is routed either way.
    if (InputField* field = InputField::Edited()) {
        field->Guarded([field] { field->ReadKeyboard(); });
    } else if (!PressShortcut(display)) {
        navigator.Navigate(display);
    }
    router.Route(display);
}

void UiSystem::LayOut() {
    // Drops dead canvases first, since the loop dereferences each entry.
    EraseEmpty(canvases);
    for (Canvas* canvas : canvases) {
        if (canvas->Object().IsActive() && &canvas->Outermost() == canvas) {
            canvas->LayOut();
        }
    }
}

void UiSystem::Paint(DrawList& list) {
    display.Rebuild(canvases);
    display.Paint(list);
}

void UiSystem::NotePress(const SceneObject* hit) {
    navigator.DropFocus();
    InputField* field = InputField::Edited();
    // A press on nothing also ends editing, while one on the field or anything below it does not.
    if (field != nullptr && (hit == nullptr || !hit->IsWithin(field->Object()))) {
        field->Guarded([field] { field->EndEditing(); });
    }
}

}  // namespace driftline
