/*
 * Gathers shapes and flat faces into one growing mesh, and reworks finished ones. What is added
 * goes to parallel lists of vertices, normals, uvs and colours and to triples of indices; Build
 * copies them and works out the bounds. Smoothed takes a mesh apart into corners grouped by place,
 * averages the normals of agreeing faces, and joins the corners that match. Clockwise is the front
 * throughout, so mirroring has to reverse the winding.
 */
#include "content/kit/mesh_builder.h"

#include <array>
#include <map>

namespace driftline {
namespace {

// Compared with the length of a cross product, which is twice a triangle's area.
constexpr float smallestArea = 1e-9f;

/// Vertices within a tenth of a millimetre count as one place.
using PlaceKey = std::array<long, 3>;

PlaceKey KeyOf(Vec3 position) {
    constexpr float cellsPerMetre = 1e4f;
    const Vec3 cell = position * cellsPerMetre;
    // Rounding to whole cells lets corners meet that a rotation left slightly apart: x = 1.00003
    // gives 10000.3 and so cell 10000, the same as x = 1.
    return {std::lround(cell.x), std::lround(cell.y), std::lround(cell.z)};
}

Vec3 UnitOrZero(Vec3 areaNormal) {
    const float length = areaNormal.Length();
    return length > smallestArea ? areaNormal / length : Vec3::zero;
}

void ReverseWinding(std::span<std::uint32_t> indices) {
    for (std::size_t first = 0; first + 2 < indices.size(); first += 3) {
        std::swap(indices[first + 1], indices[first + 2]);
    }
}

template <class T>
T ItemOr(const std::vector<T>& items, std::size_t index, T fallback) {
    return index < items.size() ? items[index] : fallback;
}

/// One corner of one triangle.
struct Corner {
    std::size_t position = 0;  ///< In the list of indices.
    Vec3 faceNormal;
    float angle = 0.0f;
};

std::map<PlaceKey, std::vector<Corner>> CornersByPlace(const Mesh& mesh) {
    std::map<PlaceKey, std::vector<Corner>> corners;
    for (std::size_t i = 0; i < mesh.indices.size(); ++i) {
        // The triangle's first index; its corners wrap round from there. For i = 7 it is 6, the
        // next corner is 6 + 8 % 3 = 8 and the previous one 6 + 9 % 3 = 6.
        const std::size_t first = i - i % 3;
        const Vec3 here = mesh.vertices[mesh.indices[i]];
        const Vec3 toNext = mesh.vertices[mesh.indices[first + (i + 1) % 3]] - here;
        const Vec3 toPrevious = mesh.vertices[mesh.indices[first + (i + 2) % 3]] - here;
        corners[KeyOf(here)].push_back({i, UnitOrZero(Cross(toNext, toPrevious)), Angle(toNext, toPrevious)});
    }
    return corners;
}

Vec3 RoundedNormal(const Corner& corner, std::span<const Corner> neighbours, float leastAgreement) {
    Vec3 sum;
    for (const Corner& neighbour : neighbours) {
        if (Dot(neighbour.faceNormal, corner.faceNormal) >= leastAgreement) {
            // Weighted by angle, so that the way a flat face is cut does not matter: a square's
            // corner counts 90 degrees whether one triangle fills it or two of 45 do.
            sum += neighbour.faceNormal * neighbour.angle;
        }
    }
    // The sum is zero when no face agreed or the normals cancelled, as can happen at a triangle
    // without area.
    return sum.Normalized() == Vec3::zero ? Vec3::up : sum.Normalized();
}

/// Looks for an equal vertex from `firstCandidate` on, and adds one when there is none.
std::uint32_t SharedVertex(Mesh& mesh, std::size_t firstCandidate, Vec3 position, Vec3 normal, Vec2 uv,
                           Color color) {
    // Positions are not compared: `firstCandidate` must be the first vertex added for the current
    // place, so that those after it share that place. Normals up to about 0.8 degrees apart count
    // as equal.
    for (std::size_t i = firstCandidate; i < mesh.vertices.size(); ++i) {
        if (Dot(mesh.normals[i], normal) > 0.9999f && mesh.uvs[i] == uv && mesh.colors[i] == color) {
            return static_cast<std::uint32_t>(i);
        }
    }
    mesh.vertices.push_back(position);
    mesh.normals.push_back(normal);
    mesh.uvs.push_back(uv);
    mesh.colors.push_back(color);
    return static_cast<std::uint32_t>(mesh.vertices.size() - 1);
}

}  // namespace

MeshBuilder& MeshBuilder::Add(const Mesh& shape, Color color, Vec3 position, Quat rotation, Vec3 scale) {
    const auto firstVertex = static_cast<std::uint32_t>(mesh.vertices.size());
    for (std::size_t i = 0; i < shape.vertices.size(); ++i) {
        // Normals need the inverse of the scale: a slope stretched along x turns its normal away
        // from x.
        const Vec3 normal = Unscaled(ItemOr(shape.normals, i, Vec3::up), scale).Normalized();
        AddVertex(position + rotation * Scaled(shape.vertices[i], scale), rotation * normal,
                  ItemOr(shape.uvs, i, Vec2::zero), ItemOr(shape.colors, i, Color::white) * color);
    }
    for (const std::uint32_t index : shape.indices) {
        mesh.indices.push_back(firstVertex + index);
    }
    // One or three negative axes mirror the shape and flip its winding, while two only turn it by
    // half. Just the indices added by this call are reversed; earlier shapes keep theirs.
    if (scale.x * scale.y * scale.z < 0.0f) {
        ReverseWinding(std::span(mesh.indices).last(shape.indices.size()));
    }
    return *this;
}

MeshBuilder& MeshBuilder::AddPair(const Mesh& shape, Color color, Vec3 position, Quat rotation) {
    // Placed first, so that the mirror plane is the builder's x = 0 and not the shape's own. The
    // colour waits for Add, or it would be multiplied in twice.
    const Mesh placed = Transformed(shape, position, rotation);
    return Add(placed, color).Add(placed, color, {}, {}, {-1, 1, 1});
}

MeshBuilder& MeshBuilder::Triangle(Vec3 a, Vec3 b, Vec3 c, Color color) {
    return ConvexPolygon(std::array{a, b, c}, color);
}

MeshBuilder& MeshBuilder::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color) {
    const std::size_t first = mesh.vertices.size();
    ConvexPolygon(std::array{a, b, c, d}, color);
    // A quad without area added no vertices, so there are no uvs to overwrite.
    if (mesh.vertices.size() > first) {
        std::ranges::copy(std::array<Vec2, 4>{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}}, &mesh.uvs[first]);
    }
    return *this;
}

MeshBuilder& MeshBuilder::ConvexPolygon(std::span<const Vec3> corners, Color color) {
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    Vec3 areaNormal;
    for (std::uint32_t i = 1; i + 1 < corners.size(); ++i) {
        const Vec3 fan = Cross(corners[i] - corners[0], corners[i + 1] - corners[0]);
        if (fan.Length() > smallestArea) {
            mesh.indices.insert(mesh.indices.end(), {first, first + i, first + i + 1});
            areaNormal += fan;
        }
    }
    // A new triangle ends in first + 2 or more, while older indices are all below first, so this
    // tells whether the loop added one. If not, the corners are left out too.
    if (!mesh.indices.empty() && mesh.indices.back() > first) {
        for (const Vec3 corner : corners) {
            AddVertex(corner, UnitOrZero(areaNormal), Vec2::zero, color);
        }
    }
    return *this;
}

Mesh MeshBuilder::Build() const {
    Mesh built = mesh;
    built.RecalculateBounds();
    return built;
}

void MeshBuilder::AddVertex(Vec3 position, Vec3 normal, Vec2 uv, Color color) {
    mesh.vertices.push_back(position);
    mesh.normals.push_back(normal);
    mesh.uvs.push_back(uv);
    mesh.colors.push_back(color);
}

Mesh Smoothed(const Mesh& mesh, float creaseDegrees) {
    const float leastAgreement = std::cos(creaseDegrees * degreesToRadians);
    Mesh smooth;
    smooth.indices.resize(mesh.indices.size());
    for (const auto& [place, corners] : CornersByPlace(mesh)) {
        const std::size_t firstHere = smooth.vertices.size();
        for (const Corner& corner : corners) {
            const std::uint32_t source = mesh.indices[corner.position];
            smooth.indices[corner.position] = SharedVertex(
                smooth, firstHere, mesh.vertices[source], RoundedNormal(corner, corners, leastAgreement),
                ItemOr(mesh.uvs, source, Vec2::zero), ItemOr(mesh.colors, source, Color::white));
        }
    }
    smooth.RecalculateBounds();
    return smooth;
}

Mesh InsideOut(Mesh mesh) {
    // Winding decides which side is the front and normals how it is lit, so both turn together.
    ReverseWinding(mesh.indices);
    for (Vec3& normal : mesh.normals) {
        normal = -normal;
    }
    return mesh;
}

Mesh Transformed(const Mesh& mesh, Vec3 position, Quat rotation, Vec3 scale) {
    return MeshBuilder().Add(mesh, Color::white, position, rotation, scale).Build();
}

}  // namespace driftline
