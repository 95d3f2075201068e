/*
 * Fits spoilers, neons and sirens by one shared scheme: an index into the options found below the
 * manager is saved, and only that option's object is active. The base class does the choosing,
 * saving and showing, and its subclasses supply the list and the way ownership is marked. Spoilers
 * also carry a paint colour, which is saved apart from the choice.
 */
#include "career/upgrades/option_managers.h"

#include "engine/render/mesh_renderer.h"
#include "engine/store/settings_store.h"
#include "vehicle_control/customization/store_codec.h"

namespace driftline {

void OptionManager::CheckUpgrades() {
    const int saved = Store().GetInt(car_key::Of(*this, selectionKey), car_key::none);
    // With three options, a saved 3 shows none. The store keeps the 3, since nothing is written
    // here.
    selectedIndex = HasIndex(Collect(), saved) ? saved : car_key::none;
    ShowOnly(selectedIndex);
}

void OptionManager::Upgrade(int index) {
    // None is let through because it is how an option is taken off.
    if (index != car_key::none && !HasIndex(Collect(), index)) {
        return;
    }
    // Has to run before selectedIndex changes, for the siren manager reads the outgoing siren from
    // there.
    MarkOwned(index);
    selectedIndex = index;
    ShowOnly(index);
    Store().SetInt(car_key::Of(*this, selectionKey), index);
}

void OptionManager::ShowOnly(int index) {
    const std::vector<SceneObject*> options = Collect();
    for (int i = 0; i < Count(options); ++i) {
        // For none no index matches, so every option is hidden.
        options[i]->SetActive(i == index);
    }
}

void ZK_VehicleUpgrade_Spoiler::UpdatePaint(Color newColor) {
    if (index != car_key::none) {
        Show(newColor);
        VKTA_StoreCodec::SetColor(car_key::Of(*this, car_key::spoilerColor), newColor);
    }
}

void ZK_VehicleUpgrade_Spoiler::OnEnable() {
    if (index != car_key::none) {
        color = VKTA_StoreCodec::GetColor(car_key::Of(*this, car_key::spoilerColor), Color::gray);
        Show(color);
    }
}

void ZK_VehicleUpgrade_Spoiler::Show(Color paint) const {
    if (Material* material = bodyRenderer ? bodyRenderer->OwnMaterial(index) : nullptr) {
        material->color = paint;
    }
}

void ZK_VehicleUpgrade_SpoilerManager::Paint(Color color) const {
    // Goes by the list as the last Collect left it. That includes inactive options, so spoilers
    // that are not fitted take the colour too.
    for (ZK_VehicleUpgrade_Spoiler* option : spoiler) {
        option->UpdatePaint(color);
    }
}

void ZK_VehicleUpgrade_SpoilerManager::MarkOwned(int index) const {
    Store().SetInt(car_key::OwnedSpoiler(*this, index), 1);
}

const std::string* ZK_VehicleUpgrade_NeonManager::KeySuffix(int index) const {
    // The order here must match that of the options: index 3 is yellow, although white is the
    // fourth one declared.
    const std::string* suffixes[] = {&red, &green, &blue, &yellow, &orange, &white};
    return HasIndex(suffixes, index) ? suffixes[index] : nullptr;
}

void ZK_VehicleUpgrade_NeonManager::MarkOwned(int index) const {
    if (const std::string* suffix = KeySuffix(index)) {
        Store().SetInt(car_key::Of(*this, *suffix), 1);
    }
}

// A saved game may hold a fitted siren without its mark, so the one that comes off is marked too.
void ZK_VehicleUpgrade_SirenManager::MarkOwned(int index) const {
    for (const int owned : {selectedIndex, index}) {
        if (owned != car_key::none) {
            Store().SetInt(car_key::OwnedSiren(*this, owned), 1);
        }
    }
}

}  // namespace driftline
