#pragma once

#include <array>
#include <vector>

#include "engine/core/vector.h"

namespace driftline::BrixUrbanAssets {

/// A chain of cubic Bézier segments: an anchor at every third point, and two controls between each two
/// anchors.
class Path {
public:
    Path(Vec3 start, Vec3 end);

    int NumPoints() const { return Count(points); }
    int NumSegments() const { return NumPoints() / 3; }
    int LoopIndex(int i) const { return (i % NumPoints() + NumPoints()) % NumPoints(); }
    Vec3 GetPoint(int i, Vec3 offset = {}) const { return points.at(i) + offset; }
    std::array<Vec3, 4> GetPointsInSegment(int i, Vec3 offset = {}) const;

    bool IsClosed() const { return isClosed; }
    void SetClosed(bool closed);
    bool AutoSetControlPoints() const { return autoSetControlPoints; }
    /// Automatic controls are derived from the anchors, and cannot be moved.
    void SetAutoSetControlPoints(bool automatic);

    void AddSegment(Vec3 anchorPos);
    void SplitSegment(Vec3 anchorPos, int segmentIndex);
    /// An open path keeps one segment at least, and a closed one two.
    void DeleteSegment(int anchorIndex);
    /// An anchor takes its controls along; a control swings the opposite one round to stay in line.
    void MovePoint(int i, Vec3 pos);

private:
    static bool IsAnchor(int i) { return i % 3 == 0; }

    /// The point at an index that may wrap, or null beyond the ends of an open path.
    Vec3* PointAt(int i);
    void DeriveControlsIfAutomatic();
    void DeriveControlsOf(int anchorIndex);

    std::vector<Vec3> points;
    bool isClosed = false;
    bool autoSetControlPoints = false;
};

}  // namespace driftline::BrixUrbanAssets
