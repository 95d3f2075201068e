#pragma once

#include <unordered_map>

#include "engine/render/font.h"
#include "engine/render/texture.h"

namespace driftline {

struct GlyphSprite {
    TexturePtr page;  ///< Null for a glyph with nothing to show.
    Rect uv{};
    Rect box{};  ///< In ems from the pen.
};

struct GlyphImage;

/// Glyphs packed on pages as they are asked for. Past a few pages it starts afresh, so its size is bounded;
/// an old page lasts while something still holds it.
class GlyphAtlas {
public:
    static constexpr int largestSize = 200;

    /// Pages with mipmaps keep their glyphs farther apart.
    explicit GlyphAtlas(bool mipmaps = false) : mipmaps(mipmaps) {}

    /// The reference holds until the next call.
    const GlyphSprite& Find(FontFace face, char32_t character, int pixelSize);

private:
    const GlyphSprite& BoxOf(FontFace face, int pixelSize);
    GlyphSprite Pack(const GlyphImage& image, int pixelSize);
    void MakeRoom(int width, int height);

    bool mipmaps;
    std::unordered_map<std::uint64_t, GlyphSprite> sprites;
    TexturePtr page;
    int pageCount = 0;
    int shelfX = 0;
    int shelfY = 0;
    int shelfHeight = 0;
};

}  // namespace driftline
