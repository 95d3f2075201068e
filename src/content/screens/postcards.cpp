/*
 * Paints the level illustrations in code and hands them out as shared textures. An Easel owns the
 * picture and blends blocks, discs and strokes onto it; each city or harbour painter works from
 * back to front, from the sky to the car, because later shapes cover earlier ones. Random details
 * come from generators with fixed seeds, so a picture changes only when the code does. The shapes
 * are placed in postcard pixels, so a change of postcardSize would not rescale them.
 */
#include "content/screens/postcards.h"

#include "content/kit/palette.h"
#include "engine/core/bounds.h"
#include "engine/core/random.h"
#include "engine/scene/assets.h"

namespace driftline {
namespace {

// The height at which the road ends and the buildings stand. The sky's gradient starts here too.
constexpr float horizon = 96.0f;

/// Paints flat shapes over one another, in pixels from the bottom left.
class Easel {
public:
    Easel(Color skyTop, Color skyBottom)
        : picture(Texture::Filled(RoundToInt(postcardSize.x), RoundToInt(postcardSize.y), skyTop)) {
        for (int y = 0; y < picture.height; ++y) {
            // The blend runs from the horizon to the top edge: row 268 is (268 - 96) / (440 - 96)
            // = 0.5, halfway between the two colours. The rows below the horizon are covered by
            // the road later.
            const Color sky =
                Lerp(skyBottom, skyTop, InverseLerp(horizon, postcardSize.y, static_cast<float>(y)));
            // A row has one colour, so it is filled in one go from its first pixel, at y times the
            // width.
            std::fill_n(picture.pixels.begin() + y * picture.width, picture.width, Pixel::From(sky));
        }
    }

    void Block(Vec2 corner, Vec2 size, Color color) {
        Cover({corner, size}, color, [](Vec2) { return 1.0f; });
    }

    // A disc is a stroke of no length: its round end is as wide as the diameter.
    void Disc(Vec2 centre, float radius, Color color) { Stroke(centre, centre, radius * 2.0f, color); }

    void Stroke(Vec2 from, Vec2 to, float width, Color color) {
        const Vec2 run = to - from;
        // The box to scan is the run plus the width and one pixel more on each side for the soft
        // edge. A stroke of width 28 from (0, 0) to (100, 0) gets a box of 130 by 30 with its
        // corner at (-15, -15).
        const Vec2 size = Vec2{std::abs(run.x), std::abs(run.y)} + Vec2::one * (width + 2.0f);
        Cover({from + (run - size) * 0.5f, size}, color, [&](Vec2 point) {
            // How far along the run the nearest point of the line lies, as a share: 25 pixels into
            // a run of 100 gives 2500 / 10000 = 0.25.
            const float along = InverseLerp(0.0f, run.LengthSquared(), Dot(point - from, run));
            // Fades over one pixel at the edge to avoid jagged outlines. With a width of 28, a
            // distance of 13.5 gives full cover, 14 gives half and 14.5 gives none.
            return Clamp01(width * 0.5f + 0.5f - Distance(point, from + run * along));
        });
    }

    Texture picture;

private:
    template <class Coverage>
    void Cover(const Rect& area, Color color, Coverage coverage) {
        // Clipping here and at the loops' starts lets shapes hang over the picture's edges, as the
        // first wall does at x = -20. An area wholly outside paints nothing.
        const int right = std::min(picture.width, RoundToInt(area.FarCorner().x));
        const int top = std::min(picture.height, RoundToInt(area.FarCorner().y));
        for (int y = std::max(0, RoundToInt(area.corner.y)); y < top; ++y) {
            for (int x = std::max(0, RoundToInt(area.corner.x)); x < right; ++x) {
                // The colour's alpha goes into the share, so the colour itself is blended as
                // opaque. Otherwise its alpha would count twice and would also make the picture's
                // own pixels see-through.
                const float share = color.a * coverage(Vec2{static_cast<float>(x), static_cast<float>(y)});
                picture.Set(x, y, Lerp(picture.At(x, y), color.WithAlpha(1.0f), share));
            }
        }
    }
};

// Heights are in pixels above the horizon. With the default clear windows a skyline is plain
// silhouettes, without windows or shaded sides.
struct Skyline {
    std::vector<Color> walls;
    float lowest = 0.0f;
    float highest = 0.0f;
    Color windows = Color::clear;
    float litShare = 1.0f;
};

void PaintWindows(Easel& easel, const Rect& wall, const Skyline& skyline, RandomSource& random) {
    // Windows of 9 by 12 stand 17 apart across and 22 apart upwards. The limits keep them at least
    // 8 pixels below the roof and 15 from the right side, clear of the 12 pixel strip of shade.
    for (float y = wall.corner.y + 14; y < wall.FarCorner().y - 20; y += 22) {
        for (float x = wall.corner.x + 10; x < wall.FarCorner().x - 24; x += 17) {
            // The walls draw from the same random source, so a change to the spacing or to
            // litShare can also change the buildings that follow.
            if (random.Chance(skyline.litShare)) {
                easel.Block({x, y}, {9, 12}, skyline.windows);
            }
        }
    }
}

void PaintSkyline(Easel& easel, const Skyline& skyline, std::uint64_t seed) {
    RandomSource random(seed);
    // Starts left of the picture so that the first building is cut off by the edge, and goes on
    // until a building would start beyond the right edge.
    for (float x = -20; x < postcardSize.x;) {
        // Width is drawn before height, since a braced list is evaluated from left to right, and
        // the colour comes after both. Another order would give another skyline for the same seed.
        const Rect wall{{x, horizon},
                        {random.Range(56.0f, 96.0f), random.Range(skyline.lowest, skyline.highest)}};
        easel.Block(wall.corner, wall.size, random.Pick(skyline.walls));
        if (skyline.windows.a > 0.0f) {
            easel.Block({wall.FarCorner().x - 12, horizon}, {12, wall.size.y}, palette::ink.WithAlpha(0.16f));
            PaintWindows(easel, wall, skyline, random);
        }
        x += wall.size.x + random.Range(0.0f, 12.0f);
    }
}

// Two faint halos go under the solid disc. For a radius of 38 they reach about 72 and 53 pixels,
// and where they overlap the glow is stronger.
void PaintSun(Easel& easel, Vec2 centre, float radius, Color color) {
    easel.Disc(centre, radius * 1.9f, color.WithAlpha(0.12f));
    easel.Disc(centre, radius * 1.4f, color.WithAlpha(0.2f));
    easel.Disc(centre, radius, color);
}

void PaintCloud(Easel& easel, Vec2 at, Color color) {
    easel.Stroke(at, at + Vec2{100, 0}, 28, color);
    easel.Stroke(at + Vec2{30, 16}, at + Vec2{62, 16}, 34, color);
}

void PaintRoad(Easel& easel, Color asphalt, Color kerb) {
    easel.Block({0, 0}, {postcardSize.x, horizon}, asphalt);
    easel.Block({0, horizon - 12}, {postcardSize.x, 12}, kerb);
    // Dashes of 60 pixels every 110 leave gaps of 50.
    for (float x = 10; x < postcardSize.x; x += 110) {
        easel.Block({x, 22}, {60, 6}, palette::white.WithAlpha(0.8f));
    }
}

// The car faces right, with streaks of speed behind it. Its position is a point near the lower
// left; the wheels reach 5 pixels below it, as their centres are 12 above and their radius is 17.
void PaintCar(Easel& easel, Vec2 at, Color paint) {
    for (int streak = 0; streak < 3; ++streak) {
        const Vec2 end = at + Vec2{-34.0f - 12.0f * static_cast<float>(streak),
                                   12.0f + 13.0f * static_cast<float>(streak)};
        easel.Stroke(end - Vec2{110, 0}, end, 4, palette::white.WithAlpha(0.55f));
    }
    // The order matters from here on: the glass covers the middle of the cabin, the body hides the
    // cabin's lower part, and the wheels go over the body.
    easel.Stroke(at + Vec2{44, 42}, at + Vec2{88, 42}, 40, paint);
    easel.Stroke(at + Vec2{92, 54}, at + Vec2{124, 34}, 13, paint);
    easel.Stroke(at + Vec2{40, 54}, at + Vec2{10, 34}, 13, paint);
    easel.Stroke(at + Vec2{44, 47}, at + Vec2{94, 47}, 15, palette::glass);
    easel.Stroke(at + Vec2{4, 25}, at + Vec2{156, 23}, 28, paint);
    easel.Stroke(at + Vec2{158, 28}, at + Vec2{165, 27}, 7, palette::lampLight);
    for (const float x : {30.0f, 128.0f}) {
        easel.Disc(at + Vec2{x, 12}, 17, palette::rubber);
        easel.Disc(at + Vec2{x, 12}, 9, palette::chrome);
    }
}

Texture PaintCity() {
    Easel easel(Color::Hex(0x3F8FE8), Color::Hex(0xCFE9FA));
    PaintSun(easel, {590, 350}, 38, Color::Hex(0xFFF3C4));
    PaintCloud(easel, {70, 372}, Color::white);
    PaintCloud(easel, {360, 392}, Color::white);
    // The far row is painted first and is taller, so its roofs show above the nearer, more
    // colourful row.
    PaintSkyline(easel, {{Color::Hex(0x9CC2EA), Color::Hex(0x8DB6E3)}, 130, 260}, 3);
    PaintSkyline(easel,
                 {{palette::white, palette::brick, palette::sand, Color::Hex(0x6FB7B2)},
                  80,
                  200,
                  palette::glass.WithAlpha(0.6f)},
                 8);
    for (float x = 40; x < postcardSize.x; x += 128) {
        // The trunk reaches 24 above the horizon and the crown starts at 16, so the two overlap
        // without a gap.
        easel.Block({x - 3, horizon}, {6, 24}, palette::wood);
        easel.Disc({x, horizon + 40}, 24, palette::leaves);
        easel.Disc({x + 7, horizon + 47}, 14, palette::grass);
    }
    PaintRoad(easel, palette::asphalt, palette::pavement);
    PaintCar(easel, {380, 42}, palette::accent);
    // A member of a local object is not moved by itself on return, so without std::move the whole
    // picture would be copied.
    return std::move(easel.picture);
}

// The x is that of the left leg. The arm reaches from 50 left of it to 210 right, and the load
// hangs centred on its cable at 160.
void PaintCrane(Easel& easel, float x, Color color) {
    for (const float leg : {x, x + 70}) {
        easel.Stroke({leg, horizon}, {leg, 300}, 10, color);
    }
    easel.Stroke({x, 200}, {x + 70, 290}, 6, color);
    easel.Stroke({x, 200}, {x + 70, 200}, 7, color);
    easel.Stroke({x - 50, 300}, {x + 210, 300}, 13, color);
    easel.Stroke({x + 70, 300}, {x + 50, 380}, 8, color);
    easel.Stroke({x + 50, 380}, {x + 190, 304}, 3, color);
    easel.Stroke({x + 50, 380}, {x - 44, 304}, 3, color);
    easel.Stroke({x + 160, 300}, {x + 160, 244}, 3, color);
    easel.Block({x + 128, 218}, {64, 26}, color);
}

Texture PaintHarbour() {
    Easel easel(Color::Hex(0x6C5CC9), Color::Hex(0xFFC37A));
    PaintSun(easel, {370, 190}, 62, Color::Hex(0xFFEDB8));
    // The water reaches up to 152 and the sun down to 128, so painting the water second makes the
    // sun sink into it.
    easel.Block({0, horizon}, {postcardSize.x, 56}, Color::Hex(0x4C86B8));
    PaintCrane(easel, 70, Color::Hex(0x453566));
    PaintCrane(easel, 500, Color::Hex(0x453566));
    RandomSource random(5);
    const Color paints[] = {palette::red, palette::teal, palette::yellow, palette::blue, palette::orange};
    // Two groups of three stacks leave the middle open for the sun and the car.
    for (const float x : {-30.0f, 66.0f, 162.0f, 472.0f, 568.0f, 664.0f}) {
        // Level 0 is included, so a draw of 0 still gives one container. Levels are 36 apart and
        // containers 34 high, which leaves a thin line between them.
        for (int level = random.Range(0, 3); level >= 0; --level) {
            const Vec2 corner{x, horizon + 36.0f * static_cast<float>(level)};
            easel.Block(corner, {92, 34}, random.Pick(paints));
            for (float rib = 8; rib < 88; rib += 12) {
                easel.Block(corner + Vec2{rib, 4}, {4, 26}, palette::ink.WithAlpha(0.18f));
            }
        }
    }
    PaintRoad(easel, Color::Hex(0x474359), palette::concrete);
    PaintCar(easel, {290, 42}, palette::white);
    return std::move(easel.picture);
}

Texture PaintCityNight() {
    Easel easel(Color::Hex(0x0B1033), Color::Hex(0x7A3F9E));
    RandomSource random(11);
    // The stars come before the moon and the buildings, which then cover those that lie behind
    // them.
    for (int star = 0; star < 70; ++star) {
        const Vec2 at{random.Range(0.0f, postcardSize.x), random.Range(240.0f, postcardSize.y)};
        easel.Disc(at, random.Range(0.8f, 2.0f), Color::white.WithAlpha(0.8f));
    }
    PaintSun(easel, {130, 360}, 30, Color::Hex(0xE8ECFF));
    PaintSkyline(easel, {{Color::Hex(0x35307A), Color::Hex(0x2D2A6B)}, 140, 270}, 21);
    PaintSkyline(easel, {{Color::Hex(0x1A1C45), Color::Hex(0x222556)}, 90, 220, palette::yellow, 0.45f}, 14);
    PaintRoad(easel, Color::Hex(0x1C1D33), Color::Hex(0x3C3D63));
    // A pink glow under the car, painted first so that the car covers its middle.
    easel.Stroke({250, 42}, {400, 42}, 26, palette::pink.WithAlpha(0.45f));
    PaintCar(easel, {245, 42}, palette::cyan);
    return std::move(easel.picture);
}

}  // namespace

TexturePtr PostcardOf(Postcard subject) {
    // Each subject needs a name of its own, because the shared texture is asked for by that name.
    // City is handled after the switch, so every path returns a picture.
    switch (subject) {
        case Postcard::Harbour: return Assets::Shared<Texture>("Harbour postcard", PaintHarbour);
        case Postcard::CityNight: return Assets::Shared<Texture>("Night postcard", PaintCityNight);
        case Postcard::City: break;
    }
    return Assets::Shared<Texture>("City postcard", PaintCity);
}

}  // namespace driftline
