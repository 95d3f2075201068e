/*
 * Turns terrain data into ground when the component is created: one picture blended from the layer
 * colours, and a grid of static mesh patches that share it. The uvs run from 0 to 1 over the whole
 * terrain, so the one material fits every patch. Data and colours must be set before creation,
 * since they are read only then.
 */
#include "engine/render/terrain_renderer.h"

#include "engine/render/mesh_renderer.h"

namespace driftline {

namespace {

// A full patch has 25 by 25 samples, because neighbours each keep their own copy of the shared
// border.
constexpr int cellsPerPatch = 24;

Texture PaintLayers(const TerrainData& data, const std::vector<Color>& colors) {
    // Without an alphamap this leaves one grey pixel, which is still a valid texture.
    Texture picture =
        Texture::Filled(std::max(data.alphamapWidth, 1), std::max(data.alphamapHeight, 1), Color::gray);
    picture.mipmaps = false;
    for (int row = 0; row < data.alphamapHeight; ++row) {
        for (int column = 0; column < data.alphamapWidth; ++column) {
            Color blend = Color::gray;
            float total = 0.0f;
            for (int layer = 0; layer < std::min(data.layerCount, Count(colors)); ++layer) {
                const float weight = data.LayerWeight(row, column, layer);
                total += weight;
                // A running weighted mean, which needs no second pass to normalise. Weights of 1
                // and 3 first take colour 0 whole, then move 0.75 of the way to colour 1. The grey
                // survives only where no layer has weight.
                blend = Lerp(blend, colors[layer], total > 0.0f ? weight / total : 0.0f);
            }
            picture.Set(column, row, blend);
        }
    }
    return picture;
}

// The slope is taken from the samples on either side, in the whole terrain rather than the patch,
// so both copies of a border sample get the same normal and no seam shows in the light. At the
// terrain's rim this asks HeightSample for rows and columns one step outside the grid.
void AddSample(Mesh& mesh, const TerrainData& data, int row, int column) {
    const auto cells = static_cast<float>(data.heightmapResolution - 1);
    const Vec2 uv{static_cast<float>(column) / cells, static_cast<float>(row) / cells};
    const Vec2 twoCells = data.size * (2.0f / cells);
    const float fallAlongX =
        (data.HeightSample(row, column - 1) - data.HeightSample(row, column + 1)) / twoCells.x;
    const float fallAlongZ =
        (data.HeightSample(row - 1, column) - data.HeightSample(row + 1, column)) / twoCells.y;
    mesh.vertices.push_back({uv.x * data.size.x, data.HeightSample(row, column), uv.y * data.size.y});
    // A surface y = h(x, z) has the normal (-dh/dx, 1, -dh/dz). Ground that drops 1 metre over 2
    // along x gives (0.5, 1, 0) before it is normalised.
    mesh.normals.push_back(Vec3{fallAlongX, 1.0f, fallAlongZ}.Normalized());
    mesh.uvs.push_back(uv);
}

MeshPtr BuildPatch(const TerrainData& data, int firstRow, int firstColumn) {
    // The last patch may be smaller: at a resolution of 33 the second one starts at 24 and has 9
    // samples, thus 8 cells.
    const int rows = std::min(cellsPerPatch + 1, data.heightmapResolution - firstRow);
    const int columns = std::min(cellsPerPatch + 1, data.heightmapResolution - firstColumn);
    auto mesh = std::make_shared<Mesh>();
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const auto here = static_cast<std::uint32_t>(mesh->vertices.size());
            const std::uint32_t ahead = here + columns;
            AddSample(*mesh, data, firstRow + row, firstColumn + column);
            // The last row and column only close the cells before them. The indices may name
            // vertices that later turns of the loop add.
            if (row + 1 < rows && column + 1 < columns) {
                mesh->indices.insert(mesh->indices.end(),
                                     {here, ahead, here + 1, here + 1, ahead, ahead + 1});
            }
        }
    }
    mesh->RecalculateBounds();
    return mesh;
}

}  // namespace

void TerrainRenderer::OnCreate() {
    if (!data) {
        return;
    }
    const auto paint = std::make_shared<Texture>(PaintLayers(*data, layerColors));
    const auto material = std::make_shared<Material>(Material{.texture = paint});
    // A start needs a sample beyond it to form a cell, so a resolution of 25 gives one patch and
    // not an empty second one at 24.
    for (int row = 0; row + 1 < data->heightmapResolution; row += cellsPerPatch) {
        for (int column = 0; column + 1 < data->heightmapResolution; column += cellsPerPatch) {
            Object().AddChild("TerrainPatch").Add<MeshRenderer>([&](MeshRenderer& patch) {
                patch.mesh = BuildPatch(*data, row, column);
                patch.material = material;
                patch.isStatic = true;
                patch.castsShadows = false;
            });
        }
    }
}

}  // namespace driftline
