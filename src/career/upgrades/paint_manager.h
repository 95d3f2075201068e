#pragma once

#include "engine/scene/component.h"

namespace driftline {

class MeshRenderer;
struct Material;

/// One painted surface of a car. It shows a colour somewhat darker than it is saved.
class ZK_VehicleUpgrade_Paint : public Component {
public:
    /// The share of a chosen colour that the body shows.
    static constexpr float shade = 0.75f;

    Ref<MeshRenderer> bodyRenderer;
    int index = 0;               ///< Which of the renderer's materials is the paint.
    Color color = Color::white;  ///< As it was loaded when this was enabled.

    /// Paints, saves the colour and marks it as owned.
    void UpdatePaint(Color newColor);
    /// Paints alone.
    void ShowPaint(Color newColor);
    /// Null without a renderer.
    Material* BodyMaterial() const;

private:
    void OnEnable() override;
};

/// Paints all the surfaces below it alike.
class ZK_VehicleUpgrade_PaintManager : public Component {
public:
    std::vector<Ref<ZK_VehicleUpgrade_Paint>> paints;
    Color factoryColor = Color::white;  ///< What a car that was never painted has, and owns.

    /// A saved colour that cannot be read leaves the car its factory colour, and saves nothing.
    void Initialize();
    void Paint(Color color);

private:
    void CollectPaints();
};

}  // namespace driftline
