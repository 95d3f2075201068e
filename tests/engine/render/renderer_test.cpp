/*
 * Renders small scenes off screen and compares pixels, ink sums and frame counts with the expected
 * figures. The fixture's camera starts at z = -10 and looks along +z, so smaller z is nearer until
 * a test moves it. A test places objects, calls Draw to refresh the picture and reads it at a
 * pixel or, through SeenAt, at a world point. A change to the scene shows only after another Draw.
 */
#include <filesystem>
#include <fstream>

#include "engine/render/atmosphere.h"
#include "engine/render/lens_flare.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/picture_test.h"
#include "engine/render/terrain_renderer.h"
#include "engine/render/world_text.h"

namespace driftline {
namespace {

class ScenePicture : public PictureTest {
protected:
    void LookDownOnFloor() {
        camera->Object().SetWorldPose({{0, 12, 0}, Quat::Euler(90, 0, 0)});
        AddStaticMesh(ObjectAt({}, Quat::Euler(90, 0, 0)), CardMesh(60), Share({}));
    }

    void TurnOffAmbientLight() {
        // Without ambient light a shaded surface is lit by lamps or its own glow alone, so black
        // means that neither reached it.
        SkySettings& sky = ObjectAt({}).Add<Atmosphere>().sky;
        sky.ambientAbove = sky.ambientBelow = Color::black;
    }
};

TEST_F(ScenePicture, RightIsRightUpIsUpAndNearHidesFar) {
    AddMesh(ObjectAt({5, 0, 0}), CardMesh(2), Unlit(Color::red));
    AddMesh(ObjectAt({0, 4, 0}), CardMesh(2), Unlit(Color::green));
    AddMesh(ObjectAt({0, 0, 5}), CardMesh(60), Unlit(Color::blue));
    Draw();
    // At ten metres one metre spans about 8.7 pixels, so x = 5 lands at column 143 and y = 4 at
    // row 85. The blue card was added last, so depth and not order has to keep it behind.
    EXPECT_TRUE(Shows(picture.At(143, 50), Color::red));
    EXPECT_TRUE(Shows(picture.At(100, 85), Color::green));
    EXPECT_TRUE(Shows(picture.At(57, 50), Color::blue));
}

TEST_F(ScenePicture, OnlyFrontFacesShowEvenWhenMirroredOrMerged) {
    // A negative scale reverses the winding of the triangles, so culling has to turn round with
    // it: the mirrored card shows at yaw 0 and vanishes at 180 like the plain one.
    const struct {
        float yaw;
        float scaleX;
        bool doubleSided;
        bool shows;
    } cases[] = {{0, 1, false, true},
                 {180, 1, false, false},
                 {180, 1, true, true},
                 {0, -1, false, true},
                 {180, -1, false, false}};
    for (const auto add : {AddMesh, AddStaticMesh}) {
        for (const auto& c : cases) {
            SceneObject& card = ObjectAt({}, Quat::Yaw(c.yaw));
            card.SetLocalScale({c.scaleX, 1, 1});
            add(card, CardMesh(4), Share({.shading = Shading::Unlit, .doubleSided = c.doubleSided}));
            Draw();
            EXPECT_TRUE(Shows(SeenAt({}), c.shows ? Color::white : Color::black)) << c.yaw << " " << c.scaleX;
            card.SetActive(false);
        }
    }
}

TEST_F(ScenePicture, TexturesAndTextAreNotMirrored) {
    // Red grows with u and green with v, so the lower right is pure red and the upper left pure
    // green; a flip on either axis would change both.
    const auto quarters = [](Vec2 uv) { return Color{std::round(uv.x), std::round(uv.y), 0}; };
    const auto texture = std::make_shared<Texture>(Texture::Painted(16, 16, quarters));
    SceneObject& card = ObjectAt({});
    AddMesh(card, CardMesh(8), Share({.shading = Shading::Unlit, .texture = texture}));
    Draw();
    EXPECT_TRUE(Shows(SeenAt({2, -2, 0}), Color::red));
    EXPECT_TRUE(Shows(SeenAt({-2, 2, 0}), Color::green));

    card.SetActive(false);
    WorldText& text = ObjectAt({}).Add<WorldText>();
    text.text = "L";
    text.fontSize = 100;
    Draw();
    EXPECT_GT(InkIn(0, 0, 100, 100), 1.5f * InkIn(100, 0, 100, 100));
    EXPECT_GT(InkIn(0, 0, 200, 50), 1.3f * InkIn(0, 50, 200, 50));
}

TEST_F(ScenePicture, ShadowsFallAwayFromTheSunAtTheLevelsThatHaveThem) {
    LookDownOnFloor();
    AddSun(Quat::Euler(45, 90, 0));
    AddMesh(ObjectAt({0, 4, 0}), CubeMesh(), Share({}));
    const struct {
        int level;
        bool switchedOn;
        bool shaded;
    } cases[] = {{0, true, false}, {1, true, true}, {2, true, true}, {2, false, false}};
    for (const auto& c : cases) {
        Quality().SetLevel(c.level);
        Quality().shadows = c.switchedOn;
        Draw();
        // The sun shines down at 45 degrees towards +x, so a cube 4 m up throws its shadow to x =
        // 4; the point at -4 is the same floor in full light.
        EXPECT_EQ(SeenAt({4, 0, 0}).r < SeenAt({-4, 0, 0}).r - 0.15f, c.shaded) << c.level;
    }
}

TEST_F(ScenePicture, DistantSceneryThrowsShadowsAndTakesThemAlongWhenItGoes) {
    Quality().SetLevel(1);
    LookDownOnFloor();
    camera->Object().SetPosition({0, 150, 0});
    camera->fieldOfView = 10;
    AddSun(Quat::Euler(45, 90, 0));
    SceneObject& block = ObjectAt({0, 10, 0});
    block.SetLocalScale(Vec3::one * 4);
    AddStaticMesh(block, CubeMesh(), Share({}));
    Draw();
    EXPECT_LT(SeenAt({10, 0, 0}).r, SeenAt({-10, 0, 0}).r - 0.15f);
    block.SetActive(false);
    Draw();
    EXPECT_TRUE(Shows(SeenAt({10, 0, 0}), SeenAt({-10, 0, 0})));
}

TEST_F(ScenePicture, LampsKeepToTheirRangeConeAndScale) {
    LookDownOnFloor();
    TurnOffAmbientLight();
    Light& lamp = ObjectAt({0, 3, 0}, Quat::Euler(90, 0, 0)).Add<Light>();
    lamp.color = Color::red;
    lamp.intensity = 2000;
    lamp.intensityScale = 0.0005f;
    Draw();
    EXPECT_TRUE(Shows(SeenAt({}), Color::red * 0.7f));
    EXPECT_GT(SeenAt({4, 0, 0}).r, 0.2f);
    EXPECT_TRUE(Shows(SeenAt({11, 0, 0}), Color::black));

    lamp.kind = LightKind::Spot;
    Draw();
    EXPECT_TRUE(Shows(SeenAt({}), Color::red * 0.7f));
    // Seen from the lamp 3 m up, 4 m aside is 53 degrees off its axis, outside the cone, though
    // the point light reached it before.
    EXPECT_TRUE(Shows(SeenAt({4, 0, 0}), Color::black));
}

TEST_F(ScenePicture, AnOwnMaterialGlowsWithoutTouchingThoseThatSharedIt) {
    TurnOffAmbientLight();
    const MaterialPtr lens = Share({.emissionScale = 1.0f / 8000});
    MeshRenderer& lamp = AddStaticMesh(ObjectAt({-3, 0, 0}), CardMesh(2), lens);
    AddStaticMesh(ObjectAt({3, 0, 0}), CardMesh(2), lens);
    Draw();
    lamp.OwnMaterial()->emissionEnabled = true;
    lamp.OwnMaterial()->emissionColor = Color::red * 2000;
    Draw();
    // 2000 / 8000 is a glow of 0.25, which the picture shows as about 0.5.
    EXPECT_TRUE(Shows(SeenAt({-3, 0, 0}), Color::red * 0.5f));
    EXPECT_TRUE(Shows(SeenAt({3, 0, 0}), Color::black));
    EXPECT_EQ(lamp.OwnMaterial(1), nullptr);
}

TEST_F(ScenePicture, SeeThroughSurfacesBlendFromBackToFront) {
    const auto pane = [](Blending blending, Color color) {
        return Share({.shading = Shading::Unlit, .blending = blending, .color = color});
    };
    AddMesh(ObjectAt({0, 0, -1}), CardMesh(4), pane(Blending::Alpha, Color::red.WithAlpha(0.5f)));
    AddMesh(ObjectAt({0, 0, 1}), CardMesh(4), pane(Blending::Alpha, Color::blue));
    AddMesh(ObjectAt({0, 0, -2}), CardMesh(4), pane(Blending::Additive, Color::green.WithAlpha(0.25f)));
    Draw();
    // From the back: blue, then half red over it gives (0.5, 0, 0.5), then a quarter of green is
    // added. The panes were created in another order, so the renderer has to sort them.
    EXPECT_TRUE(Shows(SeenAt({}), {0.5f, 0.25f, 0.5f}));
}

TEST_F(ScenePicture, TheSkyLiesBehindAndFogHidesTheFarPlane) {
    camera->backdrop = Backdrop::Sky;
    camera->farClip = 100;
    camera->fieldOfView = 90;
    // The card is 99 m from the camera, just inside the far plane at 100, where fog must have
    // taken it to the horizon's colour.
    AddMesh(ObjectAt({0, 0, 89}), CardMesh(20), Unlit(Color::red));
    AddMesh(ObjectAt({-5, 0, 0}), CardMesh(2), Unlit(Color::red));
    Draw();
    EXPECT_TRUE(Shows(SeenAt({0, 5, 89}), SkySettings{}.horizon));
    EXPECT_TRUE(Shows(SeenAt({-5, 0, 0}), Color::red));
    EXPECT_TRUE(Shows(picture.At(100, 99), SkySettings{}.zenith));
}

TEST_F(ScenePicture, TheSkyComesDownToTheHorizonHoweverTheCameraTilts) {
    camera->backdrop = Backdrop::Sky;
    SkySettings& sky = ObjectAt({}).Add<Atmosphere>().sky;
    sky = {.zenith = Color::white, .horizon = Color::blue, .cloudCover = 0.0f};
    const Vec3 eye = camera->Object().Position();
    for (const Vec3 tilt :
         {Vec3{15, 0, 0}, Vec3{-15, 0, 0}, Vec3{0, 0, 40}, Vec3{0, 0, -40}, Vec3{0, 0, 180}}) {
        camera->Object().SetRotation(Quat::Euler(tilt.x, tilt.y, tilt.z));
        Draw();
        // The points lie 1 m above and below eye level, 10 m ahead. Only the white zenith brings
        // red into this sky, so red marks the part above the horizon; samples left and right catch
        // a horizon that leans.
        for (const float x : {-4.0f, 4.0f}) {
            EXPECT_GT(SeenAt(eye + Vec3{x, 1, 10}).r, 0.2f) << tilt.x << " " << tilt.z;
            EXPECT_TRUE(Shows(SeenAt(eye + Vec3{x, -1, 10}), Color::blue)) << tilt.x << " " << tilt.z;
        }
    }
}

TEST_F(ScenePicture, EveryRowEditedSinceTheLastFrameShows) {
    const auto texture = std::make_shared<Texture>(Texture::Filled(1, 4, Color::red));
    AddMesh(ObjectAt({}), CardMesh(8), Share({.shading = Shading::Unlit, .texture = texture}));
    Draw();
    // Both marks come before one Draw, so the second must not replace the first. Each row covers 2
    // m of the 8 m card, and row 1 between them stays red.
    for (const int row : {0, 2}) {
        texture->Set(0, row, Color::green);
        texture->MarkRowsChanged(row, 1);
    }
    Draw();
    EXPECT_TRUE(Shows(SeenAt({0, -3, 0}), Color::green));
    EXPECT_TRUE(Shows(SeenAt({0, -1, 0}), Color::red));
    EXPECT_TRUE(Shows(SeenAt({0, 1, 0}), Color::green));

    texture->Set(0, 3, Color::blue);
    texture->MarkChanged();
    // A narrow mark after a full one must not shrink it, or the blue in row 3 would be lost.
    texture->MarkRowsChanged(0, 1);
    Draw();
    EXPECT_TRUE(Shows(SeenAt({0, 3, 0}), Color::blue));
}

TEST_F(ScenePicture, AChangedMeshShowsAndItsSectionsHaveTheirOwnMaterials) {
    const MeshPtr shared = CardMesh(4);
    MeshRenderer& card = AddMesh(ObjectAt({}), shared, Unlit(Color::red));
    card.sections = {{1, Unlit(Color::green)}};
    Draw();
    EXPECT_TRUE(Shows(SeenAt({-1, 1, 0}), Color::red));
    EXPECT_TRUE(Shows(SeenAt({1, -1, 0}), Color::green));

    // Vertex 3 is pulled out to x = 6 and put back at 2, so the point at x = 3 is covered and then
    // bare: a later edit has to show as well as the first.
    for (const float x : {6.0f, 2.0f}) {
        card.OwnMesh().vertices[3].x = x;
        card.OwnMesh().MarkChanged();
        Draw();
        EXPECT_TRUE(Shows(SeenAt({3, -1, 0}), x > 3 ? Color::green : Color::black));
    }
    // Equal revisions show that the edits went to the card's own copy and the shared mesh was not
    // marked as changed.
    EXPECT_EQ(shared->revision, CardMesh()->revision);
}

TEST_F(ScenePicture, CamerasDrawToTexturesAndOverEachOtherByLayer) {
    constexpr int hidden = 5;
    constexpr int held = 6;
    const auto addOnLayer = [](int layer, Vec3 position, Color color) {
        AddMesh(ObjectAt(position), CardMesh(3), Unlit(color)).Object().SetLayer(layer);
    };
    const auto addCamera = [](Vec3 position, int layer) -> Camera& {
        Camera& added = ObjectAt(position).Add<Camera>();
        added.cullingMask = LayerMask::Of({layer});
        return added;
    };
    camera->cullingMask = LayerMask::Of({0});
    addOnLayer(hidden, {0, 0, -5}, Color::green);
    addOnLayer(held, {0, 0, 5}, Color::red);
    const auto mirror = std::make_shared<Texture>(Texture::Target(32, 32));
    addCamera({0, 0, -6}, hidden).target = mirror;
    // This camera stands where the first one does and keeps its picture. Its red card at z = 5
    // must show over the nearer card at z = 0, so the depth of the first view may not hide it.
    addCamera({0, 0, -10}, held).backdrop = Backdrop::Keep;
    AddMesh(ObjectAt({}), CardMesh(8), Share({.shading = Shading::Unlit, .texture = mirror}));
    Draw();
    EXPECT_TRUE(Shows(SeenAt({3.5f, 0, 0}), Color::green));
    EXPECT_TRUE(Shows(SeenAt({}), Color::red));
}

TEST_F(ScenePicture, ParticlesAndFlaresShowUnlessSomethingStandsInFront) {
    ObjectAt({-4, 0, 0}).Add<LensFlare>().size = 4;
    ParticleEmitter& emitter = ObjectAt({4, 0, 0}).Add<ParticleEmitter>();
    emitter.material = Unlit(Color::white);
    emitter.startColor = Color::green;
    emitter.Emit(1);
    Draw();
    EXPECT_GT(SeenAt({-4, 0, 0}).r, 0.7f);
    EXPECT_TRUE(Shows(SeenAt({4, 0, 0}), Color::green));

    AddMesh(ObjectAt({0, 0, -2}), CardMesh(20), Unlit(Color::black));
    Draw();
    EXPECT_TRUE(Shows(SeenAt({-4, 0, 0}), Color::black));
    EXPECT_TRUE(Shows(SeenAt({4, 0, 0}), Color::black));
}

TEST_F(ScenePicture, TerrainRowsRunAlongZ) {
    camera->Object().SetWorldPose({{5, 12, 5}, Quat::Euler(90, 0, 0)});
    ObjectAt({}).Add<TerrainRenderer>([](TerrainRenderer& terrain) {
        terrain.data = std::make_shared<TerrainData>(
            TerrainData{{10, 10}, 30, std::vector<float>(900), 1, 2, 2, {1, 0, 0, 1}});
        terrain.layerColors = {Color::red, Color::blue};
    });
    Draw();
    // The two samples swap x and z, so weights read with the axes exchanged would swap red and
    // blue.
    EXPECT_GT(SeenAt({9.5f, 0, 1}).r, SeenAt({9.5f, 0, 1}).b + 0.4f);
    EXPECT_GT(SeenAt({1, 0, 9.5f}).b, SeenAt({1, 0, 9.5f}).r + 0.4f);
}

TEST_F(ScenePicture, EdgesAreSmoothedAtTheTopLevelUnlessThePlayerSaysNo) {
    AddMesh(ObjectAt({}, Quat::Euler(0, 0, 20)), CardMesh(6), Unlit(Color::white));
    Quality().SetLevel(2);
    for (const bool wanted : {true, false}) {
        Quality().antiAliasing = wanted;
        Draw();
        // Without smoothing a pixel here is black or white; the greys come from blended edges, and
        // the tilt of 20 degrees gives plenty of them.
        const auto greys =
            std::ranges::count_if(picture.pixels, [](Pixel p) { return p.r > 30 && p.r < 225; });
        EXPECT_EQ(greys > 50, wanted) << greys;
    }
}

TEST_F(ScenePicture, SceneryIsMergedAndCulledAndLeavesNothingBehind) {
    SceneObject& town = ObjectAt({});
    std::vector<MaterialPtr> materials(10);
    std::ranges::generate(materials, [] { return Share({}); });
    const MeshPtr cube = CubeMesh();
    for (int i = 0; i < 2000; ++i) {
        const Vec3 place{static_cast<float>(i % 40 * 5 - 100), -3, static_cast<float>(i / 40 * 5 + 100)};
        AddStaticMesh(town.AddChild("Prop", place), cube, materials[i % 10]);
    }
    // Ten metres from the camera and visible to 5 only, the mover must add no triangle to the 2000
    // × 12 below.
    AddMesh(town.AddChild("Mover"), cube, materials[0]).visibleTo = 5;
    Draw();
    EXPECT_LT(renderer.LastFrame().drawCalls, 100);
    EXPECT_EQ(renderer.LastFrame().triangles, 2000 * 12);

    camera->Object().SetRotation(Quat::Yaw(180));
    Draw();
    EXPECT_EQ(renderer.LastFrame().drawCalls, 0);

    AddMesh(town.AddChild("Sign", {0, 0, -20}), CardMesh(),
            Share({.texture = std::make_shared<Texture>(Texture::Filled(2, 2, Color::red))}));
    Draw();
    town.Destroy();
    RunFrames();
    Draw();
    // The test still holds the cube and the materials here, so what the renderer made for them
    // must go with the objects that used them, not with the last pointer.
    EXPECT_EQ(renderer.DeviceObjectCount(), 0);
}

TEST_F(ScenePicture, ARendererOutlivesItsWorldAndSavesWhatItSees) {
    AddStaticMesh(ObjectAt({}), CardMesh(4), Unlit(Color::red));
    Draw();
    Restart();
    Screen().size = {64, 48};
    Draw();
    EXPECT_EQ(picture.pixels, Texture::Filled(64, 48, Color::black).pixels);

    const std::string path = testing::TempDir() + "driftline-picture-" + std::to_string(getpid()) + ".png";
    ASSERT_TRUE(SavePng(picture, path));
    std::string signature;
    // Reading stops at white space, and the fifth byte of a PNG is a carriage return, so exactly
    // the first four arrive.
    std::ifstream(path) >> signature;
    std::filesystem::remove(path);
    EXPECT_EQ(signature, "\x89PNG");
    EXPECT_FALSE(SavePng(picture, path + "/inside.png"));
    // This device opens for writing but refuses the data as if the disk were full, so a failed
    // write must be reported as well as a failed open.
    EXPECT_FALSE(SavePng(picture, "/dev/full"));
}

}  // namespace
}  // namespace driftline
