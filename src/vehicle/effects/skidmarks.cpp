/*
 * Keeps skid marks as sections in a ring and draws them as quads in one mesh. AddSkidMark links a
 * new section to the one whose index the caller hands back, SetEdges works out its two sides, and
 * AfterFrame rebuilds the mesh at most once a frame, however many marks came in. Indexes keep
 * growing while slots are reused, so Section takes the remainder: with 1024 slots, index 1030
 * lives in slot 6. OnCreate must come first, as it makes both ring and mesh.
 */
#include "vehicle/effects/skidmarks.h"

#include "engine/render/mesh_renderer.h"

namespace driftline {
namespace {

using MarkSection = VKTA_Skidmarks::MarkSection;

// Sections this far apart or further are not joined, which leaves a gap in the strip.
constexpr float longestQuad = 1.0f;

bool IsZero(Vec3 v) {
    return v.LengthSquared() < Square(shortestDirection);
}

void AddEdge(Mesh& mesh, const MarkSection& section, float along) {
    const Color shade = Color::black.WithAlpha(section.intensity);
    mesh.vertices.insert(mesh.vertices.end(), {section.posl, section.posr});
    mesh.normals.insert(mesh.normals.end(), 2, section.normal);
    mesh.colors.insert(mesh.colors.end(), 2, shade);
    mesh.uvs.insert(mesh.uvs.end(), {{0.0f, along}, {1.0f, along}});
}

void AddQuad(Mesh& mesh, const MarkSection& from, const MarkSection& to) {
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    AddEdge(mesh, from, 0.0f);
    AddEdge(mesh, to, 1.0f);
    mesh.indices.insert(mesh.indices.end(), {first, first + 2, first + 1, first + 2, first + 3, first + 1});
}

/// Leaves room for that many quads, so that laying marks never allocates.
void Empty(Mesh& mesh, std::size_t quads) {
    const auto empty = [](auto& list, std::size_t room) {
        list.clear();
        list.reserve(room);
    };
    empty(mesh.vertices, 4 * quads);
    empty(mesh.normals, 4 * quads);
    empty(mesh.colors, 4 * quads);
    empty(mesh.uvs, 4 * quads);
    empty(mesh.indices, 6 * quads);
}

}  // namespace

int VKTA_Skidmarks::AddSkidMark(Vec3 pos, Vec3 normal, float intensity, float width, int lastIndex) {
    // An empty ring has to be turned away here, because Section would take a remainder by zero.
    if (intensity < 0.0f || IsZero(pos) || IsZero(normal) || skidmarks.empty()) {
        return noMark;
    }
    if (lastIndex > 0 && (pos - Section(lastIndex).pos).LengthSquared() < minDistance) {
        // The step is too short for a new section; handing back the old index lets the strip carry
        // on from there.
        return lastIndex;
    }
    MarkSection& section = Section(numMarks);
    section.pos = pos + normal * groundOffset;
    section.normal = normal;
    section.intensity = std::min(intensity, 1.0f);
    section.lastIndex = std::max(lastIndex, noMark);
    if (section.lastIndex != noMark) {
        SetEdges(section, width);
    }
    updated = true;
    return numMarks++;
}

// The sections stay in the ring, but RebuildMesh reads only slots below numMarks and so draws none
// of them.
void VKTA_Skidmarks::Clean() {
    numMarks = 0;
    updated = true;
}

void VKTA_Skidmarks::OnCreate() {
    Object().SetPosition(Vec3::zero);
    skidmarks.assign(std::max(maxMarks, 0), {});
    mesh = std::make_shared<Mesh>();
    Empty(*mesh, skidmarks.size());
    meshFilter = Object().GetOrAdd<MeshRenderer>();
    meshFilter->mesh = mesh;
}

void VKTA_Skidmarks::AfterFrame() {
    if (std::exchange(updated, false)) {
        RebuildMesh();
    }
}

void VKTA_Skidmarks::SetEdges(MarkSection& section, float width) {
    MarkSection& previous = Section(section.lastIndex);
    section.tangent = Cross(section.pos - previous.pos, section.normal).Normalized();
    section.posl = section.pos + section.tangent * width / 2.0f;
    section.posr = section.pos - section.tangent * width / 2.0f;
    // The first section of a strip had no direction when it was laid, so it takes its tangent and
    // edges from the second.
    if (previous.lastIndex == noMark) {
        previous.tangent = section.tangent;
        previous.posl = section.posl;
        previous.posr = section.posr;
    }
}

void VKTA_Skidmarks::RebuildMesh() {
    const int ringSize = Count(skidmarks);
    Empty(*mesh, ringSize);
    for (int slot = 0; slot < std::min(numMarks, ringSize); ++slot) {
        const MarkSection& section = skidmarks[slot];
        // A predecessor whose slot has been reused, or is next to be, would join unrelated marks.
        // With 1024 slots and numMarks at 1030, predecessors up to 6 are dropped: 0 to 5 are
        // overwritten, and mark 1030 will take slot 6.
        if (section.lastIndex == noMark || section.lastIndex <= numMarks - ringSize) {
            continue;
        }
        const MarkSection& previous = Section(section.lastIndex);
        if (!IsZero(previous.normal) && Distance(previous.pos, section.pos) < longestQuad) {
            AddQuad(*mesh, previous, section);
        }
    }
    mesh->RecalculateBounds();
    mesh->MarkChanged();
}

}  // namespace driftline
