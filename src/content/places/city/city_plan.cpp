/*
 * Reads the city's layout from its data file and works out the junctions, the blocks and the links
 * between them. The road positions and both maps are checked first, because the grid loop then
 * indexes them without further tests. Junctions and blocks are stored west to east in rows from
 * the south, the same order as the maps are read in, and that order alone matches a letter to its
 * place.
 */
#include "content/places/city/city_plan.h"

#include <fmt/core.h>

namespace driftline {

namespace {

constexpr float smallestBlock = 45.0f;

std::vector<float> ReadRoads(const DataNode& list, float roadWidth) {
    auto positions = list.As<std::vector<float>>();
    // A falling pair gives a negative gap, so this one test covers order and spacing. Positions
    // are road centres: with roads 15 wide they must be 60 apart to leave 45 between kerbs.
    const auto tooNear = [roadWidth](float a, float b) { return b - a < roadWidth + smallestBlock; };
    if (positions.size() < 2 || std::ranges::adjacent_find(positions, tooNear) != positions.end()) {
        list.Fail(fmt::format("two or more rising positions, at least {} apart", roadWidth + smallestBlock));
    }
    return positions;
}

/// Row after row from the south; each letter becomes the enumerator at its place in `letters`.
template <class Enum>
std::vector<Enum> ReadMap(const DataNode& map, int columns, int rows, std::string_view letters) {
    const std::vector<DataNode> lines = map.Items();
    if (Count(lines) != rows) {
        map.Fail(fmt::format("{} rows", rows));
    }
    std::vector<Enum> cells;
    // The file has north at the top, so reading from the last line up gives rows in rising z.
    for (int row = rows - 1; row >= 0; --row) {
        const auto line = lines[row].As<std::string>();
        if (Count(line) != columns || line.find_first_not_of(letters) != std::string::npos) {
            lines[row].Fail(fmt::format("{} letters out of \"{}\"", columns, letters));
        }
        for (const char letter : line) {
            // The check above means a letter is always found. In "TMHPL" an H is at place 2,
            // BlockKind::Houses, so the letters must keep the order of the enum.
            cells.push_back(static_cast<Enum>(letters.find(letter)));
        }
    }
    return cells;
}

void Connect(std::vector<Junction>& junctions, int a, int b) {
    junctions[a].neighbours.push_back(b);
    junctions[b].neighbours.push_back(a);
}

}  // namespace

CityPlan CityPlan::Load() {
    return Read(DataNode::LoadAsset("places/city.json"));
}

CityPlan CityPlan::Read(const DataNode& file) {
    CityPlan plan{.roadWidth = file["roadWidth"].As<float>(), .laneOffset = file["laneOffset"].As<float>()};
    const std::vector<float> xs = ReadRoads(file["avenues"], plan.roadWidth);
    const std::vector<float> zs = ReadRoads(file["streets"], plan.roadWidth);
    const auto kinds = ReadMap<BlockKind>(file["blocks"], Count(xs) - 1, Count(zs) - 1, "TMHPL");
    const auto controls = ReadMap<JunctionControl>(file["junctions"], Count(xs), Count(zs), ".SL");
    // Must come after the last field is read, or that field would be rejected as well.
    file.RejectUnreadFields();

    const Vec2 half = Vec2::one * plan.HalfWidth();
    const auto between = [](Vec2 low, Vec2 high) { return Rect{low, high - low}; };
    plan.roads = between(Vec2{xs.front(), zs.front()} - half, Vec2{xs.back(), zs.back()} + half);
    for (int row = 0; row < Count(zs); ++row) {
        for (int column = 0; column < Count(xs); ++column) {
            const int here = Count(plan.junctions);
            plan.junctions.push_back({{xs[column], 0.0f, zs[row]}, controls[here]});
            // Links go only west and south, to junctions that already exist; Connect enters both
            // directions, so each road is linked once.
            if (column > 0) {
                Connect(plan.junctions, here, here - 1);
            }
            if (row > 0) {
                Connect(plan.junctions, here, here - Count(xs));
            }
            if (column > 0 && row > 0) {
                const Rect area =
                    between(Vec2{xs[column - 1], zs[row - 1]} + half, Vec2{xs[column], zs[row]} - half);
                // The block south-west of this junction. With avenues at 0 and 60 and roads 14
                // wide, it spans 7 to 53 in x.
                plan.blocks.push_back({kinds[plan.blocks.size()], area});
            }
        }
    }
    return plan;
}

// The neighbour is an index into the plan's junctions, as stored in Junction::neighbours, not a
// place within that list.
Pose CityPlan::Leaving(const Junction& junction, int neighbour) const {
    return {junction.center, Quat::Look(junctions[neighbour].center - junction.center)};
}

}  // namespace driftline
