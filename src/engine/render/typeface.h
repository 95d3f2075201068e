#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/font.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace driftline {

/// A glyph's coverage, top row first.
struct GlyphImage {
    int left = 0;  ///< Pixels from the pen to its left edge.
    int top = 0;   ///< Pixels from the baseline up to its top edge.
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;
};

/// One font file. Its measures are in ems and unhinted, so they hold at every size. A character that the
/// file lacks comes from another installed font that has it, and one that no font has shows as a box.
class Typeface {
public:
    static constexpr float capitalHeight = 0.711f;

    /// Warns when the file is no font, and then has estimates for widths and no images.
    explicit Typeface(const std::string& path, std::string pattern = "sans-serif");
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;
    ~Typeface();

    /// Opened at the first use, and kept until the process ends.
    static Typeface& Of(FontFace face);

    float Advance(char32_t character);
    GlyphImage Rasterise(char32_t character, int pixelSize);

private:
    bool Has(char32_t character) const;
    /// This face or a fallback that has the character; null when no font has it.
    Typeface* FaceFor(char32_t character);
    Typeface* FindFallback(char32_t character);
    float MeasureAdvance(char32_t character);
    float OwnAdvance(char32_t character) const;
    GlyphImage RasteriseOwn(char32_t character, int pixelSize);

    FT_LibraryRec_* library = nullptr;
    FT_FaceRec_* face = nullptr;
    std::string pattern;  ///< Of Fontconfig: the fallbacks are chosen to look like this face.
    std::unordered_map<char32_t, float> advances;
    std::unordered_map<char32_t, Typeface*> facesFor;
    std::vector<Typeface*> fallbacks;
};

}  // namespace driftline
