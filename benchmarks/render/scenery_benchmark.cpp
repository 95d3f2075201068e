#include <benchmark/benchmark.h>

#include "engine/core/random.h"
#include "engine/platform/quality.h"
#include "engine/render/offscreen_context.h"
#include "engine/render/renderer.h"
#include "engine/render/stage.h"
#include "engine/scene/world.h"

namespace driftline {
namespace {

void ScatterProps(int propCount, int materialCount) {
    RandomSource chance(1);
    std::vector<MaterialPtr> materials(materialCount);
    for (MaterialPtr& material : materials) {
        material = Share({.color = {chance.Value(), chance.Value(), chance.Value()}});
    }
    const MeshPtr cube = CubeMesh();
    for (int i = 0; i < propCount; ++i) {
        SceneObject& prop = ObjectAt({chance.Range(-150.0f, 150.0f), 1.5f, chance.Range(0.0f, 300.0f)});
        prop.SetLocalScale(Vec3::one * 3.0f);
        AddStaticMesh(prop, cube, materials[i % materialCount]);
    }
}

/// The argument is the quality level. The draw calls count the shadows' too.
void TwoThousandPropsInTenMaterials(benchmark::State& state) {
    const World world;
    const OffscreenContext context;
    Renderer renderer;
    Quality().SetLevel(static_cast<int>(state.range(0)));
    ScatterProps(2000, 10);
    AddSun(Quat::Euler(50, 55, 0));
    ObjectAt({0, 20, -40}, Quat::Euler(15, 0, 0)).Add<Camera>();
    renderer.DrawOffscreen();
    for ([[maybe_unused]] auto frame : state) {
        renderer.DrawOffscreen();
    }
    state.counters["drawCalls"] = renderer.LastFrame().drawCalls;
    state.counters["triangles"] = renderer.LastFrame().triangles;
}

BENCHMARK(TwoThousandPropsInTenMaterials)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace driftline
