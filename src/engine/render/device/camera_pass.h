/*
 * Keeps the compiled shaders from one picture to the next and, during a pass, the sorted drafts,
 * the light and sky in force, and a record of which program and material the device is set up for.
 */
#pragma once

#include <map>

#include "engine/render/device/local_lights.h"
#include "engine/render/device/shadow_maps.h"
#include "engine/render/device/sky_pass.h"
#include "engine/render/device/surface_shader.h"

namespace driftline {

/// Draws what one camera sees into the frame buffer that is bound.
class CameraPass {
public:
    explicit CameraPass(DrawContext& context) : context(context), skyPass(context) {}

    /// `shadowMaps` is null for a picture without shadows.
    void Draw(const Camera& camera, const ShadowMaps* shadowMaps);

private:
    // In drawing order; Draw turns blending on from Decal onwards.
    enum class Phase { Solid, Ground, SolidDecal, Decal, SeeThrough };

    struct Draft {
        const DrawItem* item = nullptr;
        Phase phase{};
        float order = 0.0f;
    };

    struct Shader {
        std::unique_ptr<Program> program;
        // The pass whose view values the program holds, 0 before the first.
        std::uint64_t preparedInPass = 0;
    };

    void Collect(const View& view);
    static Draft Rank(const DrawItem& item, Vec3 eye);
    void DrawSurface(const DrawItem& item);
    Program& UseShader(const SurfaceFeatures& features);
    void ApplyView(Program& program) const;
    void ApplyMaterial(Program& program, const Material& material);

    DrawContext& context;
    SkyPass skyPass;
    LocalLights lights;
    std::map<SurfaceFeatures, Shader> shaders;
    std::vector<Draft> drafts;

    std::uint64_t passNumber = 0;
    // A copy, because Draw changes its fog for a plain backdrop.
    SkySettings sky;
    Sunlight sun;
    const ShadowMaps* shadows = nullptr;
    // Compared by address only; null forces a fresh bind.
    const Program* programInUse = nullptr;
    const Material* materialInUse = nullptr;
};

}  // namespace driftline
