/*
 * Turns a few settings into shared materials. The functions fill in a Material, directly or
 * through Glossy, Sprite or Decal, and pass it to Shared, which files it with Assets under a name
 * made from its kind, colour and variant. Equal requests therefore end in the same object.
 */
#include "content/kit/materials.h"

#include <fmt/core.h>

#include "content/kit/palette.h"
#include "content/kit/textures.h"
#include "engine/scene/assets.h"

namespace driftline {

namespace {

// One repeat of the grain covers this much ground: the uv scale becomes 1 / 9, so 18 m take two
// repeats.
constexpr float grainMetres = 9.0f;
/// Past 1, so that a lamp at its full intensity has a hot core.
constexpr float lampGlow = 2.2f;

/// `variant` tells apart the materials of one kind that have the same colour.
MaterialPtr Shared(std::string_view kind, const Material& material, float variant = 0.0f) {
    // Smoothness, blending and texture do not go into the name. A new factory needs a kind of its
    // own, or a material already filed under that name would be handed out in its place.
    const Color c = material.color;
    const std::string name = fmt::format("{} {} {} {} {} {}", kind, c.r, c.g, c.b, c.a, variant);
    return Assets::Shared<Material>(name, [material] { return material; });
}

Material Glossy(Color color, float smoothness, float reflectivity) {
    return {
        .shading = Shading::Glossy, .color = color, .smoothness = smoothness, .reflectivity = reflectivity};
}

// Two-sided, so a particle's quad shows whichever way it is turned.
Material Sprite(Shading shading, Blending blending, TexturePtr texture) {
    return {.shading = shading, .blending = blending, .texture = std::move(texture), .doubleSided = true};
}

Material Decal(Shading shading, Blending blending, Color color, TexturePtr texture) {
    return {.shading = shading,
            .blending = blending,
            .color = color,
            .texture = std::move(texture),
            .isDecal = true};
}

}  // namespace

MaterialPtr MatteMaterial() {
    return MatteMaterial(Color::white);
}

MaterialPtr MatteMaterial(Color color) {
    return Shared("Matte", {.color = color});
}

MaterialPtr GroundMaterial() {
    return Shared("Ground",
                  {.texture = GrainTexture(), .mapsFromAbove = true, .uvScale = Vec2::one / grainMetres});
}

MaterialPtr SatinMaterial() {
    return Shared("Satin", Glossy(Color::white, 0.4f, 0.02f));
}

MaterialPtr MetalMaterial() {
    return Shared("Metal", Glossy(Color::white, 0.7f, 0.25f));
}

MaterialPtr PaintMaterial(Color color) {
    return Shared("Paint", Glossy(color, 0.85f, 0.06f));
}

MaterialPtr GlassMaterial() {
    Material glass = Glossy(palette::glass.WithAlpha(0.68f), 0.95f, 0.16f);
    // Glossy leaves the blending at its default; without this line the alpha of 0.68 would let
    // nothing show through.
    glass.blending = Blending::Alpha;
    return Shared("Glass", glass);
}

MaterialPtr MirrorMaterial() {
    return Shared("Mirror", Glossy(Color::white, 0.95f, 0.16f));
}

MaterialPtr UnlitMaterial(Color color) {
    return Shared("Unlit", {.shading = Shading::Unlit, .color = color});
}

MaterialPtr EmissiveMaterial(Color glow, float strength) {
    // The strength is also the variant: one glow at 1.5 and at 3 gives two names, where the colour
    // alone would give one.
    return Shared("Emissive",
                  {.color = glow, .emissionEnabled = true, .emissionColor = glow, .emissionScale = strength},
                  strength);
}

MaterialPtr LampMaterial(Color lens, float fullIntensity) {
    Material lamp = Glossy(lens, 0.85f, 0.06f);
    // Full intensity ends at 2.2 whatever range the script uses: for 4 the scale is 0.55, and 4 *
    // 0.55 = 2.2. The intensity must not be zero, as it divides here.
    lamp.emissionScale = lampGlow / fullIntensity;
    return Shared("Lamp", lamp, fullIntensity);
}

MaterialPtr TranslucentMaterial(Color color) {
    return Shared(
        "Translucent",
        {.shading = Shading::Unlit, .blending = Blending::Alpha, .color = color, .doubleSided = true});
}

MaterialPtr DecalMaterial(const TexturePtr& picture) {
    // The material keeps the picture alive, so no other picture can come to have its address.
    const std::string kind = fmt::format("Decal {}", static_cast<const void*>(picture.get()));
    return Shared(kind, Decal(Shading::Matte, Blending::Alpha, Color::white, picture));
}

MaterialPtr ContactShadowMaterial() {
    const Color shade = Color::Hex(0x05070D, 0.55f);
    return Shared("ContactShadow", Decal(Shading::Unlit, Blending::Alpha, shade, SoftBoxTexture()));
}

MaterialPtr LightPoolMaterial(Color color) {
    return Shared("LightPool", Decal(Shading::Unlit, Blending::Additive, color, SoftDotTexture()));
}

MaterialPtr LamplightMaterial() {
    return Shared("Lamplight",
                  Decal(Shading::Unlit, Blending::Brighten, Color::Hex(0xFFBE3C), SoftDotTexture()));
}

MaterialPtr SkidMaterial(Color color) {
    Material skid = Decal(Shading::Matte, Blending::Alpha, color, TreadTexture());
    // The colour comes from the material alone, so each skid colour is a material of its own and
    // the vertices can only fade it.
    skid.ignoresVertexTint = true;
    skid.doubleSided = true;
    return Shared("Skid", skid);
}

MaterialPtr SmokeMaterial() {
    return Shared("Smoke", Sprite(Shading::Matte, Blending::Alpha, PuffTexture()));
}

MaterialPtr FlameMaterial() {
    return Shared("Flame", Sprite(Shading::Unlit, Blending::Additive, PuffTexture()));
}

MaterialPtr SparkMaterial() {
    return Shared("Spark", Sprite(Shading::Unlit, Blending::Additive, SoftDotTexture()));
}

}  // namespace driftline
