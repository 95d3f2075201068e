#pragma once

#include "engine/scene/component.h"

namespace driftline {

class Animator;

/// Lifts and lowers the front of the career's motorbike, through its animator's "Indir" (down).
class MotorunOnKaldırması : public Component {
public:
    static constexpr std::string_view bikeName = "MotorBike (1)(Clone)";

    Ref<Animator> motorAnim;
    Ref<SceneObject> Main;  ///< The bike.

    /// Lifts the front.
    void GasBastı();
    /// Lets it down.
    void GasBıraktı() { SetFrontDown(true); }

private:
    void OnFirstFrame() override { SetFrontDown(true); }

    void SetFrontDown(bool down);
};

/// Passes a button's press and release on to the lift of the object "Main", when there is one.
class OnKaldırı_Cagır : public Component {
public:
    Ref<SceneObject> MotorunOnKaldırma;
    Ref<MotorunOnKaldırması> onKladır;

    void bastı() const;
    void cekti() const;

private:
    void OnFrame() override;
};

}  // namespace driftline
