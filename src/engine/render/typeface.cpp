#include "engine/render/typeface.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <array>

#include "engine/core/log.h"

namespace driftline {

namespace {

constexpr float estimatedAdvance = 0.55f;
/// In ems: the box that stands for a character that no font has.
constexpr float placeholderAdvance = 0.6f;
constexpr float placeholderLeft = 0.075f;
constexpr float placeholderWidth = 0.45f;
constexpr float placeholderStroke = 0.07f;

/// By FontFace. Fontconfig falls back on another sans-serif font where these are missing.
constexpr std::array fontPatterns{
    "Roboto,sans\\-serif:regular",
    "Roboto,sans\\-serif:medium",
    "Roboto,sans\\-serif:bold",
    "Roboto,sans\\-serif:black:italic",
};

using Pattern = std::unique_ptr<FcPattern, void (*)(FcPattern*)>;

FcConfig* FontConfig() {
    static const std::unique_ptr<FcConfig, void (*)(FcConfig*)> config(FcInitLoadConfigAndFonts(),
                                                                       FcConfigDestroy);
    return config.get();
}

/// Ready to match, with what the configuration adds; null when it does not parse.
Pattern Wanted(const std::string& description, char32_t character = 0) {
    Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>(description.c_str())), FcPatternDestroy);
    if (!wanted || FontConfig() == nullptr) {
        return {nullptr, FcPatternDestroy};
    }
    if (character != 0) {
        const std::unique_ptr<FcCharSet, void (*)(FcCharSet*)> letters(FcCharSetCreate(), FcCharSetDestroy);
        FcCharSetAddChar(letters.get(), character);
        FcPatternAddCharSet(wanted.get(), FC_CHARSET, letters.get());
    }
    FcConfigSubstitute(FontConfig(), wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    return wanted;
}

std::string FileOf(const FcPattern& font) {
    FcChar8* file = nullptr;
    return FcPatternGetString(&font, FC_FILE, 0, &file) == FcResultMatch ? reinterpret_cast<const char*>(file)
                                                                         : "";
}

std::string FindFontFile(const std::string& description) {
    const Pattern wanted = Wanted(description);
    FcResult result{};
    const Pattern match(wanted ? FcFontMatch(FontConfig(), wanted.get(), &result) : nullptr,
                        FcPatternDestroy);
    return match ? FileOf(*match) : "";
}

/// Of the fonts most like the description, the first that draws the character with outlines: a font of
/// bitmaps alone, such as one of coloured emoji, has none at the sizes that text is drawn at.
std::string FindFontFileWith(const std::string& description, char32_t character) {
    const Pattern wanted = Wanted(description, character);
    FcResult result{};
    const std::unique_ptr<FcFontSet, void (*)(FcFontSet*)> fonts(
        wanted ? FcFontSort(FontConfig(), wanted.get(), FcFalse, nullptr, &result) : nullptr,
        FcFontSetDestroy);
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        const FcPattern& font = *fonts->fonts[i];
        FcCharSet* letters = nullptr;
        FcBool outline = FcFalse;
        if (FcPatternGetCharSet(&font, FC_CHARSET, 0, &letters) == FcResultMatch &&
            FcCharSetHasChar(letters, character) &&
            FcPatternGetBool(&font, FC_OUTLINE, 0, &outline) == FcResultMatch && outline) {
            return FileOf(font);
        }
    }
    return {};
}

Typeface& Opened(const std::string& file, const std::string& pattern) {
    static std::unordered_map<std::string, Typeface> byFile;
    return byFile.try_emplace(file, file, pattern).first->second;
}

/// Joiners, variation selectors and the like: they shape their neighbours, and show nothing of their own.
bool IsInvisible(char32_t character) {
    const auto within = [character](char32_t first, char32_t last) {
        return character >= first && character <= last;
    };
    return within(0x200B, 0x200F) || within(0x2060, 0x2064) || within(0xFE00, 0xFE0F) ||
           character == 0xFEFF || within(0xE0020, 0xE007F) || within(0xE0100, 0xE01EF);
}

GlyphImage Placeholder(int pixelSize) {
    const auto pixels = [pixelSize](float ems) {
        return std::max(1, static_cast<int>(std::lround(ems * static_cast<float>(pixelSize))));
    };
    const int height = pixels(Typeface::capitalHeight);
    GlyphImage box{pixels(placeholderLeft), height, pixels(placeholderWidth), height};
    const int stroke = pixels(placeholderStroke);
    box.coverage.resize(static_cast<std::size_t>(box.width) * box.height);
    for (int row = 0; row < box.height; ++row) {
        for (int column = 0; column < box.width; ++column) {
            const bool edge = std::min({row, column, box.height - 1 - row, box.width - 1 - column}) < stroke;
            box.coverage[row * box.width + column] = edge ? 255 : 0;
        }
    }
    return box;
}

}  // namespace

Typeface::Typeface(const std::string& path, std::string pattern) : pattern(std::move(pattern)) {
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
    static std::array<Typeface*, fontPatterns.size()> byFace{};
    const auto index = static_cast<std::size_t>(face);
    if (byFace[index] == nullptr) {
        byFace[index] = &Opened(FindFontFile(fontPatterns[index]), fontPatterns[index]);
    }
    return *byFace[index];
}

float Typeface::Advance(char32_t character) {
    const auto [entry, isNew] = advances.try_emplace(character, estimatedAdvance);
    if (isNew && face != nullptr) {
        entry->second = MeasureAdvance(character);
    }
    return entry->second;
}

GlyphImage Typeface::Rasterise(char32_t character, int pixelSize) {
    if (face == nullptr || IsInvisible(character)) {
        return {};
    }
    Typeface* source = FaceFor(character);
    return source != nullptr ? source->RasteriseOwn(character, pixelSize) : Placeholder(pixelSize);
}

bool Typeface::Has(char32_t character) const {
    return face != nullptr && FT_Get_Char_Index(face, character) != 0;
}

Typeface* Typeface::FaceFor(char32_t character) {
    if (Has(character)) {
        return this;
    }
    const auto [entry, isNew] = facesFor.try_emplace(character, nullptr);
    if (isNew) {
        entry->second = FindFallback(character);
    }
    return entry->second;
}

Typeface* Typeface::FindFallback(char32_t character) {
    if (const auto known =
            std::ranges::find_if(fallbacks, [=](Typeface* font) { return font->Has(character); });
        known != fallbacks.end()) {
        return *known;
    }
    const std::string file = FindFontFileWith(pattern, character);
    if (file.empty()) {
        return nullptr;
    }
    Typeface& found = Opened(file, pattern);
    if (!found.Has(character)) {
        return nullptr;
    }
    fallbacks.push_back(&found);
    return &found;
}

float Typeface::MeasureAdvance(char32_t character) {
    if (IsInvisible(character)) {
        return 0.0f;
    }
    const Typeface* source = FaceFor(character);
    return source != nullptr ? source->OwnAdvance(character) : placeholderAdvance;
}

float Typeface::OwnAdvance(char32_t character) const {
    if (FT_Load_Char(face, character, FT_LOAD_NO_SCALE) != 0) {
        return estimatedAdvance;
    }
    return static_cast<float>(face->glyph->advance.x) / face->units_per_EM;
}

GlyphImage Typeface::RasteriseOwn(char32_t character, int pixelSize) {
    if (FT_Set_Pixel_Sizes(face, 0, pixelSize) != 0 ||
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
