/*
 * Loads, shows and saves the body colour of a car. The manager gathers the surfaces below it and
 * paints each one, and a surface also reads the saved colour itself whenever it is enabled. What
 * goes to the store is the colour as chosen, and only the material gets the darkened one.
 */
#include "career/upgrades/paint_manager.h"

#include <optional>

#include "career/upgrades/car_keys.h"
#include "engine/render/mesh_renderer.h"
#include "engine/store/settings_store.h"
#include "vehicle_control/customization/store_codec.h"

namespace driftline {
namespace {

constexpr float shadeWhenEnabled = 0.7f;

// Alpha shrinks with the rest: opaque white at 0.75 becomes 0.75 in all four channels.
Color Shaded(Color color, float share) {
    return (color * share).WithAlpha(color.a * share);
}

Color FactoryColor(const Component& part) {
    const auto* manager = part.GetInParents<ZK_VehicleUpgrade_PaintManager>();
    return manager != nullptr ? manager->factoryColor : Color::white;
}

/// Empty when the saved colour cannot be read: it is left as it is, for it is no colour the car owns.
std::optional<Color> SavedColor(const Component& part) {
    const std::string key = car_key::Of(part, car_key::selectedColor);
    // A car that was never painted gets a real value here, not an empty one, so Initialize goes on
    // to save the factory colour and mark it as owned.
    if (!Store().Has(key)) {
        return FactoryColor(part);
    }
    const std::vector<float> rgba = VKTA_StoreCodec::GetFloatArray(key);
    if (rgba.size() < 4) {
        return std::nullopt;
    }
    return Color{rgba[0], rgba[1], rgba[2], rgba[3]};
}

}  // namespace

void ZK_VehicleUpgrade_Paint::ShowPaint(Color newColor) {
    if (Material* material = BodyMaterial()) {
        material->color = Shaded(newColor, shade);
    }
}

void ZK_VehicleUpgrade_Paint::UpdatePaint(Color newColor) {
    ShowPaint(newColor);
    // Saves the unshaded colour. Were the shown one saved, every reload would darken it again:
    // 0.75, then 0.5625.
    VKTA_StoreCodec::SetColor(car_key::Of(*this, car_key::selectedColor), newColor);
    Store().SetInt(car_key::OwnedColor(*this, newColor), 1);
}

Material* ZK_VehicleUpgrade_Paint::BodyMaterial() const {
    return bodyRenderer ? bodyRenderer->OwnMaterial(index) : nullptr;
}

void ZK_VehicleUpgrade_Paint::OnEnable() {
    color = SavedColor(*this).value_or(FactoryColor(*this));
    if (Material* material = BodyMaterial()) {
        material->color = Shaded(color, shadeWhenEnabled);
    }
}

void ZK_VehicleUpgrade_PaintManager::Initialize() {
    if (const std::optional<Color> saved = SavedColor(*this)) {
        Paint(*saved);
        return;
    }
    // Uses ShowPaint, not Paint, since UpdatePaint would overwrite the unreadable entry and mark
    // the factory colour as owned.
    CollectPaints();
    for (ZK_VehicleUpgrade_Paint* part : paints) {
        part->ShowPaint(factoryColor);
    }
}

void ZK_VehicleUpgrade_PaintManager::Paint(Color color) {
    CollectPaints();
    for (ZK_VehicleUpgrade_Paint* part : paints) {
        part->UpdatePaint(color);
    }
}

void ZK_VehicleUpgrade_PaintManager::CollectPaints() {
    // Gathered afresh before each painting, with inactive parts, so that surfaces hidden at the
    // moment are painted as well.
    paints = ToRefs(GetAllInChildren<ZK_VehicleUpgrade_Paint>(Inactive::Include));
}

}  // namespace driftline
