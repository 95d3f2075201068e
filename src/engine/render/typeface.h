#pragma once

#include <memory>
#include <string>
#include <unordered_map>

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

/// One font file. Its measures are in ems and unhinted, so they hold at every size.
class Typeface {
public:
    static constexpr float capitalHeight = 0.711f;

    /// Warns when the file is no font, and then has estimates for widths and no images.
    explicit Typeface(const std::string& path);
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;
    ~Typeface();

    /// Opened at the first use, and kept until the process ends.
    static Typeface& Of(FontFace face);

    float Advance(char32_t character);
    GlyphImage Rasterise(char32_t character, int pixelSize);

private:
    FT_LibraryRec_* library = nullptr;
    FT_FaceRec_* face = nullptr;
    std::unordered_map<char32_t, float> advances;
};

}  // namespace driftline
