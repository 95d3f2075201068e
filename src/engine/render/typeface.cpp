#include "engine/render/typeface.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <array>

#include "engine/core/log.h"

namespace driftline {

namespace {

constexpr float estimatedAdvance = 0.55f;

/// By FontFace. Fontconfig falls back on another sans-serif font where these are missing.
constexpr std::array fontPatterns{
    "Roboto,sans\\-serif:regular",
    "Roboto,sans\\-serif:medium",
    "Roboto,sans\\-serif:bold",
    "Roboto,sans\\-serif:black:italic",
};

std::string FindFontFile(const char* description) {
    static const std::unique_ptr<FcConfig, void (*)(FcConfig*)> config(FcInitLoadConfigAndFonts(),
                                                                       FcConfigDestroy);
    using Pattern = std::unique_ptr<FcPattern, void (*)(FcPattern*)>;
    const Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>(description)), FcPatternDestroy);
    if (!config || !wanted) {
        return {};
    }
    FcConfigSubstitute(config.get(), wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result{};
    const Pattern match(FcFontMatch(config.get(), wanted.get(), &result), FcPatternDestroy);
    FcChar8* file = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) {
        return {};
    }
    return reinterpret_cast<const char*>(file);
}

}  // namespace

Typeface::Typeface(const std::string& path) {
    if (FT_Init_FreeType(&library) != 0 || FT_New_Face(library, path.c_str(), 0, &face) != 0 ||
        !FT_IS_SCALABLE(face)) {
        face = nullptr;
        Log::Warning("No usable font was found, so text cannot be shown. Install fonts-roboto-unhinted.");
    }
}

Typeface::~Typeface() {
    FT_Done_FreeType(library);
}

Typeface& Typeface::Of(FontFace face) {
    static std::unordered_map<std::string, Typeface> byFile;
    static std::array<Typeface*, fontPatterns.size()> byFace{};
    const auto index = static_cast<std::size_t>(face);
    if (byFace[index] == nullptr) {
        const std::string file = FindFontFile(fontPatterns[index]);
        byFace[index] = &byFile.try_emplace(file, file).first->second;
    }
    return *byFace[index];
}

float Typeface::Advance(char32_t character) {
    const auto [entry, isNew] = advances.try_emplace(character, estimatedAdvance);
    if (isNew && face != nullptr && FT_Load_Char(face, character, FT_LOAD_NO_SCALE) == 0) {
        entry->second = static_cast<float>(face->glyph->advance.x) / face->units_per_EM;
    }
    return entry->second;
}

GlyphImage Typeface::Rasterise(char32_t character, int pixelSize) {
    if (face == nullptr || FT_Set_Pixel_Sizes(face, 0, pixelSize) != 0 ||
        FT_Load_Char(face, character, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
        return {};
    }
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    GlyphImage image{face->glyph->bitmap_left, face->glyph->bitmap_top, static_cast<int>(bitmap.width),
                     static_cast<int>(bitmap.rows)};
    for (int row = 0; row < image.height; ++row) {
        const std::uint8_t* first = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
        image.coverage.insert(image.coverage.end(), first, first + image.width);
    }
    return image;
}

}  // namespace driftline
