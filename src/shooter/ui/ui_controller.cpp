/*
 * Spawns hitmarkers and killfeed entries from templates, plays the sound of a hit and loads scenes
 * by index.
 */
#include "shooter/ui/ui_controller.h"

#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "shooter/managers/sound_manager.h"

namespace driftline::fennic {
namespace {

constexpr float hitSoundDelay = 0.08f;
constexpr float hitPitchVariation = 0.15f;

}  // namespace

// Runs once in a marker's life, so a further hit needs a new marker to be heard.
void Hitmarker::OnFirstFrame() {
    SoundManager::Play(crosshairSoundEffect, hitSoundDelay, hitPitchVariation);
}

void UIController::Hitmarker() const {
    Templates::Load(hitmarkerTemplateName).Spawn(Object());
}

void UIController::AddKillfeed(std::string_view name) const {
    const Ref<SceneObject> entry = killfeedObject.Spawn(*killfeedContainer);
    const Ref<SceneObject> text = Ref(entry->Child(0))->FindChild("Text");
    // A string_view cannot be added to a literal, so the name is copied into a string first.
    Ref(text->Get<Label>())->text = "You killed: " + std::string(name);
}

void UIController::ChangeScene(int index) const {
    Scenes::Load(index);
}

}  // namespace driftline::fennic
