#include "career/upgrades/paint_manager.h"

#include "career/upgrades/car_keys.h"
#include "engine/render/mesh_renderer.h"
#include "engine/store/settings_store.h"
#include "vehicle_control/customization/store_codec.h"

namespace driftline {
namespace {

constexpr float shadeWhenEnabled = 0.7f;

Color Shaded(Color color, float share) {
    return (color * share).WithAlpha(color.a * share);
}

Color SavedColor(const Component& part) {
    const auto* manager = part.GetInParents<ZK_VehicleUpgrade_PaintManager>();
    return VKTA_StoreCodec::GetColor(car_key::Of(part, car_key::selectedColor),
                                     manager != nullptr ? manager->factoryColor : Color::white);
}

}  // namespace

void ZK_VehicleUpgrade_Paint::UpdatePaint(Color newColor) {
    if (Material* material = BodyMaterial()) {
        material->color = Shaded(newColor, shade);
    }
    VKTA_StoreCodec::SetColor(car_key::Of(*this, car_key::selectedColor), newColor);
    Store().SetInt(car_key::OwnedColor(*this, newColor), 1);
}

Material* ZK_VehicleUpgrade_Paint::BodyMaterial() const {
    return bodyRenderer ? bodyRenderer->OwnMaterial(index) : nullptr;
}

void ZK_VehicleUpgrade_Paint::OnEnable() {
    color = SavedColor(*this);
    if (Material* material = BodyMaterial()) {
        material->color = Shaded(color, shadeWhenEnabled);
    }
}

void ZK_VehicleUpgrade_PaintManager::Initialize() {
    Paint(SavedColor(*this));
}

void ZK_VehicleUpgrade_PaintManager::Paint(Color color) {
    paints = ToRefs(GetAllInChildren<ZK_VehicleUpgrade_Paint>(Inactive::Include));
    for (ZK_VehicleUpgrade_Paint* part : paints) {
        part->UpdatePaint(color);
    }
}

}  // namespace driftline
