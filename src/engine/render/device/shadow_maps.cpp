/*
 * Renders the scene's depth as the sun sees it into two layers of one texture, and hands the
 * surface shader what it needs to look them up. Update chooses a box for each layer, redraws the
 * far one if its inputs changed and the near one regardless. Draw records the matrix and texel
 * size that ApplyTo passes on, so Update has to run first. It also takes over the context's queue
 * and the device's frame buffer and viewport.
 */
#include "engine/render/device/shadow_maps.h"

#include "engine/render/render_scene.h"

namespace driftline {

namespace {

// Metres.
constexpr float nearRadius = 32.0f;
constexpr float nearLead = 24.0f;
constexpr float largestFarRadius = 400.0f;
constexpr float farStep = 128.0f;
constexpr float tallestCaster = 150.0f;

/// Texels by which a surface looks up its shadow from above itself, so that it does not shade itself.
constexpr float normalOffset = 1.5f;

constexpr const char* vertexShader = R"(
layout(location = 0) in vec3 position;
uniform mat4 objectToWorld;
uniform mat4 worldToClip;
void main() { gl_Position = worldToClip * (objectToWorld * vec4(position, 1.0)); }
)";

constexpr const char* fragmentShader = "void main() {}";

float Snapped(float value, float step) {
    return std::round(value / step) * step;
}

}  // namespace

ShadowMaps::ShadowMaps(DrawContext& context, int size)
    : size(size), context(context), program("", vertexShader, fragmentShader) {
    // ApplyTo names this unit but does not bind the texture again, so the unit's array binding
    // must be left alone.
    glActiveTexture(GL_TEXTURE0 + textureUnit);
    glBindTexture(GL_TEXTURE_2D_ARRAY, maps);
    glTexStorage3D(GL_TEXTURE_2D_ARRAY, 1, GL_DEPTH_COMPONENT16, size, size, Count(frames));
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Lookups return the result of a depth comparison, and linear filtering then blends
    // neighbouring results into a softer edge.
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    for (const Layer layer : {Near, Far}) {
        glBindFramebuffer(GL_FRAMEBUFFER, frames[layer]);
        glFramebufferTextureLayer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, maps, 0, layer);
    }
}

void ShadowMaps::Update(const View& camera, Quat sunRotation) {
    const Vec3 eye = camera.pose.position;
    const View far = FarView(camera, sunRotation);
    const std::uint64_t revision = RenderScene::Current().SceneryRevision();
    // The exchange stands first so that the new revision is stored whatever the matrices say. The
    // matrix compared is the one from the last far Draw, so a turned sun or a shifted box also
    // causes a redraw.
    if (std::exchange(farRevision, revision) != revision || far.WorldToClip() != worldToMap[Far]) {
        Draw(Far, far, eye);
    }
    const Vec3 ahead = camera.pose.ToWorld(Vec3::forward * nearLead);
    Draw(Near, SunView(ahead, nearRadius, sunRotation, camera.layers), eye);
}

void ShadowMaps::ApplyTo(Program& surface) const {
    surface.SetSampler("shadowMaps", textureUnit);
    surface.SetMatrix("worldToNearMap", worldToMap[Near]);
    surface.SetMatrix("worldToFarMap", worldToMap[Far]);
    // How far to lift a surface grows with the texel: a radius of 32 in a map of 1024 has texels
    // of 0.0625 m, so the near offset is about 0.09 m.
    surface.Set("shadowOffsets",
                {texelMetres[Near] * normalOffset, texelMetres[Far] * normalOffset, 0.0f, 0.0f});
}

/// It moves by whole texels, so that shadows do not crawl as the camera moves.
View ShadowMaps::SunView(Vec3 center, float radius, Quat sunRotation, LayerMask layers) const {
    const float texel = 2.0f * radius / static_cast<float>(size);
    // The box reaches this far both ways along the light, so that tall things outside the radius
    // still cast into it.
    const float depth = radius + tallestCaster;
    const Vec3 local = sunRotation.Inverse() * center;
    // Only the two axes across the map are snapped; moving along the light does not shift the
    // texels.
    const Vec3 position = sunRotation * Vec3{Snapped(local.x, texel), Snapped(local.y, texel), local.z};
    return {{position, sunRotation}, {Vec2::one * radius, -depth, depth, true}, layers};
}

View ShadowMaps::FarView(const View& camera, Quat sunRotation) const {
    const Bounds& casters = context.scenery.CasterBounds();
    const float radius = std::max(casters.extents.Length(), nearRadius);
    // When all casters fit, the box rests on them and ignores where the camera is, so moving about
    // does not cause a redraw.
    if (radius <= largestFarRadius) {
        return SunView(casters.center, radius, sunRotation, camera.layers);
    }
    const Vec3 eye = camera.pose.position;
    // Otherwise it follows the eye in steps, which keeps redraws rare: an eye at x = 150 uses 128,
    // and from 192 on 256.
    return SunView({Snapped(eye.x, farStep), 0.0f, Snapped(eye.z, farStep)}, largestFarRadius, sunRotation,
                   camera.layers);
}

void ShadowMaps::Draw(Layer layer, const View& view, Vec3 eye) {
    worldToMap[layer] = view.WorldToClip();
    texelMetres[layer] = 2.0f * view.lens.halfSize.x / static_cast<float>(size);
    // Begin comes first because SubmitDrawables culls by the queue's current view.
    context.queue.Begin(view, DrawQueue::Purpose::Shadows);
    if (layer == Near) {
        context.SubmitDrawables(eye);
        context.scenery.Submit(context.queue, eye);
    } else {
        context.scenery.Submit(context.queue, std::nullopt);
    }

    glBindFramebuffer(GL_FRAMEBUFFER, frames[layer]);
    glViewport(0, 0, size, size);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    // Clearing obeys both the scissor test and the depth mask, so those have to be set before it.
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depth a little away from the sun, more on slanted faces, against surfaces
    // shading themselves.
    glPolygonOffset(1.0f, 2.0f);
    program.Use();
    program.SetMatrix("worldToClip", worldToMap[layer]);
    for (const DrawItem& item : context.queue.items) {
        program.SetMatrix("objectToWorld", ObjectToWorld(item.pose, item.scale));
        context.Draw(item);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
}

}  // namespace driftline
