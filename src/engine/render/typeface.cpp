/*
 * Measures and rasterises characters with FreeType, and finds another font for those that a face
 * lacks. `FaceFor` is the centre of it: advances, images and the box test all go through it, so
 * they agree on which font shows a character. Searches for other fonts are rationed per frame, and
 * a character that has to wait is shown as a box meanwhile. Opened typefaces are kept for the
 * whole process and shared by file, so the plain pointers between them stay valid.
 */
#include "engine/render/typeface.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/render/font_files.h"
#include "engine/scene/time.h"

namespace driftline {

namespace {

// In ems, for when no font could be opened or a glyph fails to load; layout still gets a plausible
// width.
constexpr float estimatedAdvance = 0.55f;
/// In ems: the box that stands for a character that no font has.
constexpr float placeholderAdvance = 0.6f;
// The box is centred in its advance: 0.075 + 0.45 + 0.075 makes 0.6.
constexpr float placeholderLeft = 0.075f;
constexpr float placeholderWidth = 0.45f;
constexpr float placeholderStroke = 0.07f;
/// Of the face's stroke: a pictograph drawn in thinner lines is thickened to this. Any thicker, and the fine
/// lines inside one, such as the fingers of a thumb, run together.
constexpr float pictographStroke = 0.6f;

/// By FontFace. Fontconfig falls back on another sans-serif font where these are missing.
constexpr std::array fontPatterns{
    "Roboto,sans\\-serif:regular",
    "Roboto,sans\\-serif:medium",
    "Roboto,sans\\-serif:bold",
    "Roboto,sans\\-serif:black:italic",
};

Typeface& Opened(const std::string& file, const std::string& pattern) {
    // The map's nodes do not move when it grows, so references handed out earlier hold. A file
    // opened under two patterns keeps the first.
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

/// Emoji and other pictographs. A font of outlines may draw them in thin lines, which look faint beside
/// letters.
bool IsPictograph(char32_t character) {
    const auto within = [character](char32_t first, char32_t last) {
        return character >= first && character <= last;
    };
    return within(0x2300, 0x23FF) || within(0x2600, 0x27BF) || within(0x2B00, 0x2BFF) ||
           within(0x1F000, 0x1FAFF);
}

/// About how wide the outline's strokes are, in ems: a stroke's area is its width times its length, and
/// its edge runs along both sides. Twice the area is the sum over the edge's segments of their cross
/// products.
float StrokeWidth(const FT_Outline& outline, float unitsPerEm) {
    // Control points are treated as corners, which is why the result is approximate. A bar of 100
    // by 1000 units has a double area of 200000 and an edge of 2200, so about 91 units. A hole
    // runs the other way round: it takes from the area and adds to the edge.
    double doubleArea = 0.0;
    double edge = 0.0;
    int first = 0;
    for (int contour = 0; contour < outline.n_contours; ++contour) {
        const int last = outline.contours[contour];
        for (int i = first; i <= last; ++i) {
            const FT_Vector& from = outline.points[i];
            const FT_Vector& to = outline.points[i == last ? first : i + 1];
            doubleArea += static_cast<double>(from.x) * to.y - static_cast<double>(to.x) * from.y;
            edge += std::hypot(static_cast<double>(to.x - from.x), static_cast<double>(to.y - from.y));
        }
        first = last + 1;
    }
    return edge > 0.0 ? static_cast<float>(std::abs(doubleArea) / edge / unitsPerEm) : 0.0f;
}

/// Of the lookups of the frame that is being drawn.
struct LookupShare {
    std::int64_t frame = -1;
    int used = 0;
};

}  // namespace

Typeface::Typeface(const std::string& path, std::string pattern) : pattern(std::move(pattern)) {
    if (FT_Init_FreeType(&library) != 0 || FT_New_Face(library, path.c_str(), 0, &face) != 0 ||
        !FT_IS_SCALABLE(face)) {
        // A null face marks the typeface as unusable, and the public methods test for it. A face
        // that was opened but cannot be scaled still belongs to the library.
        face = nullptr;
        Log::Warning("No usable font was found, so text cannot be shown. Install fonts-roboto-unhinted.");
    }
}

Typeface::~Typeface() {
    // This also frees the faces that the library opened, so they need no call of their own.
    FT_Done_FreeType(library);
}

Typeface& Typeface::Of(FontFace face) {
    // Remembers the result, so each style searches for its file once. The enum's values serve as
    // indices, so they must follow the order of `fontPatterns`.
    static std::array<Typeface*, fontPatterns.size()> byFace{};
    const auto index = static_cast<std::size_t>(face);
    if (byFace[index] == nullptr) {
        byFace[index] = &Opened(FindFontFile(fontPatterns[index]), fontPatterns[index]);
    }
    return *byFace[index];
}

GlyphImage Typeface::Box(int pixelSize) {
    const auto pixels = [pixelSize](float ems) {
        // At least one pixel, so that no part of the box vanishes in small text. At 20 pixels the
        // box is 9 wide with a stroke of 1.
        return std::max(1, static_cast<int>(std::lround(ems * static_cast<float>(pixelSize))));
    };
    const int height = pixels(capitalHeight);
    // The top equals the height, which stands the box on the baseline.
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

float Typeface::Advance(char32_t character) {
    if (face == nullptr) {
        return estimatedAdvance;
    }
    if (IsInvisible(character)) {
        return 0.0f;
    }
    if (const auto known = advances.find(character); known != advances.end()) {
        return known->second;
    }
    const std::optional<Typeface*> source = FaceFor(character);
    // The placeholder's width is not stored in `advances`, because a character that is merely
    // waiting gets its real one in a later frame.
    if (!source || *source == nullptr) {
        return placeholderAdvance;
    }
    return advances[character] = (*source)->OwnAdvance(character);
}

GlyphImage Typeface::Rasterise(char32_t character, int pixelSize) {
    if (face == nullptr || IsInvisible(character)) {
        return {};
    }
    const std::optional<Typeface*> source = FaceFor(character);
    if (!source || *source == nullptr) {
        return Box(pixelSize);
    }
    // A pictograph from another font is thickened toward this face's strokes, to be as solid as the text.
    const float strokeAtLeast =
        *source != this && IsPictograph(character) ? Stroke() * pictographStroke : 0.0f;
    return (*source)->RasteriseOwn(character, pixelSize, strokeAtLeast);
}

// True as well for a character whose search is still waiting, so the answer can change from one
// frame to the next.
bool Typeface::ShowsAsBox(char32_t character) {
    if (face == nullptr || IsInvisible(character)) {
        return false;
    }
    const std::optional<Typeface*> source = FaceFor(character);
    return !source || *source == nullptr;
}

void Typeface::LookUpNow(char32_t character) {
    if (face != nullptr) {
        // The search ignores the frame's limit but still counts toward it.
        FaceFor(character, false);
    }
}

bool Typeface::Has(char32_t character) const {
    // FreeType gives index 0 to a character that the font does not have.
    return face != nullptr && FT_Get_Char_Index(face, character) != 0;
}

// Gives the typeface that shows the character, null when no font does, or nothing at all when the
// search must wait for a later frame. The cheap answers come first: the own face, then remembered
// results, then whether any font has it. Only a real search counts against the limit.
std::optional<Typeface*> Typeface::FaceFor(char32_t character, bool mayWait) {
    if (Has(character)) {
        return this;
    }
    if (const auto known = facesFor.find(character); known != facesFor.end()) {
        return known->second;
    }
    if (!Choices().AnyHas(character)) {
        return nullptr;
    }
    if (mayWait && !HasRoomThisFrame()) {
        return std::nullopt;
    }
    ++lookupCount;
    ++PerRun<LookupShare>().used;
    // A null is remembered too, so a failed search is not repeated.
    return facesFor[character] = FindFallback(character);
}

Typeface* Typeface::FindFallback(char32_t character) {
    const std::string file = Choices().FileWith(character);
    if (file.empty()) {
        return nullptr;
    }
    Typeface& found = Opened(file, pattern);
    // The file may fail to open or turn out to lack the character; either way the box is shown.
    return found.Has(character) ? &found : nullptr;
}

const FontChoices& Typeface::Choices() {
    if (choices == nullptr) {
        choices = &FontChoices::Like(pattern);
    }
    return *choices;
}

bool Typeface::HasRoomThisFrame() {
    LookupShare& share = PerRun<LookupShare>();
    // The first question in a new frame starts the count again. All typefaces draw on the same
    // count, so the limit holds for them together.
    if (share.frame != Time::FrameCount()) {
        share = {Time::FrameCount(), 0};
    }
    return share.used < lookupsPerFrame;
}

float Typeface::OwnAdvance(char32_t character) const {
    // Unscaled loading gives font units, so one stored advance in ems serves every size: 1024
    // units of 2048 are 0.5.
    if (FT_Load_Char(face, character, FT_LOAD_NO_SCALE) != 0) {
        return estimatedAdvance;
    }
    return static_cast<float>(face->glyph->advance.x) / face->units_per_EM;
}

float Typeface::Stroke() {
    if (!stroke) {
        // The letter o stands for the face's strokes and is measured once. If it cannot be loaded,
        // the 0 switches thickening off.
        stroke = FT_Load_Char(face, U'o', FT_LOAD_NO_SCALE) == 0
                     ? StrokeWidth(face->glyph->outline, static_cast<float>(face->units_per_EM))
                     : 0.0f;
    }
    return *stroke;
}

GlyphImage Typeface::RasteriseOwn(char32_t character, int pixelSize, float strokeAtLeast) {
    if (FT_Set_Pixel_Sizes(face, 0, pixelSize) != 0 ||
        FT_Load_Char(face, character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        face->glyph->format != FT_GLYPH_FORMAT_OUTLINE) {
        return {};
    }
    FT_Outline& outline = face->glyph->outline;
    // FreeType's scaled outlines count in 64ths of a pixel, so an em at 20 pixels is 1280 units.
    const float subpixelsPerEm = 64.0f * static_cast<float>(pixelSize);
    const float thinner = strokeAtLeast - StrokeWidth(outline, subpixelsPerEm);
    if (thinner > 0.0f) {
        // A stroke that is 0.04 em too thin at 20 pixels is widened by 51 units, about 0.8 of a
        // pixel. This has to come before rendering, which turns the outline into a bitmap.
        const auto widening = static_cast<FT_Pos>(std::lround(thinner * subpixelsPerEm));
        FT_Outline_EmboldenXY(&outline, widening, widening);
    }
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) {
        return {};
    }
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    GlyphImage image{face->glyph->bitmap_left, face->glyph->bitmap_top, static_cast<int>(bitmap.width),
                     static_cast<int>(bitmap.rows)};
    for (int row = 0; row < image.height; ++row) {
        // Rows are copied one by one because the pitch, the distance between them in the bitmap,
        // may exceed the width.
        const std::uint8_t* first = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
        image.coverage.insert(image.coverage.end(), first, first + image.width);
    }
    return image;
}

}  // namespace driftline
