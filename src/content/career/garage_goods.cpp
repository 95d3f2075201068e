/*
 * Keeps the paint and neon tables and looks up what goods cost in one shared price tree, loaded
 * from JSON. RegisterGoods asks for the price of each article in the lists and then rejects the
 * fields that nobody read, so the goods and the price list are held to each other at startup.
 * PriceOf does the lookup for these checks, for the wheel list and for outside callers.
 */
#include "content/career/garage_goods.h"

#include "career/career_assets.h"
#include "career/upgrades/paint_manager.h"
#include "content/cars/wheel_sets.h"
#include "content/kit/palette.h"
#include "engine/core/data_node.h"

namespace driftline::garage {
namespace {

// Silver is the look that PaintFor turns back into plain white: white * shade * (1 / shade).
constexpr Tint paints[] = {
    {"Silver", Color::white* ZK_VehicleUpgrade_Paint::shade},
    {"Orange", palette::accent},
    {"Red", palette::red},
    {"Yellow", palette::yellow},
    {"Green", palette::green},
    {"Blue", palette::blue},
    {"Purple", palette::purple},
    {"Pink", palette::pink},
    {"Teal", palette::teal},
    {"Lime", Color::Hex(0xB4E33D)},
    {"White", palette::white},
    {"Black", palette::rubber},
};

constexpr Tint neons[] = {
    {"Red", Color::Hex(0xFF2038)},    {"Green", Color::Hex(0x20FF60)},  {"Blue", Color::Hex(0x2080FF)},
    {"Yellow", Color::Hex(0xFFF020)}, {"Orange", Color::Hex(0xFF8010)}, {"White", Color::Hex(0xEAF4FF)},
};

const DataNode& PriceList() {
    return *Assets::Shared<DataNode>("Garage prices",
                                     [] { return DataNode::LoadAsset("career/garage.json"); });
}

template <class Goods>
void CheckPrices(std::string_view kind, const Goods& goods) {
    for (const auto& article : goods) {
        PriceOf(kind, article.name);
    }
}

ZK_SelectableWheels WheelsForSale() {
    ZK_SelectableWheels list;
    for (const WheelSet& set : wheelSets) {
        list.wheels.push_back({WheelTemplate(set), PriceOf("wheels", set.name)});
    }
    return list;
}

}  // namespace

std::span<const Tint> Paints() {
    return paints;
}

std::span<const Tint> Neons() {
    return neons;
}

// With a shade of 0.5, a look of 0.4 needs a paint of 0.8. A channel brighter than the shade comes
// out above 1, and nothing here clamps it.
Color PaintFor(Color look) {
    return look * (1.0f / ZK_VehicleUpgrade_Paint::shade);
}

TexturePtr PictureOf(const Decal& decal) {
    return Assets::Shared<Texture>("Decal " + std::string(decal.name), decal.draw);
}

int PriceOf(std::string_view kind, std::string_view name) {
    const DataNode entry = PriceList()[kind][name];
    const int price = entry.As<int>();
    // Zero passes, so an article may be free.
    if (price < 0) {
        entry.Fail("a price of 0 or more");
    }
    return price;
}

void RegisterGoods() {
    for (const std::string_view upgrade : {"Engine", "Handling", "Brakes"}) {
        PriceOf("upgrades", upgrade);
    }
    CheckPrices("paints", Paints());
    CheckPrices("wheels", wheelSets);
    CheckPrices("spoilers", Spoilers());
    CheckPrices("neon", Neons());
    CheckPrices("sirens", Sirens());
    CheckPrices("decals", Decals());
    // This has to follow the lookups above, because a price counts as read once PriceOf has asked
    // for it.
    PriceList().RejectUnreadFields();
    Assets::Register<ZK_SelectableWheels>(ZK_SelectableWheels::assetName, WheelsForSale);
}

}  // namespace driftline::garage
