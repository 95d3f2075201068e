/*
 * Builds the boot and loading scenes, which share one splash: a camera with a plain colour behind
 * a canvas that carries the logo. Each builder first settles the online choice, then hangs its own
 * component on the canvas that AddSplash gives back.
 */
#include "content/kit/widgets.h"
#include "content/scenes/scene_builders.h"
#include "engine/render/camera.h"
#include "world/boot/scene_loader.h"
#include "world/boot/start_up.h"

namespace driftline {
namespace {

/// The game's name on a dark screen. Gives the canvas.
SceneObject& AddSplash() {
    auto& camera = SceneObject::Create("Main Camera").Add<Camera>();
    camera.backdrop = Backdrop::Color;
    camera.backgroundColor = palette::panelLight;
    SceneObject& canvas = ScreenCanvas("Canvas");
    Logo(canvas, {Anchor::Centre, {0.0f, 40.0f}});
    return canvas;
}

}  // namespace

void BuildBootScene() {
    GoOfflineIfLaunchedHere();
    AddSplash().Add<boot::AnimatorCalistir>();
}

void BuildLoadingScene() {
    GoOfflineIfLaunchedHere();
    SceneObject& canvas = AddSplash();
    canvas.Add<boot::SceneLoader>().slider =
        FillBar(canvas, "LoadingBar", {Anchor::Centre, {0.0f, -30.0f}, {420.0f, 12.0f}});
    // The slider is read back from the component, so it must have been assigned above. The bar
    // starts empty.
    canvas.Get<boot::SceneLoader>()->slider->SetFillAmount(0.0f);
    At(Caption(canvas, "Loading"), {Anchor::Centre, {0.0f, -64.0f}});
}

}  // namespace driftline
