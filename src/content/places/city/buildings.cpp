/*
 * Puts up shop houses, towers and small houses from stacked runs of floors. Each function
 * describes its Storeys from the ground up, one run starting at the Top of the run below, and lets
 * a Site turn them into meshes. Walls go to the scenery one by one with their facade texture,
 * while trim, roofs and awnings gather in two builders. Finish hands those over with one solid
 * box, so it must come last. Sizes and colours are drawn from the scenery's shared random source,
 * so the order of the draws decides the look.
 */
#include "content/places/city/buildings.h"

#include "content/kit/materials.h"
#include "content/kit/palette.h"
#include "content/places/city/facades.h"
#include "content/places/props.h"

namespace driftline {

namespace {

constexpr float shopHeight = 4.6f;
constexpr float shopWidth = 6.2f;
constexpr float floorHeight = 3.3f;
constexpr float bayWidth = 3.3f;

constexpr Color plasterColors[] = {
    Color::Hex(0xF4DDB5), Color::Hex(0xF2A98A), Color::Hex(0xF6CF6E), Color::Hex(0xA9D6C2),
    Color::Hex(0xA8C8EA), Color::Hex(0xF0EBE0), Color::Hex(0xE9B3BE), Color::Hex(0xC9BCE6),
};
constexpr Color brickColors[] = {palette::brick, Color::Hex(0xD58A62), Color::Hex(0xA85B4B),
                                 Color::Hex(0xD9B48A)};
constexpr Color towerColors[] = {Color::Hex(0xEFEDE6), Color::Hex(0xC3CEDB), Color::Hex(0xE6D5BC),
                                 Color::Hex(0x7C8DA6), Color::Hex(0xE39B78)};
constexpr Color tileColors[] = {Color::Hex(0xCB5F45), Color::Hex(0x56647C), Color::Hex(0xB4533F),
                                Color::Hex(0x4D8587)};
constexpr Color neonColors[] = {palette::cyan, palette::pink, palette::accent, palette::purple};

/// A run of floors with one facade.
struct Storeys {
    Rect footprint;
    float bottom = 0.0f;
    int floors = 1;
    Facade facade = Facade::Flats;
    Color wall;

    bool AreShops() const { return facade == Facade::Shops; }
    // A run of shops is one storey high whatever floors says. Three floors of flats above shops go
    // from 4.6 to 14.5.
    float Top() const {
        return bottom + (AreShops() ? shopHeight : floorHeight * static_cast<float>(floors));
    }
    // Rounds to whole bays, at least one, so windows stretch a little and are not cut at a corner.
    // A wall 14 long gets 4 bays of flats, each 3.5 wide, or 2 shops, each 7 wide.
    int BaysOn(const Side& side) const {
        return std::max(1, RoundToInt(side.length / (AreShops() ? shopWidth : bayWidth)));
    }
};

/// The meshes of one building as it goes up.
class Site {
public:
    explicit Site(Scenery& scenery) : scenery(scenery), chance(scenery.chance) {}

    /// Gives the texture's cell that the wall starts with.
    int AddWall(const Storeys& storeys, const Side& side);
    void AddWalls(const Storeys& storeys);
    void AddShopFront(const Storeys& storeys, const Side& side);
    void AddBalconies(const Storeys& storeys, const Side& side);
    void AddCornice(const Storeys& storeys, float overhang, float height, Color color);
    void AddRoofClutter(const Rect& roof, float height);
    void AddNeonCrown(const Storeys& storeys);
    void Finish(const Rect& footprint, float height);

    // Cornices, roofs and other large parts, added with the default sight; details get
    // sight::furniture.
    MeshBuilder shell;
    MeshBuilder details;

private:
    Scenery& scenery;
    RandomSource& chance;
};

int Site::AddWall(const Storeys& storeys, const Side& side) {
    const Vec3 left = side.At(0.0f);
    const Vec3 right = side.At(1.0f);
    const float top = storeys.Top();
    Mesh wall = MeshBuilder()
                    .Quad(left.WithY(storeys.bottom), left.WithY(top), right.WithY(top),
                          right.WithY(storeys.bottom), storeys.wall)
                    .Build();

    const int firstBay = chance.Range(0, facadeCells);
    // A random starting cell keeps equal walls from looking alike. For shops the vertical step is
    // a whole texture, so only the column matters there.
    const Vec2 first{static_cast<float>(firstBay), static_cast<float>(chance.Range(0, facadeCells))};
    const Vec2 cells{static_cast<float>(storeys.BaysOn(side)), static_cast<float>(storeys.floors)};
    const Vec2 cellSize{1.0f / facadeCells, storeys.AreShops() ? 1.0f : 1.0f / facadeCells};
    for (int i = 0; i < Count(wall.uvs); ++i) {
        // Less of the sky reaches the foot of a wall.
        wall.colors[i] = wall.colors[i] * Lerp(0.9f, 1.0f, wall.uvs[i].y);
        // Must follow the shading above, which needs y still running from 0 at the foot to 1 at
        // the top. Four bays from cell 2 then run from 2 / facadeCells to 6 / facadeCells; past 1
        // the texture has to repeat.
        wall.uvs[i] = Scaled(first + Scaled(wall.uvs[i], cells), cellSize);
    }
    scenery.Add(std::make_shared<Mesh>(std::move(wall)), FacadeMaterial(storeys.facade, scenery.IsNight()));
    return firstBay;
}

void Site::AddWalls(const Storeys& storeys) {
    for (const Side& side : SidesOf(storeys.footprint)) {
        AddWall(storeys, side);
    }
}

// Adds the wall of a shop storey, then a striped awning over about half of its bays. The awning
// heights are absolute, so the storey must start at the ground.
void Site::AddShopFront(const Storeys& storeys, const Side& side) {
    constexpr int stripes = 7;
    const int firstBay = AddWall(storeys, side);
    const int bays = storeys.BaysOn(side);
    for (int bay = 0; bay < bays; ++bay) {
        if (!chance.Chance(0.5f)) {
            continue;
        }
        const auto along = [&](int stripe) {
            // Stripe edges run from 0.06 to 0.94 of a bay, so awnings on neighbouring bays do not
            // touch.
            return (static_cast<float>(bay) + Lerp(0.06f, 0.94f, static_cast<float>(stripe) / stripes)) /
                   static_cast<float>(bays);
        };
        const auto eave = [&](int stripe) { return side.At(along(stripe), 1.3f).WithY(2.65f); };
        const auto hinge = [&](int stripe) { return side.At(along(stripe)).WithY(3.3f); };
        // The wall's first cell plus the bay gives the cell shown here, so the awning takes the
        // colour of the shop beneath it.
        const Color color = ShopColor(firstBay + bay);
        for (int i = 0; i < stripes; ++i) {
            // With seven stripes, the first and the last both get the shop's colour.
            details.Quad(eave(i), hinge(i), hinge(i + 1), eave(i + 1), i % 2 == 0 ? color : palette::white);
        }
        // The underside is one plain quad with its corners in the opposite order, so that it faces
        // down.
        details.Quad(eave(stripes), hinge(stripes), hinge(0), eave(0), color);
    }
}

void Site::AddBalconies(const Storeys& storeys, const Side& side) {
    const auto bays = static_cast<float>(storeys.BaysOn(side));
    const Mesh balcony = shapes::Box({2.6f, 0.95f, 0.9f});
    // The middle of the second bay from either end: with 5 bays, 1.5 and 3.5, or 0.3 and 0.7 of
    // the side.
    for (const float bay : {1.5f, bays - 1.5f}) {
        for (int floor = 1; floor < storeys.floors; ++floor) {
            // The lowest floor gets none. Over shops the first balcony is centred at 4.6 + 3.3 +
            // 0.5 = 8.4, and the 0.5 is about half its height, so its base is level with the
            // floor.
            const float height = storeys.bottom + floorHeight * static_cast<float>(floor) + 0.5f;
            details.Add(balcony, Lerp(storeys.wall, palette::white, 0.7f),
                        side.At(bay / bays, 0.45f).WithY(height), Quat::Yaw(side.yaw));
        }
    }
}

void Site::AddCornice(const Storeys& storeys, float overhang, float height, Color color) {
    // A negative inset makes the slab wider than the walls.
    AddSlab(shell, Inset(storeys.footprint, -overhang), storeys.Top(), height, color);
}

void Site::AddRoofClutter(const Rect& roof, float height) {
    const Vec2 size{chance.Range(3.0f, 5.0f), chance.Range(3.0f, 5.0f)};
    // Only the space left beside the box is shared out, which keeps it on the roof. For a box 4
    // wide on a roof 14 wide it starts between 1.5 and 8.5. The roof must be larger than the box,
    // which can be 5 wide.
    const Vec2 corner =
        roof.corner + Scaled(roof.size - size, {chance.Range(0.15f, 0.85f), chance.Range(0.15f, 0.85f)});
    AddSlab(shell, {corner, size}, height, chance.Range(2.2f, 3.4f), palette::concrete);
}

void Site::AddNeonCrown(const Storeys& storeys) {
    // Drawn by day too, so that the draws that follow stay the same at either time.
    const Color color = chance.Pick(neonColors);
    if (scenery.IsNight()) {
        MeshBuilder tube;
        AddSlab(tube, Inset(storeys.footprint, -0.5f), storeys.Top() - 0.5f, 0.5f, color);
        scenery.Add(tube.Share(), UnlitMaterial());
    }
}

void Site::Finish(const Rect& footprint, float height) {
    scenery.Add(shell.Share(), MatteMaterial());
    scenery.Add(details.Share(), MatteMaterial(), {}, sight::furniture);
    // The solid is one box from the ground up to the given height; what rises above that is only
    // seen.
    scenery.AddSolid(OnGround(footprint.Center()), OnGround(footprint.size, height)).SetName("Building");
}

bool FacesStreet(const Side& side, const Rect& block) {
    // Lots fill the block edge to edge, so a point 3 beyond an inner side still lies in the block,
    // and one beyond a street side does not.
    const Vec3 outside = side.At(0.5f, 3.0f);
    return !block.Contains({outside.x, outside.z});
}

}  // namespace

void AddShopHouse(Scenery& scenery, const Rect& footprint, const Rect& block) {
    RandomSource& chance = scenery.chance;
    const bool isBrick = chance.Chance(0.35f);
    const Color wall = isBrick ? chance.Pick(brickColors) : chance.Pick(plasterColors);
    const Storeys shops{footprint, 0.0f, 1, Facade::Shops, Lerp(wall, palette::white, 0.45f)};
    // Two to five floors, so the roof is between 11.2 and 21.1 high.
    const Storeys flats{footprint, shops.Top(), chance.Range(2, 6), isBrick ? Facade::Loft : Facade::Flats,
                        wall};
    const bool hasBalconies = !isBrick && chance.Chance(0.4f);

    Site site(scenery);
    site.AddWalls(flats);
    for (const Side& side : SidesOf(footprint)) {
        if (FacesStreet(side, block)) {
            site.AddShopFront(shops, side);
            if (hasBalconies) {
                site.AddBalconies(flats, side);
            }
        }
    }
    // Runs from 4.5 to 4.8 and so hides the seam between shops and flats at 4.6.
    AddSlab(site.details, Inset(footprint, -0.15f), shops.Top() - 0.1f, 0.3f, palette::white);
    site.AddCornice(flats, 0.4f, 0.7f, Lerp(wall, palette::white, 0.7f));
    site.AddRoofClutter(footprint, flats.Top());
    site.Finish(footprint, flats.Top());
}

void AddTower(Scenery& scenery, const Rect& footprint) {
    RandomSource& chance = scenery.chance;
    const Color wall = chance.Pick(towerColors);
    const Facade facade =
        chance.Pick(std::array{Facade::Glass, Facade::Glass, Facade::Offices, Facade::Offices, Facade::Loft});
    const Storeys shops{footprint, 0.0f, 1, Facade::Shops, palette::pavement};
    const Storeys shaft{Inset(footprint, 1.0f), shops.Top(), chance.Range(6, 17), facade, wall};
    // Both insets count from the footprint, so the crown stands 2.5 in from the shaft, not 3.5.
    const Storeys crown{Inset(footprint, 3.5f), shaft.Top(), chance.Range(2, 7), facade, wall};

    Site site(scenery);
    for (const Side& side : SidesOf(footprint)) {
        site.AddShopFront(shops, side);
    }
    // Also roofs the ledge, 1 wide, where the shaft stands back from the shops.
    site.AddCornice(shops, 0.3f, 0.5f, wall);
    for (const Storeys& storeys : {shaft, crown}) {
        site.AddWalls(storeys);
        site.AddCornice(storeys, 0.25f, 0.9f, wall);
    }
    site.AddNeonCrown(shaft);
    site.AddRoofClutter(crown.footprint, crown.Top());
    if (chance.Chance(0.4f)) {
        const Vec3 foot = OnGround(footprint.Center(), crown.Top());
        site.shell.Add(props::Post(foot, foot + Vec3::up * 14.0f, 0.45f), palette::chrome);
    }
    // The solid stops at the top of the shaft; crown and mast are outside it.
    site.Finish(footprint, shaft.Top());
}

void AddHouse(Scenery& scenery, const Rect& footprint) {
    RandomSource& chance = scenery.chance;
    const Storeys rooms{footprint, 0.3f, 2, Facade::Flats, chance.Pick(plasterColors)};
    const float yaw = chance.Chance(0.5f) ? 0.0f : 90.0f;
    // Measured in the roof's own frame: x across the ridge, y along it. A turn of 90 degrees swaps
    // the footprint's sides.
    const Vec2 half = (yaw == 0.0f ? footprint.size : Vec2{footprint.size.y, footprint.size.x}) * 0.5f;
    const float rise = half.x * 0.65f;
    const float eave = half.x + 0.6f;
    const Vec3 roofBase = OnGround(footprint.Center(), rooms.Top());

    Site site(scenery);
    site.AddWalls(rooms);
    // The walls start at 0.3, and this plinth, from 0 to 0.6, closes the gap below them.
    AddSlab(site.details, Inset(footprint, -0.1f), 0.0f, 0.6f, palette::concrete);
    site.shell.Add(shapes::Extrude({{-half.x, 0}, {0, rise}, {half.x, 0}}, half.y * 2.0f), rooms.wall,
                   roofBase, Quat::Yaw(yaw));
    // The eaves reach 0.6 past the walls. At a slope of 0.65 that is a drop of 0.39, hence the
    // -0.4: the underside then passes through the top of the walls. The extra 1.0 of length gives
    // 0.5 of overhang at each gable.
    const Mesh roof = shapes::Extrude(
        {{-eave, -0.4f}, {0, rise}, {eave, -0.4f}, {eave, -0.1f}, {0, rise + 0.35f}, {-eave, -0.1f}},
        half.y * 2.0f + 1.0f);
    site.shell.Add(roof, chance.Pick(tileColors), roofBase, Quat::Yaw(yaw));
    // The chimney's top is at rise + 1.0, which is 0.65 above the ridge.
    site.details.Add(shapes::Box({0.9f, 2.6f, 0.9f}), palette::brick,
                     roofBase + Vec3{1.8f, rise - 0.3f, 1.8f});
    site.Finish(footprint, rooms.Top());
}

}  // namespace driftline
