#include "engine/render/font.h"

#include "engine/render/glyph_atlas.h"
#include "engine/render/typeface.h"
#include "support/world_test.h"

namespace driftline {
namespace {

std::u32string RowsOf(const TextLayout& layout) {
    std::u32string rows;
    for (int i = 0; i < Count(layout.glyphs); ++i) {
        if (i > 0 && layout.glyphs[i].pen.y < layout.glyphs[i - 1].pen.y) {
            rows += U'|';
        }
        rows += layout.glyphs[i].character;
    }
    return rows;
}

TEST(TextLayout, DecodesAndWraps) {
    const TextStyle style{.wraps = true};
    const float fiveDigits = MeasureText("00000", {}).x;
    const std::pair<std::string_view, std::u32string_view> cases[] = {
        {"12345", U"12345"},
        {"12 34 56", U"12 34 |56"},
        {"1234567", U"12345|67"},
        {"1\r\n2", U"1|2"},
        {"ğİ€", U"ğİ€"},
        {"<b>", U"<b>"},
        {"1\xFF"
         "2\xE2\x82",
         U"1\uFFFD2\uFFFD\uFFFD"},
    };
    for (const auto& [text, rows] : cases) {
        const float width = text.back() == '\x82' ? infinity : fiveDigits;
        EXPECT_TRUE(RowsOf(LayOutText(text, style, {.size = {width, 0}})) == rows) << text;
    }
    EXPECT_EQ(LayOutText("WW", style, {}).lineCount, 2);
    EXPECT_EQ(LayOutText("é1", {}, {}).glyphs[1].byteOffset, 2);
}

TEST(TextLayout, AlignsInItsBox) {
    const Rect box{{100, 200}, {300, 80}};
    TextStyle style{.size = 20, .align = TextAlign::Right, .verticalAlign = TextVerticalAlign::Top};
    const PlacedGlyph last = LayOutText("Go", style, box).glyphs.back();
    EXPECT_NEAR(last.pen.x + last.advance, 400, 0.01f);
    EXPECT_NEAR(last.pen.y, 261, 1);

    style.align = TextAlign::Center;
    style.verticalAlign = TextVerticalAlign::Bottom;
    const TextLayout centred = LayOutText("Go", style, box);
    EXPECT_NEAR(centred.glyphs[0].pen.x + centred.size.x / 2, 250, 0.01f);
    EXPECT_NEAR(centred.glyphs[0].pen.y, 205, 1);
}

TEST(Typeface, AMissingFontWarnsAndStillMeasures) {
    LogCapture log;
    Typeface missing("");
    EXPECT_EQ(log.Take("fonts-roboto-unhinted"), 1);
    EXPECT_GT(missing.Advance(U'A'), 0);
    EXPECT_TRUE(missing.Rasterise(U'A', 20).coverage.empty());
}

bool HasInk(const GlyphImage& image) {
    return std::ranges::any_of(image.coverage, [](std::uint8_t alpha) { return alpha > 128; });
}

// A nickname may be in any script. What the main face lacks comes from another installed font, and what no
// font has is still drawn, so that a name never shows as a gap.
TEST(Typeface, DrawsWhatTheMainFaceLacksFromAnotherFontOrAsAPlaceholder) {
    constexpr int size = 32;
    Typeface& typeface = Typeface::Of(FontFace::Bold);
    const GlyphImage placeholder = typeface.Rasterise(U'\U0010FFFD', size);
    EXPECT_TRUE(HasInk(placeholder));
    EXPECT_GT(typeface.Advance(U'\U0010FFFD'), 0.3f);

    const GlyphImage plum = typeface.Rasterise(U'李', size);
    for (const char32_t character : {U'字', U'\U0001F600', U'\u2764', U'Ж'}) {
        const GlyphImage image = typeface.Rasterise(character, size);
        EXPECT_TRUE(HasInk(image)) << static_cast<int>(character);
        EXPECT_TRUE(image.coverage != plum.coverage) << static_cast<int>(character);
        EXPECT_TRUE(image.coverage != placeholder.coverage) << static_cast<int>(character);
        EXPECT_GT(typeface.Advance(character), 0.3f) << static_cast<int>(character);
    }
    // Asks for the colour form of the emoji before it, and takes no room of its own.
    EXPECT_EQ(typeface.Advance(U'\uFE0F'), 0);
    EXPECT_FALSE(HasInk(typeface.Rasterise(U'\uFE0F', size)));
}

/// How near its pixels come to full coverage, weighed by their ink: hairlines fall short.
float Solidity(const GlyphImage& image) {
    float ink = 0.0f;
    float weighed = 0.0f;
    for (const std::uint8_t alpha : image.coverage) {
        ink += alpha / 255.0f;
        weighed += alpha / 255.0f * (alpha / 255.0f);
    }
    return ink > 0.0f ? weighed / ink : 0.0f;
}

// The font that has emoji draws many of them in hairlines, which beside the letters of a name look faint.
TEST(Typeface, DrawsPictographsAsSolidAsTheLetters) {
    Typeface& typeface = Typeface::Of(FontFace::Medium);
    for (const int size : {16, 22, 40}) {
        const float letter = Solidity(typeface.Rasterise(U'o', size));
        for (const char32_t pictograph : {U'\U0001F44D', U'\U0001F697', U'\U0001F389'}) {
            EXPECT_GT(Solidity(typeface.Rasterise(pictograph, size)), 0.85f * letter)
                << size << " px, " << static_cast<int>(pictograph);
        }
    }
}

// Anyone online may name themselves in characters that no font has, a new lot each time: they must swell
// neither what the faces remember nor the atlas.
TEST(Typeface, RemembersNothingOfCharactersThatNoFontHas) {
    constexpr char32_t first = 0x20000;  // The later planes of ideographs, which no installed font has.
    Typeface& typeface = Typeface::Of(FontFace::Medium);
    const std::size_t remembered = typeface.RememberedCount();
    GlyphAtlas atlas;
    const TexturePtr page = atlas.Find(FontFace::Medium, first, 22).page;
    for (char32_t character = first; character < first + 100'000; ++character) {
        ASSERT_GT(typeface.Advance(character), 0.3f);
        ASSERT_TRUE(typeface.ShowsAsBox(character));
        ASSERT_EQ(atlas.Find(FontFace::Medium, character, 22).page, page);
    }
    EXPECT_LT(typeface.RememberedCount(), remembered + 10);
}

}  // namespace
}  // namespace driftline
