#pragma once

#include "engine/core/mesh.h"
#include "engine/scene/component.h"

namespace driftline {

class MeshRenderer;

/// The marks on one kind of ground: a ring of sections, shared by all wheels and drawn as one mesh.
class VKTA_Skidmarks : public Component {
public:
    static constexpr int noMark = -1;

    struct MarkSection {
        Vec3 pos{};
        Vec3 normal{};
        Vec3 tangent{};  ///< Across the mark, to its left.
        Vec3 posl{};
        Vec3 posr{};
        float intensity = 0.0f;
        int lastIndex = 0;  ///< The section before it in its strip, or noMark.
    };

    Ref<MeshRenderer> meshFilter;
    MeshPtr mesh;
    int maxMarks = 1024;
    float groundOffset = 0.02f;
    float minDistance = 0.1f;  ///< The least squared distance between sections.
    int numMarks = 0;          ///< Every section since the last clean, the overwritten ones included.
    std::vector<MarkSection> skidmarks;
    bool updated = false;

    /// Gives the index to pass as `lastIndex` next time; noMark starts a new strip.
    int AddSkidMark(Vec3 pos, Vec3 normal, float intensity, float width, int lastIndex);
    void Clean();

private:
    void OnCreate() override;
    void AfterFrame() override;

    MarkSection& Section(int index) { return skidmarks[index % Count(skidmarks)]; }
    void SetEdges(MarkSection& section, float width);
    void RebuildMesh();
};

}  // namespace driftline
