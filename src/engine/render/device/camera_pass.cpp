/*
 * Draws one camera's picture in a fixed order: collect and sort the items, clear, draw the opaque
 * surfaces and decals, then the sky, then what is blended. Draw sets the pass's sky, sun and
 * shadows first, since the later steps read them. DrawSurface picks a shader for each item, while
 * UseShader and ApplyMaterial send their values only when the program, the pass or the material
 * changes. programInUse and materialInUse carry that knowledge from one draw to the next.
 */
#include "engine/render/device/camera_pass.h"

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/render_scene.h"

namespace driftline {

namespace {

constexpr int colorUnit = 0;
constexpr int emissionUnit = 1;
constexpr float lightFlareSize = 1.0f;
constexpr float brightestEmission = 20.0f;

/// The sky is drawn only above the horizon; below it the cleared colour shows.
void Clear(const Camera& camera, const SkySettings& sky) {
    const Rect pixels = camera.PixelRect();
    glViewport(RoundToInt(pixels.corner.x), RoundToInt(pixels.corner.y), RoundToInt(pixels.size.x),
               RoundToInt(pixels.size.y));
    // glClear ignores the viewport, so a camera with a part of the screen has to be clipped, or it
    // would wipe its neighbours.
    ClipTo(camera.viewport == Rect{Vec2::zero, Vec2::one} ? std::nullopt : std::optional(pixels));
    const Color color =
        camera.backdrop == Backdrop::Sky ? sky.horizon.WithAlpha(1.0f) : camera.backgroundColor;
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, camera.target ? color.a : 1.0f);
    // glClear obeys the depth mask, which a blended material of an earlier pass may have left off.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT | (camera.backdrop == Backdrop::Keep ? 0 : GL_COLOR_BUFFER_BIT));
}

/// An emission is a colour times a brightness of any size: only the colour is subject to gamma.
Vec3 EmittedLight(const Material& material) {
    const Color color = material.emissionColor;
    const float peak = std::max({color.r, color.g, color.b});
    if (!material.emissionEnabled || peak <= 0.0f) {
        return Vec3::zero;
    }
    // Colour (2, 1, 0) with a scale of 3 has a peak of 2: the hue (1, 0.5, 0) is made linear, then
    // multiplied by 6.
    return ToLinear(color * (1.0f / peak)) * Clamp(peak * material.emissionScale, 0.0f, brightestEmission);
}

Vec4 FogPlane(const View& view, const SkySettings& sky) {
    const float end = std::min(sky.fogEnd, view.lens.farClip);
    // The start shrinks in proportion to the end: 90 and 600 under a far clip of 300 become 45 and
    // 300.
    const float start = sky.fogStart * end / sky.fogEnd;
    const float slope = 1.0f / std::max(end - start, 0.01f);
    const Vec3 forward = view.pose.rotation * Vec3::forward;
    // The dot product with (point, 1) is 0 where the fog starts and 1 where it ends, measured
    // along the view.
    return {forward * slope, -(Dot(forward, view.pose.position) + start) * slope};
}

float Flag(bool on) {
    return on ? 1.0f : 0.0f;
}

}  // namespace

void CameraPass::Draw(const Camera& camera, const ShadowMaps* shadowMaps) {
    const View view = ViewOf(camera);
    // Makes the view values in every program stale, so that UseShader sends them again.
    ++passNumber;
    sky = Atmosphere::Current();
    sun = Sunlight::Current();
    shadows = shadowMaps;
    if (camera.backdrop == Backdrop::Color) {
        // Moves the fog out to the far plane, so that no haze in the horizon's colour lies over a
        // plain backdrop.
        sky.fogStart = camera.farClip;
        sky.fogEnd = camera.farClip;
    }
    Collect(view);
    Clear(camera, sky);

    const auto firstBlended =
        std::ranges::find_if(drafts, [](const Draft& draft) { return draft.phase >= Phase::Decal; });
    const auto drawAll = [this](auto first, auto last) {
        // The sky or an earlier pass may have bound another program. Forgetting ours makes
        // UseShader bind again and, with that, has the material's depth mask and blending applied
        // anew.
        programInUse = nullptr;
        std::for_each(first, last, [this](const Draft& draft) { DrawSurface(*draft.item); });
    };
    glEnable(GL_DEPTH_TEST);
    // Takes effect only on decals, for which ApplyMaterial switches the offset on: it pulls them
    // towards the viewer, so that they win over the surface they lie on.
    glPolygonOffset(-1.0f, -4.0f);
    glDisable(GL_BLEND);
    drawAll(drafts.begin(), firstBlended);
    // The sky has to be in the picture before the blended surfaces, which mix with what is behind
    // them.
    if (camera.backdrop == Backdrop::Sky) {
        skyPass.Draw(view, sky, sun);
    }
    glEnable(GL_BLEND);
    drawAll(firstBlended, drafts.end());
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void CameraPass::Collect(const View& view) {
    const Vec3 eye = view.pose.position;
    DrawQueue& queue = context.queue;
    queue.Begin(view, DrawQueue::Purpose::Picture);
    context.scenery.Submit(queue, eye);
    context.SubmitDrawables(eye);
    for (const Light& light : RenderScene::Current().lights) {
        if (light.hasFlare && view.layers.Contains(light.Object().Layer())) {
            queue.AddFlare(light.Object().Position(), lightFlareSize, light.color, light.Brightness());
        }
    }
    queue.Finish();
    lights.Gather(view, sun.light.y);

    // Drafts point into the queue's items, so they hold only until the queue is filled again.
    drafts.clear();
    for (const DrawItem& item : queue.items) {
        drafts.push_back(Rank(item, eye));
    }
    // Stable, so that drafts with equal keys, such as two alpha decals, keep the queue's order.
    std::ranges::stable_sort(drafts, {},
                             [](const Draft& draft) { return std::pair(draft.phase, draft.order); });
}

/// Solid things go front to back and the ground after them, from the top down, so that few pixels are shaded
/// twice. What is see-through goes back to front, over the decals.
CameraPass::Draft CameraPass::Rank(const DrawItem& item, Vec3 eye) {
    const bool opaque = item.material->blending == Blending::Opaque;
    if (item.material->isDecal) {
        // Among blended decals, those with Alpha get 0 and the others 1, so the others go on top.
        return {&item, opaque ? Phase::SolidDecal : Phase::Decal,
                Flag(item.material->blending != Blending::Alpha)};
    }
    if (!opaque) {
        // Negated to put the farthest first: 30 m away gives -30, which sorts before -5.
        return {&item, Phase::SeeThrough, -Distance(item.bounds.center, eye)};
    }
    // Wide, flat and below the eye counts as ground: an extent of 50 across and 2 up passes, as 50
    // > 40.
    if (item.bounds.High().y < eye.y && item.bounds.extents.x > 20.0f * item.bounds.extents.y) {
        return {&item, Phase::Ground, -item.bounds.High().y};
    }
    // The nearest point leads. A quarter of the distance to the centre tells apart boxes around
    // the eye, whose nearest distance is 0.
    return {&item, Phase::Solid,
            Distance(item.bounds.ClosestPoint(eye), eye) + 0.25f * Distance(item.bounds.center, eye)};
}

void CameraPass::DrawSurface(const DrawItem& item) {
    const Material& material = *item.material;
    const bool lit = material.shading != Shading::Unlit;
    const auto lightValues =
        lit ? lights.Reaching(item, context.quality.lightsPerDraw) : std::span<const Vec4>();
    const bool blended = material.blending != Blending::Opaque;
    Program& program = UseShader({
        .glossy = material.shading == Shading::Glossy,
        .lit = lit,
        .textured = material.texture != nullptr,
        .textureCovers = material.texture && material.textureCovers,
        .emits = material.emissionEnabled,
        .emissionMap = material.emissionEnabled && material.emissionTexture != nullptr,
        .blended = blended,
        .shadowed = lit && shadows != nullptr && (!blended || material.isDecal),
        .lightCount = Count(lightValues) / LocalLights::vectorsPerLight,
    });
    // Has to follow UseShader, which forgets the material on a change of program, because uniforms
    // belong to the program.
    if (std::exchange(materialInUse, &material) != &material) {
        ApplyMaterial(program, material);
    }
    if (!lightValues.empty()) {
        program.Set("lights", lightValues);
    }
    program.SetMatrix("objectToWorld", ObjectToWorld(item.pose, item.scale));
    // One over the scale squared: a scale of 2 gives 0.25, which times the matrix's own 2 leaves
    // the half that a normal needs.
    program.Set("normalScale", Unscaled(Unscaled(Vec3::one, item.scale), item.scale));
    context.Draw(item);
}

Program& CameraPass::UseShader(const SurfaceFeatures& features) {
    Shader& shader = shaders[features];
    if (!shader.program) {
        shader.program = CompileSurfaceShader(features);
    }
    if (std::exchange(programInUse, shader.program.get()) != shader.program.get()) {
        shader.program->Use();
        materialInUse = nullptr;
    }
    // A new shader holds 0 and Draw has raised passNumber to at least 1, so its first use sends
    // the view. The program must already be in use by then.
    if (std::exchange(shader.preparedInPass, passNumber) != passNumber) {
        ApplyView(*shader.program);
    }
    return *shader.program;
}

void CameraPass::ApplyView(Program& program) const {
    const View& view = context.queue.CurrentView();
    program.SetSampler("colorMap", colorUnit);
    program.SetSampler("emissionMap", emissionUnit);
    program.SetMatrix("worldToClip", view.WorldToClip());
    program.Set("eye", view.pose.position);
    program.Set("towardSun", sun.toward);
    program.Set("sunLight", sun.light);
    program.Set("ambientAbove", ToLinear(sky.ambientAbove));
    program.Set("ambientBelow", ToLinear(sky.ambientBelow));
    program.Set("skyZenith", ToLinear(sky.zenith));
    program.Set("skyHorizon", ToLinear(sky.horizon));
    // As stored, not linear: the same values with which Clear fills the picture under a sky.
    program.Set("fogColor", sky.horizon);
    program.Set("fogPlane", FogPlane(view, sky));
    if (shadows != nullptr) {
        shadows->ApplyTo(program);
    }
}

void CameraPass::ApplyMaterial(Program& program, const Material& material) {
    // Runs from 2 at smoothness 0 through about 6.7 at 0.5 to 256 at 1.
    const float tightness = std::exp2(1.0f + 7.0f * Square(material.smoothness));
    program.Set("tint", material.color);
    program.Set("uvTransform",
                {material.uvScale.x, material.uvScale.y, material.uvOffset.x, material.uvOffset.y});
    program.Set("switches", {Flag(material.mapsFromAbove), Flag(material.ignoresVertexTint),
                             Flag(material.fogged), 0.0f});
    program.Set("finish",
                {tightness, material.reflectivity, Flag(material.blending == Blending::Alpha), 0.0f});
    program.Set("emission", EmittedLight(material));
    if (material.texture) {
        context.cache.Bind(material.texture, colorUnit);
    }
    if (material.emissionEnabled && material.emissionTexture) {
        context.cache.Bind(material.emissionTexture, emissionUnit);
    }
    // Blended surfaces are tested against the depth but do not write it, so they cannot hide what
    // is drawn after them.
    glDepthMask(material.blending == Blending::Opaque ? GL_TRUE : GL_FALSE);
    // GL_ONE takes the source as already multiplied by its alpha. Brighten scales what is there: a
    // source of 0.5 with alpha 0 over 0.4 gives 0.2 + 0.4 = 0.6.
    glBlendFunc(material.blending == Blending::Brighten ? GL_DST_COLOR : GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    SetCapability(GL_POLYGON_OFFSET_FILL, material.isDecal);
}

}  // namespace driftline
