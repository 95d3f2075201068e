/*
 * Scrolls a compass strip with the player's heading and keeps a marker on it for each registered
 * element. Elements register through the shared Compass::Instance, which is set in OnCreate; while
 * it is empty, Add and Remove do nothing. OnFrame turns each element's bearing into an offset from
 * the middle of the strip.
 */
#include "shooter/extra/compass.h"

#include "engine/core/number_format.h"

namespace driftline::fennic {

void CompassElement::OnFirstFrame() {
    if (addOnStart) {
        Add();
    }
}

void CompassElement::Add() {
    if (Compass::Instance) {
        Compass::Instance->AddCompassElement(*this);
    }
}

void CompassElement::Remove() {
    if (Compass::Instance) {
        Compass::Instance->RemoveCompassElement(*this);
    }
}

void Compass::OnCreate() {
    // The first compass keeps the place; a later one switches itself off and is destroyed.
    if (Instance) {
        SetEnabled(false);
        Destroy();
    } else {
        Instance = this;
    }
}

void Compass::OnFrame() {
    const float heading = player->LocalEulerAngles().y;
    compass->uvRect = {{heading / 360.0f, 0.0f}, Vec2::one};
    compassText->text = FormatFixed(heading);
    // A strip 720 units wide gives 2 units a degree, so a bearing of -45 lands 90 units left of
    // the middle.
    const float unitsPerDegree = compass->Rectangle().Size().x / 360.0f;
    for (const Ref<CompassElement>& element : compassElements) {
        element->image->Rectangle().SetAnchoredPosition({BearingOf(*element) * unitsPerDegree, 0.0f});
    }
}

float Compass::BearingOf(const CompassElement& element) const {
    const Vec2 ahead{player->Forward().x, player->Forward().z};
    const Vec2 toElement = element.GetVector2Pos() - Vec2{player->Position().x, player->Position().z};
    // The cross product supplies the side: facing +z, an element toward +x gets +90.
    return Angle(ahead, toElement) * Sign(ahead.y * toElement.x - ahead.x * toElement.y);
}

void Compass::AddCompassElement(CompassElement& element) {
    // Removing first means that adding an element twice leaves one marker.
    RemoveCompassElement(element);
    const Ref<SceneObject> marker = compassElementIcon.Spawn(compass->Object());
    element.image = Ref(marker->Child(0))->Get<Image>();
    element.image->sprite = element.icon;
    compassElements.emplace_back(element);
}

void Compass::RemoveCompassElement(CompassElement& element) {
    std::erase(compassElements, &element);
    // Clearing image lets a second removal pass without effect. The image is on a child, so its
    // parent is destroyed to take the whole marker away.
    if (const Image* image = std::exchange(element.image, nullptr)) {
        image->Object().Parent()->Destroy();
    }
}

}  // namespace driftline::fennic
