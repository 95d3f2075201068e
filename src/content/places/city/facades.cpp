/*
 * Paints the walls of city buildings as repeating pictures and hands them out as shared materials.
 * PaintFacade walks a grid of cells, and PaintWindow or PaintShop draws into two pictures through
 * Cell: the look by day, and the light that becomes the emission at night. One random source,
 * seeded by the facade alone, runs through the whole grid, so the order of the draws decides the
 * picture. The painted signs and ShopColor read the same table, which keeps them in step.
 */
#include "content/places/city/facades.h"

#include "content/kit/palette.h"
#include "engine/core/random.h"
#include "engine/render/text_painting.h"
#include "engine/scene/assets.h"

namespace driftline {

namespace {

constexpr int windowPixels = 64;
constexpr int shopPixels = 256;
constexpr float litShare = 0.45f;
constexpr Color shade = Color::Hex(0x101828, 0.22f);
constexpr Color darkFrame = Color::Hex(0x2F3744);
constexpr Color lampColors[] = {Color::Hex(0xFFD98F), Color::Hex(0xFFC670), Color::Hex(0xFFEBC4),
                                Color::Hex(0xBFE2FF)};

/// Measures are shares of one bay and one floor.
struct WindowStyle {
    Rect opening;
    int panes = 1;
    Color frame;
    Color glassLow;
    Color glassHigh;
    bool hasSill = false;
};

/// By Facade.
constexpr WindowStyle windowStyles[] = {
    {{{0.25f, 0.22f}, {0.5f, 0.58f}}, 2, palette::white, Color::Hex(0x35506E), Color::Hex(0x7FB0D6), true},
    {{{0.14f, 0.2f}, {0.72f, 0.62f}}, 3, darkFrame, Color::Hex(0x456786), Color::Hex(0x9CC6E0), true},
    {{{0.0f, 0.3f}, {1.0f, 0.53f}}, 2, darkFrame, Color::Hex(0x2F5F85), Color::Hex(0x6FB2D9)},
    {{{0.0f, 0.0f}, {1.0f, 0.84f}}, 2, Color::Hex(0xBFD6E6), Color::Hex(0x3C86C0), Color::Hex(0x79C0EA)},
};

struct Shop {
    std::string_view name;
    Color color;
};

constexpr std::array<Shop, facadeCells> shops{{
    {"CAFÉ", palette::red},
    {"BOOKS", palette::blue},
    {"MARKET", palette::green},
    {"PIZZA", palette::orange},
    {"RECORDS", palette::purple},
    {"TYRES", darkFrame},
    {"FLOWERS", palette::pink},
    {"NOODLES", palette::teal},
}};

/// One cell of a facade, on its picture by day and on the picture of what glows at night.
struct Cell {
    Texture& day;
    Texture& glow;
    Rect pixels;

    Rect ToPixels(const Rect& part) const {
        return {pixels.corner + Scaled(part.corner, pixels.size), Scaled(part.size, pixels.size)};
    }

    // The part must lie within the picture, as nothing is clipped here. Both edges are rounded
    // alike, so parts that share an edge meet without a gap or an overlap: on floor 0 of a
    // 64-pixel facade, 0.22 to 0.8 fills rows 14 to 50.
    void Fill(Texture& picture, const Rect& part, Color bottom, Color top) const {
        const Rect box = ToPixels(part);
        for (int y = RoundToInt(box.corner.y); y < RoundToInt(box.FarCorner().y); ++y) {
            const Pixel pixel =
                Pixel::From(Lerp(bottom, top, (static_cast<float>(y) - box.corner.y) / box.size.y));
            const auto row = picture.pixels.begin() + static_cast<std::ptrdiff_t>(y) * picture.width;
            std::fill(row + RoundToInt(box.corner.x), row + RoundToInt(box.FarCorner().x), pixel);
        }
    }

    void Paint(const Rect& part, Color color) const { Fill(day, part, color, color); }

    // The bars are what the panes leave uncovered of a rectangle in the frame's colour. paneWidth
    // is the step from pane to pane, one bar included. With the first style at 64 pixels the
    // opening is 32 wide and a bar 2, so the step is (32 - 2) / 2 = 15 and a pane is 13: 2 + 13 +
    // 2 + 13 + 2 = 32.
    void Glaze(const WindowStyle& style, float frameWidth, float tone, Color lamp) const {
        Paint(style.opening, style.frame);
        const float paneWidth = (style.opening.size.x - frameWidth) / static_cast<float>(style.panes);
        for (int i = 0; i < style.panes; ++i) {
            const Rect pane{
                style.opening.corner + Vec2{frameWidth + paneWidth * static_cast<float>(i), frameWidth},
                {paneWidth - frameWidth, style.opening.size.y - 2.0f * frameWidth}};
            Fill(day, pane, style.glassLow * tone, style.glassHigh * tone);
            // For an unlit window the lamp is black, which keeps these pixels of the glow picture
            // dark.
            Fill(glow, pane, lamp * 0.72f, lamp);
        }
    }
};

void PaintWindow(const Cell& cell, const WindowStyle& style, RandomSource& chance) {
    // A lit window draws more numbers than a dark one, so changing litShare also reshuffles the
    // windows painted after it.
    const Color lamp =
        chance.Chance(litShare) ? chance.Pick(lampColors) * chance.Range(0.65f, 1.0f) : Color::black;
    cell.Glaze(style, 1.0f / 32.0f, chance.Range(0.88f, 1.1f), lamp);
    if (style.hasSill) {
        const Rect sill{style.opening.corner - Vec2{0.04f, 0.05f}, {style.opening.size.x + 0.08f, 0.05f}};
        cell.Paint(sill, palette::white);
        cell.Paint({sill.corner - Vec2{0.0f, 0.04f}, {sill.size.x, 0.04f}}, shade);
        cell.Paint({Vec2::zero, {1.0f, 0.03f}}, shade.WithAlpha(0.08f));
    }
}

void PaintShop(const Cell& cell, const Shop& shop, RandomSource& chance) {
    const Color low = Color::Hex(0x2B4258);
    const Color high = Color::Hex(0x7FAECB);
    const Color lamp = chance.Pick(lampColors) * 0.85f;
    cell.Paint({Vec2::zero, {1.0f, 0.1f}}, shade);
    cell.Glaze({{{0.07f, 0.12f}, {0.62f, 0.55f}}, 2, darkFrame, low, high}, 0.014f, 1.0f, lamp);
    cell.Glaze({{{0.73f, 0.01f}, {0.2f, 0.66f}}, 1, shop.color, low, high}, 0.025f, 1.0f, lamp * 0.8f);
    // The wares go on after the window, which would otherwise cover them. Seven fit: the last
    // starts at 0.578 and ends at 0.628, short of the frame at 0.676.
    for (float x = 0.11f; x < 0.62f; x += 0.078f) {
        const Rect ware{{x, 0.135f}, {0.05f, chance.Range(0.06f, 0.17f)}};
        const Color color = Lerp(chance.Pick(shops).color, palette::white, 0.35f);
        cell.Paint(ware, color * 0.8f);
        cell.Fill(cell.glow, ware, color * 0.5f, color * 0.5f);
    }
    const Rect sign{{0.07f, 0.74f}, {0.86f, 0.2f}};
    const TextStyle lettering{.size = 38.0f, .face = FontFace::Bold, .align = TextAlign::Center};
    for (Texture* picture : {&cell.day, &cell.glow}) {
        cell.Fill(*picture, sign, shop.color * 0.85f, shop.color);
        PaintText(*picture, shop.name, lettering, cell.ToPixels(sign));
    }
}

// No draw depends on `night`, so a facade keeps the same windows and wares by day and by night; by
// day the glow picture is dropped at the end. Windows make a picture of 512 by 512 pixels, shops
// one of 2048 by 256.
Material PaintFacade(Facade facade, bool night) {
    const int size = facade == Facade::Shops ? shopPixels : windowPixels;
    const int floors = facade == Facade::Shops ? 1 : facadeCells;
    Texture day = Texture::Filled(size * facadeCells, size * floors, Color::clear);
    Texture glow = Texture::Filled(day.width, day.height, Color::black);
    day.repeats = glow.repeats = true;
    RandomSource chance(static_cast<std::uint64_t>(facade) + 1);
    for (int floor = 0; floor < floors; ++floor) {
        for (int bay = 0; bay < facadeCells; ++bay) {
            const Vec2 cellSize = Vec2::one * static_cast<float>(size);
            const Cell cell{
                day,
                glow,
                {Scaled({static_cast<float>(bay), static_cast<float>(floor)}, cellSize), cellSize}};
            // windowStyles has no entry for Shops, so that facade must branch off before the table
            // is read.
            if (facade == Facade::Shops) {
                PaintShop(cell, shops[bay], chance);
            } else {
                PaintWindow(cell, windowStyles[static_cast<int>(facade)], chance);
            }
        }
    }
    return {
        .texture = std::make_shared<Texture>(std::move(day)),
        .textureCovers = true,
        .emissionEnabled = night,
        .emissionColor = Color::white,
        .emissionTexture = night ? std::make_shared<Texture>(std::move(glow)) : nullptr,
    };
}

}  // namespace

MaterialPtr FacadeMaterial(Facade facade, bool night) {
    // The material is shared by this name, so it has to tell apart both arguments: the shops at
    // night are NightFacade4.
    const std::string name = (night ? "NightFacade" : "Facade") + std::to_string(static_cast<int>(facade));
    return Assets::Shared<Material>(name, [=] { return PaintFacade(facade, night); });
}

Color ShopColor(int bay) {
    // The picture repeats after eight bays, so bay 9 has the sign of bay 1. The bay must not be
    // negative, or the remainder would be too.
    return shops[bay % facadeCells].color;
}

}  // namespace driftline
