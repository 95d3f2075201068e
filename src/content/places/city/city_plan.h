#pragma once

#include "engine/core/bounds.h"
#include "engine/core/data_node.h"

namespace driftline {

enum class BlockKind { Towers, Shops, Houses, Park, CarPark };
enum class JunctionControl { None, StopSigns, Lights };

struct CityBlock {
    BlockKind kind = BlockKind::Park;
    Rect area;  ///< From kerb to kerb, in x and z.
};

struct Junction {
    Vec3 center;
    JunctionControl control = JunctionControl::None;
    std::vector<int> neighbours;  ///< The junctions that a road leads to.
};

/// The layout from which both the streets and the traffic's road graph are made. The file gives the x of
/// each avenue and the z of each street, and two maps with north at the top: of the blocks (Towers, Mixed
/// shops and flats, Houses, Park, parking Lot) and of the junctions (Lights, Stop signs, or a dot).
struct CityPlan {
    float roadWidth = 0.0f;
    float laneOffset = 0.0f;  ///< From the middle of a road to the middle of its driving lanes.
    Rect roads;               ///< To the outer kerb of the ring road.
    std::vector<CityBlock> blocks;
    std::vector<Junction> junctions;

    static CityPlan Load();
    static CityPlan Read(const DataNode& file);

    float HalfWidth() const { return roadWidth * 0.5f; }
    /// These count from the middle of a junction.
    float CrossingStart() const { return HalfWidth() + 1.2f; }
    float CrossingEnd() const { return CrossingStart() + 3.2f; }
    float StopLine() const { return CrossingEnd() + 1.0f; }

    /// The frame of someone in the middle of a junction who faces along the road to a neighbour.
    Pose Leaving(const Junction& junction, int neighbour) const;
};

}  // namespace driftline
