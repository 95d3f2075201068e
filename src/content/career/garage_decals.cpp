/*
 * Paints the garage's decals as square textures, transparent around the design, and offers them as
 * a named table. Most designs are stacks of one-colour stroke drawings blended by Layered, some
 * with text added by Lettered, while Checks works out each pixel from its position. The stroke
 * coordinates used here run from 0 to 24 across the picture, whatever its size in pixels.
 */
#include "content/career/garage_goods.h"
#include "content/kit/palette.h"
#include "content/kit/sketch.h"
#include "engine/render/text_painting.h"

namespace driftline::garage {
namespace {

// Masks and pictures share this size, so Layered can pair their pixels one to one.
constexpr int pixels = 256;

struct Layer {
    std::string_view strokes;
    Color color;
};

// Later layers lie on top. A dark edge or a second colour keeps each design readable on any paint.
Texture Layered(std::initializer_list<Layer> layers) {
    // Starts fully transparent but already in the first layer's colour. A soft edge covered by
    // half then becomes that colour at half alpha, without a fringe of another colour. The list
    // must hold at least one layer.
    Texture picture = Texture::Filled(pixels, pixels, layers.begin()->color.WithAlpha(0.0f));
    for (const Layer& layer : layers) {
        const Texture mask = Sketch(layer.strokes, pixels);
        for (int y = 0; y < pixels; ++y) {
            for (int x = 0; x < pixels; ++x) {
                // The mask's alpha says how much of the layer covers the pixel: 0 keeps what is
                // there, 1 replaces it, and values between smooth the edge.
                picture.Set(x, y, Lerp(picture.At(x, y), layer.color, mask.At(x, y).a));
            }
        }
    }
    return picture;
}

// Takes the picture by value, so the text goes onto its own copy, centred in the full square.
Texture Lettered(Texture picture, std::string_view text, float size, FontFace face, Color color) {
    PaintText(picture, text, {.size = size, .face = face, .color = color, .align = TextAlign::Center},
              {{0, 0}, {pixels, pixels}});
    return picture;
}

Texture Stripes() {
    // Each dark box is 0.6 wider than its white one on either side, which leaves the edge. All run
    // the full height, so the stripes have no ends within the picture.
    return Layered({{"box 5.4 0 6.1 24 0; box 12.5 0 6.1 24 0", palette::ink},
                    {"box 6 0 4.9 24 0; box 13.1 0 4.9 24 0", palette::white}});
}

Texture Number() {
    const Texture plate =
        Layered({{"box 4 1.5 16 21 4", palette::ink}, {"box 4.9 2.5 14.2 19 3.2", palette::white}});
    return Lettered(plate, "7", 200, FontFace::Bold, palette::ink);
}

Texture Star() {
    return Layered(
        {{"poly 12 1 15 8.4 23 9 16.9 14.2 18.8 22 12 17.8 5.2 22 7.1 14.2 1 9 9 8.4", palette::ink},
         {"poly 12 4 14.2 9.6 20 10 15.5 13.8 16.9 19.4 12 16.3 7.1 19.4 8.5 13.8 4 10 9.8 9.6",
          palette::white}});
}

Texture Bolt() {
    return Layered({{"poly 16 0.5 3 14 10 14 7 23.5 21 9.5 13.5 9.5", palette::ink},
                    {"poly 14.2 3.8 5.4 13 11.4 13 9.1 20 18.6 10.5 12.2 10.5", palette::yellow}});
}

Texture Checks() {
    constexpr float squares = 8.0f;
    return Texture::Painted(pixels, pixels, [](Vec2 uv) {
        const bool isDark = (FloorToInt(uv.x * squares) + FloorToInt(uv.y * squares)) % 2 == 0;
        // Keeps v between 0.25 and 0.75, the middle four of the eight rows. The band's limits fall
        // on the borders between squares, so no square is cut.
        const bool inBand = std::abs(uv.y - 0.5f) < 2.0f / squares;
        return (isDark ? palette::ink : palette::white).WithAlpha(inBand ? 1.0f : 0.0f);
    });
}

Texture Flames() {
    // The three shapes lie within one another, dark outside and yellow inside, so their order
    // matters: a larger one drawn later would hide the rest.
    return Layered(
        {{"poly 4 23 1 16 3 8 5.5 13 8 4 10 10 12 0.5 14 10 16 4 18.5 13 21 8 23 16 20 23", palette::ink},
         {"poly 4.7 22.2 2 16 3.2 10.6 5.7 15.2 8 7 10.2 13 12 4 13.8 13 16 7 18.3 15.2 20.8 10.6 22 16 19.3 "
          "22.2",
          palette::orange},
         {"poly 7 22.2 5.6 18 7.6 19 8.4 13.5 10.6 17.5 12 11.5 13.4 17.5 15.6 13.5 16.4 19 18.4 18 17 22.2",
          palette::yellow}});
}

Texture Drift() {
    const Texture flash = Layered({{"poly 2.5 6.5 24 6.5 21.5 17.5 0 17.5", palette::ink},
                                   {"poly 0.9 15.6 21.5 15.6 21.2 16.8 0.6 16.8", palette::cyan}});
    return Lettered(flash, "DRIFT", 72, FontFace::Display, palette::white);
}

// A new design needs its function above and an entry here.
constexpr Decal decals[] = {{"Stripes", Stripes}, {"Number", Number}, {"Star", Star},  {"Bolt", Bolt},
                            {"Checks", Checks},   {"Flames", Flames}, {"Drift", Drift}};

}  // namespace

std::span<const Decal> Decals() {
    return decals;
}

}  // namespace driftline::garage
