#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/font.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace driftline {

class FontChoices;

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
///
/// Finding that other font and measuring its glyphs take a while, and anyone online may name themselves in a
/// thousand rare characters, so only so many are looked up in a frame: the others show as the box until a
/// later frame has room for them. What it remembers of characters is bounded by what the installed fonts
/// hold.
class Typeface {
public:
    static constexpr float capitalHeight = 0.711f;
    static constexpr int lookupsPerFrame = 256;

    /// Warns when the file is no font, and then has estimates for widths and no images.
    explicit Typeface(const std::string& path, std::string pattern = "sans-serif");
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;
    ~Typeface();

    /// Opened at the first use, and kept until the process ends.
    static Typeface& Of(FontFace face);
    /// Characters that have been looked up among the installed fonts, by every face. What was measured
    /// before it last grew may have been measured with a box that has since given way to its letter.
    static std::int64_t LookupCount() { return lookupCount; }
    /// What stands for a character that no font has, or whose font is not yet known.
    static GlyphImage Box(int pixelSize);

    float Advance(char32_t character);
    /// A pictograph that another font draws in hairlines comes thickened, to be as solid as the letters.
    GlyphImage Rasterise(char32_t character, int pixelSize);
    /// Whether the character shows as the box, for good or until its turn.
    bool ShowsAsBox(char32_t character);
    /// Finds the character's font now, whatever this frame's share: for what is drawn only once.
    void LookUpNow(char32_t character);
    /// Characters of which it remembers a width or a font.
    std::size_t RememberedCount() const { return advances.size() + facesFor.size(); }

private:
    bool Has(char32_t character) const;
    /// This face or a fallback that has the character; null when no font has it, and nothing while the
    /// character waits for a frame with room to look it up.
    std::optional<Typeface*> FaceFor(char32_t character, bool mayWait = true);
    Typeface* FindFallback(char32_t character);
    const FontChoices& Choices();
    static bool HasRoomThisFrame();
    float OwnAdvance(char32_t character) const;
    /// In ems: how wide the face draws its strokes.
    float Stroke();
    /// Thickened where its strokes are thinner than asked.
    GlyphImage RasteriseOwn(char32_t character, int pixelSize, float strokeAtLeast = 0.0f);

    FT_LibraryRec_* library = nullptr;
    FT_FaceRec_* face = nullptr;
    std::string pattern;  ///< Of Fontconfig: the fallbacks are chosen to look like this face.
    const FontChoices* choices = nullptr;
    /// Only of characters that some font has, so that names of characters that none has leave no trace.
    std::unordered_map<char32_t, float> advances;
    std::unordered_map<char32_t, Typeface*> facesFor;
    std::optional<float> stroke;

    static inline std::int64_t lookupCount = 0;
};

}  // namespace driftline
