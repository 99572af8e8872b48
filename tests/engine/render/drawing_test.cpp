#include <GLES3/gl3.h>

#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "engine/render/detail_group.h"
#include "engine/render/gl.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/picture.h"
#include "engine/render/quality.h"
#include "engine/render/render_system.h"
#include "engine/render/ribbon.h"
#include "engine/render/screen.h"
#include "engine/render/skinned_renderer.h"
#include "engine/render/texture.h"
#include "support/engine_test.h"

namespace umber {
namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

/// A square that faces up.
MeshPtr tile(float side) {
    Mesh mesh;
    addQuad(mesh, Vec3(0), kRight * (side / 2), kForward * (side / 2), kWhite);
    return makeMesh(mesh);
}

MeshRenderer& addTile(Vec3 position, float side, Material material = {}) {
    Object& object = Object::create("Tile");
    object.setPosition(position);
    return object.add<MeshRenderer>(tile(side), makeMaterial(material));
}

/// How many of the driver's objects of a kind live, by the driver's own test of each name.
int knownToTheDriver(GLboolean (*isOne)(GLuint)) {
    int count = 0;
    for (GLuint id = 1; id < 4096; ++id) count += isOne(id);
    return count;
}
int programsKnown() {
    return knownToTheDriver([](GLuint id) { return glIsProgram(id); });
}
int buffersKnown() {
    return knownToTheDriver([](GLuint id) { return glIsBuffer(id); });
}

Material plain(Color color, Blend blend = Blend::Opaque) {
    return {.color = color, .shading = Shading::Unlit, .blend = blend};
}

/// A camera 20 m up looks down on the origin; the sun stands at 45 degrees over -X.
class Drawing : public EngineTest {
protected:
    Drawing() {
        screen::setSize({160, 120});
        camera.object().setPose({0, 20, 0}, euler(90, 0, 0));
        camera.backdrop = Backdrop::Color;
        camera.atmosphere = Atmosphere{.sunElevation = 45, .sunHeading = 270, .fogStart = 900, .fogEnd = 1000};
    }
    ~Drawing() override { screen::setSize({1280, 720}); }

    Rgba8 seenAt(Vec3 point) {
        const IVec2 pixel(camera.worldToScreen(point));
        return graphics().screenshot().at(pixel.x, pixel.y);
    }
    bool isShaded(Vec3 point) { return seenAt(point).r < 200; }

    Camera& camera = Object::create("Camera").add<Camera>();
};

TEST_F(Drawing, ShowsOnlyWhatIsRunningOnItsLayersInRangeAndFacingIt) {
    struct Case {
        const char* name;
        std::function<void(MeshRenderer&)> change;
        bool shows;
    };
    const Case cases[] = {
        {"as made", [](auto&) {}, true},
        {"hidden", [](auto& tile) { tile.object().hide(); }, false},
        {"disabled", [](auto& tile) { tile.setEnabled(false); }, false},
        {"masked", [](auto& tile) { tile.object().setLayer(5); }, false},
        {"too far", [](auto& tile) { tile.drawDistance = 15; }, false},
        {"turned over", [](auto& tile) { tile.object().setRotation(euler(180, 0, 0)); }, false},
        {"mirrored",
         [](auto& tile) {
             tile.object().setLocalScale({-1, 1, 1});
         },
         true},
        {"emptied", [](auto& tile) { tile.mesh->clear(); }, false},
    };
    camera.layers = LayerMask::except({5});
    for (const Case& test : cases) {
        MeshRenderer& tile = addTile({5, 0, 3}, 2, plain(kRed));
        graphics().draw();
        test.change(tile);
        EXPECT_EQ(seenAt({5, 0, 3}), Rgba8(test.shows ? kRed : kBlack)) << test.name;
        destroyNow(tile.object());
    }
}

TEST_F(Drawing, BlendsSeeThroughThingsFromFarToNear) {
    addTile({0, 2, 0}, 4, plain(kRed.withAlpha(0.5f), Blend::Alpha));
    addTile({0, 1, 0}, 4, plain(kGreen, Blend::Alpha));
    const Rgba8 seen = seenAt(Vec3(0));
    EXPECT_NEAR(seen.r, 128, 2);
    EXPECT_NEAR(seen.g, 128, 2);
}

// A faded solid surface leaves out its share of pixels, spread evenly, over what lies behind; a see-through one
// cannot be thinned so and goes once it is half faded.
TEST_F(Drawing, AFadedSurfaceShowsItsShareOfPixelsEvenlyOverWhatIsBehind) {
    addTile({0, 1, 0}, 8, plain(kGreen));
    MeshRenderer& front = addTile({0, 2, 0}, 8, plain(kRed));
    /// Of the pixels in a square, the share that are red, and that are green.
    const auto shares = [&](IVec2 from, IVec2 size) {
        const Image shot = graphics().screenshot();
        Vec2 count;
        for (int y = from.y; y < from.y + size.y; ++y)
            for (int x = from.x; x < from.x + size.x; ++x)
                count += Vec2(shot.at(x, y) == Rgba8(kRed), shot.at(x, y) == Rgba8(kGreen));
        return count / float(size.x * size.y);
    };
    const IVec2 middle(camera.worldToScreen(Vec3(0, 2, 0)));
    for (const float fade : {1.f, 0.75f, 0.5f, 0.25f, 0.f}) {
        front.fade = fade;
        EXPECT_EQ(shares(middle - 8, IVec2(16)), Vec2(fade, 1 - fade)) << fade;
        // Any 4 by 4 pixels hold the same share.
        EXPECT_EQ(shares(middle + IVec2(1, 3), IVec2(4)), Vec2(fade, 1 - fade)) << fade;
    }

    MeshRenderer& glass = addTile({0, 3, 0}, 2, plain(kBlue.withAlpha(0.5f), Blend::Alpha));
    glass.fade = 0.6f;
    EXPECT_GT(seenAt({0, 3, 0}).b, 100);
    glass.fade = 0.4f;
    EXPECT_EQ(seenAt({0, 3, 0}).b, 0);
}

TEST_F(Drawing, ShadowsFollowTheirCastersAtEveryQualityLevel) {
    addTile(Vec3(0), 60).castShadows = false;
    for (int level = 0; level < quality::kLevelCount; ++level) {
        quality::setLevel(level);
        for (bool isStatic : {false, true}) {
            SCOPED_TRACE(testing::Message() << "level " << level << ", static " << isStatic);
            MeshRenderer& roof = addTile({-4, 4, 0}, 2);
            roof.isStatic = isStatic;
            EXPECT_TRUE(isShaded({0, 0, 0}));
            roof.object().moveBy({0, 0, 5});
            EXPECT_FALSE(isShaded({0, 0, 0}));
            EXPECT_TRUE(isShaded({0, 0, 5}));
            destroyNow(roof.object());
            EXPECT_FALSE(isShaded({0, 0, 5}));
        }
    }
}

TEST_F(Drawing, StaticShadowsAreKeptAndReachFar) {
    camera.object().setPosition({0, 60, 0});
    addTile(Vec3(0), 200).castShadows = false;
    addTile({25, 10, 0}, 6).isStatic = true;
    EXPECT_TRUE(isShaded({35, 0, 0}));
    camera.object().moveBy({1, 0, 0});
    EXPECT_TRUE(isShaded({35, 0, 0}));
    EXPECT_EQ(graphics().counts().drawCalls, 2);
}

// Each match has a camera of its own; deleted with it, its shadow maps stayed with the driver until later pictures.
TEST_F(Drawing, ACameraThatStopsHandsItsShadowMapsToTheNextThatNeedsThem) {
    const auto texturesKnown = [] {
        graphics().collectGarbage();
        int count = 0;
        for (GLuint id = 1; id < 4096; ++id) count += glIsTexture(id);
        return count;
    };
    addTile(Vec3(0), 60).castShadows = false;
    addTile({-4, 4, 0}, 2);
    ASSERT_TRUE(isShaded({0, 0, 0}));
    const int withOne = texturesKnown();

    const auto addCamera = [&] {
        Camera& added = Object::create("Next").add<Camera>();
        added.object().setPose(camera.object().position(), camera.object().rotation());
        added.backdrop = camera.backdrop;
        added.atmosphere = camera.atmosphere;
        return &added;
    };
    camera.object().hide();
    Camera* next = addCamera();
    EXPECT_TRUE(isShaded({0, 0, 0}));
    EXPECT_EQ(texturesKnown(), withOne);

    camera.object().show();
    EXPECT_TRUE(isShaded({0, 0, 0}));
    const int withTwo = texturesKnown();
    EXPECT_GT(withTwo, withOne);
    destroyNow(next->object());
    next = addCamera();
    EXPECT_TRUE(isShaded({0, 0, 0}));
    EXPECT_EQ(texturesKnown(), withTwo);
}

TEST_F(Drawing, PointLightsReachAsFarAsTheirRangeAndFlashesDie) {
    camera.atmosphere->sunIntensity = 0;
    addTile(Vec3(0), 60);
    const Rgba8 unlit = seenAt(Vec3(0));
    Light& flash = Object::create("Flash").add<Light>(kRed, 5);
    flash.object().setPosition(kUp);
    flash.fadeTime = 0.2f;
    EXPECT_GT(seenAt(Vec3(0)).r, unlit.r + 50);
    EXPECT_EQ(seenAt({6, 0, 0}), unlit);
    runFor(0.3f);
    EXPECT_EQ(seenAt(Vec3(0)), unlit);
}

TEST_F(Drawing, EachOfTheLightsThatReachASurfaceLightsIt) {
    camera.atmosphere->sunIntensity = 0;
    addTile(Vec3(0), 60);
    const Rgba8 unlit = seenAt(Vec3(0));
    const std::array<std::pair<Vec3, Color>, 3> lamps{{{{-8, 1, 0}, kRed}, {{8, 1, 0}, kGreen}, {{0, 1, 6}, kRed}}};
    for (const auto& [position, color] : lamps)
        Object::create("Lamp").add<Light>(color, 4).object().setPosition(position);
    EXPECT_GT(seenAt({-8, 0, 0}).r, unlit.r + 50);
    EXPECT_GT(seenAt({8, 0, 0}).g, unlit.g + 50);
    EXPECT_GT(seenAt({0, 0, 6}).r, unlit.r + 50);
    EXPECT_EQ(seenAt({0, 0, -6}), unlit);
}

TEST_F(Drawing, DetailGroupsChooseOneLevelBySizeOnScreen) {
    MeshRenderer &fine = addTile(Vec3(0), 6, plain(kRed)), &coarse = addTile(kUp * 0.1f, 6, plain(kGreen));
    fine.object().add<DetailGroup>(std::vector<DetailGroup::Level>{{0.2f, {fine}}, {0.08f, {coarse}}});
    for (auto [height, color] : {std::pair(20, kRed), {40, kGreen}, {80, kBlack}}) {
        camera.object().setPosition({0, height, 0});
        EXPECT_EQ(seenAt(Vec3(0)), Rgba8(color)) << height;
    }
}

TEST_F(Drawing, AMovingGroupInSightCastsWithItsNextLevel) {
    addTile(Vec3(0), 60).castShadows = false;
    MeshRenderer &fine = addTile({-4, 4, 0}, 3, plain(kRed)), &coarse = addTile({-4, 4, 3}, 1, plain(kGreen));
    fine.object().add<DetailGroup>(std::vector<DetailGroup::Level>{{0.02f, {fine}}, {0, {coarse}}});
    EXPECT_EQ(seenAt({-4, 4, 0}), Rgba8(kRed));
    EXPECT_FALSE(isShaded(Vec3(0)));
    EXPECT_TRUE(isShaded({0, 0, 3}));
}

TEST_F(Drawing, SkinFollowsItsBonesEvenAwayFromItsOwnObject) {
    Object& figure = Object::create("Figure");
    figure.setPosition({500, 0, 0});
    Object &still = figure.addChild("Still", kRight), &moving = figure.addChild("Moving");
    const MeshPtr mesh = tile(2);
    mesh->computeNormals();
    mesh->edit().skin.assign(4, {.bones = {0, 1}, .weights = {0.5f, 0.5f, 0, 0}});
    figure.add<SkinnedRenderer>(mesh, makeMaterial(plain(kRed))).bind({still, moving});
    still.moveBy({-500, 0, 0});
    moving.moveBy({-500, 0, 8});
    EXPECT_EQ(seenAt({0, 0, 4}), Rgba8(kRed));
    EXPECT_EQ(seenAt({0, 0, 0}), Rgba8(kBlack));
}

TEST_F(Drawing, ACameraWithATargetDrawsBeforeItsTextureIsUsed) {
    auto& monitor = Object::create("Monitor").add<Camera>();
    monitor.target = makeRenderTexture({16, 16});
    monitor.order = 5;
    monitor.orthographic = true;
    monitor.object().setPose({500, 10, 0}, euler(90, 0, 0));
    addTile({500, 0, 0}, 20, plain(kBlue));
    addTile(Vec3(0), 4, {.texture = monitor.target, .shading = Shading::Unlit});
    EXPECT_EQ(seenAt(Vec3(0)), Rgba8(kBlue));
    EXPECT_EQ(Camera::main(), &camera);
}

TEST_F(Drawing, TrailsShowThePathUntilItAges) {
    Object& runner = Object::create("Runner");
    runner.add<TrailRenderer>(RibbonStyle{1, 1, kRed, kRed});
    for (int step = 0; step < 10; ++step, runFrames()) runner.moveBy(kRight);
    EXPECT_EQ(seenAt({5, 0, 0}), Rgba8(kRed));
    runFor(1);
    EXPECT_EQ(seenAt({5, 0, 0}), Rgba8(kBlack));
}

TEST_F(Drawing, ScarsShowWhereTheNamedArraysPutThem) {
    MeshRenderer& wall = addTile(Vec3(0), 2, {.shading = Shading::Scarred});
    wall.object().setLocalScale(Vec3(8));
    wall.material->vectorArrays = {{"_Points", {{0.5f, 0, 0, 0.7f}}}, {"_Data", {{1, 0, 0, 0}}}};
    wall.material->integers["_PointsCount"] = 1;
    EXPECT_TRUE(isShaded({4, 0, 0}));
    EXPECT_FALSE(isShaded({-4, 0, 0}));
}

TEST_F(Drawing, AnIconIsTakenOnceWhenFirstDrawnAndLeavesTheRunAlone) {
    int builds = 0;
    const Template subject("Subject", [&](Object& root) {
        ++builds;
        rng().next();
        root.add<MeshRenderer>(tile(3), makeMaterial(plain(kGreen)));
    });
    const TexturePtr icon = makeIcon(subject, {.size = {32, 32}, .yaw = 0, .pitch = 90, .margin = 0.25f});
    addTile(Vec3(0), 4, {.texture = icon, .shading = Shading::Unlit});
    addTile({6, 0, 0}, 2, plain(kRed));
    runFrames();
    EXPECT_EQ(builds, 0);

    Random untouched = rng();
    const std::size_t roots = scenes::active().roots().size();
    const std::uint64_t madeBefore = Object::create("Before").serial();
    EXPECT_EQ(seenAt({6, 0, 0}), Rgba8(kRed));
    EXPECT_EQ(seenAt(Vec3(0)), Rgba8(kGreen));
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(rng().next(), untouched.next());
    // The set's objects counted among the game's, and moved the serials, so the animation's timing, of all made after.
    EXPECT_EQ(Object::create("After").serial(), madeBefore + 1);
    EXPECT_EQ(scenes::active().roots().size(), roots + 2);
    EXPECT_EQ(icon->image().at(7, 16).a, 0);
    EXPECT_EQ(icon->image().at(8, 16).a, 255);
}

// A full-screen picture stalled the frame that first showed it for a tenth of a second; painted over several frames,
// with the world going on between its pieces, it must come out as it would have at once.
TEST_F(Drawing, APicturePaintedInPiecesIsThePictureTakenAtOnceAndLeavesTheRunAlone) {
    const Template subject("Subject", [](Object& root) {
        rng().next();
        root.add<MeshRenderer>(tile(60), makeMaterial({.color = kWhite}));
        root.addChild("Roof", {1, 1.5f, 1}).add<MeshRenderer>(tile(2), makeMaterial({.color = kRed, .gloss = 0.5f}));
    });
    // Large enough to be drawn in several bands; framed within the floor, so that it covers every pixel.
    const PictureOptions options{.size = {1000, 800}, .yaw = 20, .pitch = 60, .frame = Bounds::around({}, {4, 0, 4})};
    const Image whole = takePicture(subject, options);
    const TexturePtr picture = makeIcon(subject, options);
    const std::size_t roots = scenes::active().roots().size();
    int pieces = 1;
    for (Random untouched = rng(); !picture->paintStep(); ++pieces) {
        runFrames();
        EXPECT_EQ(rng().next(), untouched.next());
        EXPECT_EQ(scenes::active().roots().size(), roots) << "the subject waits out of the scene between pieces";
    }
    EXPECT_GE(pieces, 4) << "the shadows, the bands and the reading of the last";
    const Image& pieced = picture->image();
    ASSERT_EQ(pieced.size(), whole.size());
    EXPECT_TRUE(std::equal(whole.data(), whole.data() + 1000 * 800, pieced.data()));
    int shaded = 0;
    for (int y = 0; y < 800; ++y) {
        for (int x = 0; x < 1000; ++x) {
            ASSERT_EQ(whole.at(x, y).a, 255) << "row " << y << " was left out";
            shaded += whole.at(x, y).b < 100;
        }
    }
    EXPECT_GT(shaded, 1000) << "the roof and its shadow";
    // Small enough for one band, it shows the same at a quarter of the size.
    PictureOptions small = options;
    small.size = {250, 200};
    const Image single = takePicture(subject, small);
    int unlike = 0;
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 250; ++x) {
            glm::ivec3 sum(0);
            for (int i = 0; i < 16; ++i) {
                const Rgba8 pixel = whole.at(x * 4 + i % 4, y * 4 + i / 4);
                sum += glm::ivec3(pixel.r, pixel.g, pixel.b);
            }
            const Rgba8 pixel = single.at(x, y);
            unlike +=
                glm::any(glm::greaterThan(glm::abs(sum / 16 - glm::ivec3(pixel.r, pixel.g, pixel.b)), glm::ivec3(40)));
        }
    }
    EXPECT_LT(unlike, 250 * 200 / 50);
}

TEST_F(Drawing, TexturesAskedForSoonArePaintedAPieceAFrameAndGoStraightToTheDriver) {
    struct Strokes final : PaintingInSteps {
        explicit Strokes(std::vector<int>& log) : log(log) {}
        bool step() override { return log.push_back(++done), done == 3; }
        Image take() override { return Image(2, 2, kBlue); }
        std::vector<int>& log;
        int done = 0;
    };
    std::vector<int> strokes;
    const Texture::StepPainter painter = [&] { return std::make_unique<Strokes>(strokes); };
    const TexturePtr soon = makeLazyTexture({2, 2}, painter), dropped = makeLazyTexture({2, 2}, painter);
    paintSoon(soon);
    graphics().draw();
    EXPECT_TRUE(strokes.empty()) << "the frame that asked is spared";
    graphics().draw();
    graphics().draw();
    EXPECT_EQ(strokes, (std::vector{1, 2}));
    EXPECT_FALSE(soon->isPainted());
    graphics().draw();
    EXPECT_EQ(strokes.size(), 3u);
    EXPECT_TRUE(soon->isPainted());
    EXPECT_TRUE(soon->image().empty() == false);
    EXPECT_EQ(strokes.size(), 6u) << "uploaded at once, it had let its pixels go, and was painted again when asked";

    strokes.clear();
    paintSoon(dropped);
    graphics().draw();
    graphics().draw();
    forgetPaintAhead(*dropped);
    graphics().draw();
    EXPECT_EQ(strokes, std::vector{1});
    // Whoever needs a painting left unfinished has it finished.
    EXPECT_EQ(dropped->image().at(0, 0), Rgba8(kBlue));
    EXPECT_EQ(strokes, (std::vector{1, 2, 3}));
}

TEST_F(Drawing, PreparingPaintsWhatIsOutOfSightGivesWayToADeadlineAndLeavesThePictureAlone) {
    int paintings = 0;
    const TexturePtr picture = makeLazyTexture({4, 4}, [&] {
        ++paintings;
        return Image(4, 4, kBlue);
    });
    addTile({0, 30, 0}, 2, {.texture = picture});  // Above the camera, out of sight.
    addTile(Vec3(0), 4, {.color = kRed, .gloss = 0.5f});
    Object::create("Lamp").add<Light>(kGreen, 3).object().setPosition({8, 1, 0});
    const Image before = graphics().screenshot();
    EXPECT_EQ(paintings, 0);

    EXPECT_FALSE(graphics().prepare(std::chrono::steady_clock::now()));
    EXPECT_EQ(paintings, 0);
    EXPECT_TRUE(graphics().prepare(std::chrono::steady_clock::time_point::max()));
    EXPECT_EQ(paintings, 1);
    const Image after = graphics().screenshot();
    EXPECT_TRUE(std::equal(before.data(), before.data() + 160 * 120, after.data()));
}

// Renderers were known by address alone, so one made where a destroyed one had been was taken as got ready already.
TEST_F(Drawing, PreparingGetsReadyARendererMadeWhereADestroyedOneHadBeen) {
    for (int each = 0; each < 8; ++each) {
        int paintings = 0;
        MeshRenderer& tile = addTile({0, 30, 0}, 2, {.texture = makeLazyTexture({4, 4}, [&] {
                                                         ++paintings;
                                                         return Image(4, 4, kBlue);
                                                     })});
        EXPECT_TRUE(graphics().prepare(std::chrono::steady_clock::time_point::max()));
        EXPECT_EQ(paintings, 1) << each;
        destroyNow(tile.object());
        runFrames();  // Which frees its memory for the next.
    }
}

TEST_F(Drawing, UnderACurtainTheWorldIsNotDrawnButGotReady) {
    int paintings = 0;
    addTile({0, 30, 0}, 2, {.texture = makeLazyTexture({4, 4}, [&] {
                                ++paintings;
                                return Image(4, 4, kBlue);
                            })});
    addTile(Vec3(0), 4, plain(kRed));
    graphics().curtain = [] { return true; };
    // Each picture spends a share of a frame getting ready, however long that takes in all.
    for (int picture = 0; picture < 100 && paintings == 0; ++picture) EXPECT_EQ(seenAt(Vec3(0)), Rgba8(kBlack));
    EXPECT_EQ(paintings, 1);
    graphics().curtain = nullptr;
    EXPECT_EQ(seenAt(Vec3(0)), Rgba8(kRed));
}

TEST_F(Drawing, ATextureWithAPainterLetsItsPixelsGoOnceUploadedAndAnEditedOneKeepsThem) {
    int paintings = 0;
    const TexturePtr picture = makeLazyTexture({4, 4}, [&] {
        ++paintings;
        return Image(4, 4, kBlue);
    });
    addTile(Vec3(0), 4, {.texture = picture, .shading = Shading::Unlit});
    EXPECT_EQ(seenAt(Vec3(0)), Rgba8(kBlue));
    EXPECT_EQ(seenAt(Vec3(0)), Rgba8(kBlue));
    EXPECT_EQ(paintings, 1);
    // Whoever asks for the pixels later has them painted again.
    EXPECT_EQ(picture->image().at(1, 1), Rgba8(kBlue));
    EXPECT_EQ(paintings, 2);

    picture->edit().at(0, 0) = Rgba8(kRed);
    EXPECT_EQ(seenAt(Vec3(0)), Rgba8(kBlue));
    EXPECT_EQ(picture->image().at(0, 0), Rgba8(kRed));
    EXPECT_EQ(paintings, 2);
}

/// A red tile and a green one beside it, as a static mesh whose rebuilds are counted.
MeshPtr staticTiles(int& rebuilds) {
    const auto lists = [] {
        Mesh mesh;
        addQuad(mesh, {-1, 0, 0}, kRight, kForward, kRed);
        addQuad(mesh, {1, 0, 0}, kRight, kForward, kGreen);
        return mesh;
    };
    MeshPtr mesh = makeMesh(lists());
    mesh->makeStatic([&rebuilds, lists] {
        ++rebuilds;
        return lists();
    });
    return mesh;
}

TEST_F(Drawing, AStaticMeshLetsItsListsGoOnceUploadedAndBuildsThemAgainForWhoeverReadsThem) {
    int rebuilds = 0;
    const MeshPtr mesh = staticTiles(rebuilds);
    const Bounds bounds = mesh->bounds();
    const std::uint64_t revision = mesh->revision();
    Object::create("Tiles").add<MeshRenderer>(mesh, makeMaterial(plain(kWhite)));
    EXPECT_TRUE(mesh->holdsLists());
    takeListBytesLetGo();

    EXPECT_EQ(seenAt({-1, 0, 0}), Rgba8(kRed));
    EXPECT_FALSE(mesh->holdsLists());
    EXPECT_EQ(takeListBytesLetGo(), 8 * (sizeof(Vec3) + sizeof(Vec2) + sizeof(Rgba8)) + 12 * sizeof(std::uint32_t));
    EXPECT_EQ(mesh->vertexCount(), 8);
    EXPECT_EQ(mesh->triangleCount(), 4);
    EXPECT_EQ(mesh->bounds().min, bounds.min);
    EXPECT_EQ(mesh->bounds().max, bounds.max);
    EXPECT_EQ(mesh->revision(), revision);
    EXPECT_EQ(seenAt({1, 0, 0}), Rgba8(kGreen));
    EXPECT_EQ(rebuilds, 0);

    // Whoever reads a list has them all again, with nothing to ask for first; the next drawing lets them go again,
    // and the picture is the same.
    const Mesh& reader = *mesh;
    ASSERT_EQ(reader.colors().size(), 8u);
    EXPECT_EQ(reader.colors()[4], Rgba8(kGreen));
    EXPECT_EQ(reader.positions().size(), 8u);
    EXPECT_EQ(reader.indices().size(), 12u);
    EXPECT_EQ(rebuilds, 1);
    EXPECT_EQ(seenAt({-1, 0, 0}), Rgba8(kRed));
    EXPECT_FALSE(mesh->holdsLists());
    // So does whoever merges or copies it, and what comes of that is an ordinary mesh.
    Mesh merged;
    merged.append(*mesh);
    const Mesh copy = *mesh;
    EXPECT_EQ(rebuilds, 2);
    EXPECT_EQ(merged.triangleCount(), 4);
    EXPECT_EQ(copy.colors(), merged.colors());
    EXPECT_FALSE(merged.isStatic() || copy.isStatic());

    // Lists rewritten are the mesh's own from then on, and are measured and drawn anew with nothing more to call.
    seenAt({1, 0, 0});
    EXPECT_FALSE(mesh->holdsLists());
    MeshLists& lists = mesh->edit();
    EXPECT_EQ(rebuilds, 3);
    lists.colors.assign(8, Rgba8(kBlue));
    for (Vec3& position : lists.positions) position.y += 2;
    EXPECT_EQ(mesh->bounds().min.y, bounds.min.y + 2);
    EXPECT_NE(mesh->revision(), revision);
    EXPECT_EQ(seenAt({1, 2, 0}), Rgba8(kBlue));
    EXPECT_TRUE(mesh->holdsLists());
    EXPECT_FALSE(mesh->isStatic());
    EXPECT_EQ(rebuilds, 3);
}

TEST_F(Drawing, AStaticMeshWhoseRebuildGivesOtherListsIsReported) {
    const MeshPtr mesh = tile(2);
    mesh->makeStatic([] { return Mesh(); });
    Object::create("Tile").add<MeshRenderer>(mesh, makeMaterial(plain(kRed)));
    EXPECT_EQ(seenAt(Vec3(0)), Rgba8(kRed));
    mesh->positions();
    EXPECT_THAT(takeErrors(), testing::ElementsAre(testing::HasSubstr("built again with 0 vertices")));
}

// A finished match's meshes went back to the driver only with the next picture, and while nothing was drawn they
// stayed there, tens of megabytes of them.
TEST_F(Drawing, WhatIsDestroyedLeavesTheDriverByTheEndOfTheFrameThoughNothingIsDrawn) {
    Object& group = Object::create("Tiles");
    for (int index = 0; index < 3; ++index) addTile(Vec3(index * 3, 0, 0), 2).object().setParent(&group);
    graphics().draw();
    const int drawn = buffersKnown();

    destroy(group);
    runFrames();
    // Each mesh had its vertices and its indices.
    EXPECT_EQ(buffersKnown(), drawn - 6);
}

// Each atmosphere has programs of its own, some 5 MB of them with a software rasteriser, and the menu's and its
// pictures' stayed all through the matches after it.
TEST_F(Drawing, AtmospheresThatANewSceneDoesNotDrawWithLetTheirProgramsGoOnceItIsDrawn) {
    addTile(Vec3(0), 4, {.color = kBlue});
    const Atmosphere before = *camera.atmosphere;
    EXPECT_GT(seenAt(Vec3(0)).b, 0);
    const int withOne = programsKnown();

    graphics().sceneChanged();
    camera.atmosphere->sunHeading = 90;
    const Rgba8 seenInNew = seenAt(Vec3(0));
    const int withBoth = programsKnown();
    EXPECT_GT(withBoth, withOne);
    graphics().letUnusedProgramsGo();
    EXPECT_LT(programsKnown(), withBoth);
    EXPECT_EQ(seenAt(Vec3(0)), seenInNew) << "the new scene's own are kept";
    const int afterward = programsKnown();

    // What went is built again when it is needed.
    camera.atmosphere = before;
    EXPECT_GT(seenAt(Vec3(0)).b, 0);
    EXPECT_GT(programsKnown(), afterward);
}

// The pictures of models painted behind a new scene's loading screen are with the driver once it lifts, and their
// atmospheres' programs, 13 MB of them in the busy city, stayed all through the scene.
TEST_F(Drawing, ProgramsThatOnlyPicturesTakenBeforeANewSceneIsShownUsedGoOnceItIsDrawn) {
    addTile(Vec3(0), 4, {.color = kBlue});
    EXPECT_GT(seenAt(Vec3(0)).b, 0);
    const int withScene = programsKnown();

    graphics().sceneChanged();
    const Template subject("Subject",
                           [](Object& root) { root.add<MeshRenderer>(tile(3), makeMaterial(plain(kGreen))); });
    const Image photo = takePicture(subject, {.size = {16, 16}, .pitch = 90});
    EXPECT_GT(photo.at(8, 8).g, 100);
    const int withPhoto = programsKnown();
    EXPECT_GT(withPhoto, withScene);
    EXPECT_GT(seenAt(Vec3(0)).b, 0);
    graphics().letUnusedProgramsGo();
    EXPECT_EQ(programsKnown(), withScene) << "the scene's own are kept";

    // A picture taken later builds them again.
    EXPECT_EQ(takePicture(subject, {.size = {16, 16}, .pitch = 90}).at(8, 8), photo.at(8, 8));
    EXPECT_EQ(programsKnown(), withPhoto);
}

// Left to run ahead, this thread handed the rasteriser a dozen parts of a busy picture before it had drawn the first,
// and the driver kept a store for each, full, for as long as the process lived: how much it held hung on the load.
TEST_F(Drawing, TheRasteriserIsNeverLeftMoreThanTwoPartsBehind) {
    graphics().draw();
    const gl::Framebuffer target({512, 512});
    target.bind();
    gl::setViewport({0, 0}, target.size());
    // Slow to fill, quick to hand over.
    const gl::Program slow(
        "void main() { gl_Position = vec4(gl_VertexID == 2 ? 3.0 : -1.0, gl_VertexID == 1 ? 3.0 : -1.0, 0.0, 1.0); }",
        "out vec4 color;\n"
        "void main() {\n"
        "    float x = gl_FragCoord.x;\n"
        "    for (int i = 0; i < 48; ++i) x = sin(x * 1.7 + 0.3);\n"
        "    color = vec4(x, 0.0, 0.0, 1.0);\n"
        "}");
    slow.use();
    const auto part = [] {
        for (int fill = 0; fill < 4; ++fill) gl::drawFullScreen();
        gl::flushPart();
    };
    part();
    const GLsync handedOver = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    for (int more = 0; more < 3; ++more) part();
    GLint status = GL_UNSIGNALED;
    glGetSynciv(handedOver, GL_SYNC_STATUS, 1, nullptr, &status);
    EXPECT_EQ(status, GL_SIGNALED);
    glDeleteSync(handedOver);
    glUseProgram(0);
}

// The font atlas sends only the rows of a new glyph: they must land in their place and leave the others as they were.
TEST_F(Drawing, AChangedPartOfATextureReplacesOnlyThoseTexels) {
    const TexturePtr picture = makeTexture(Image(2, 2, kBlue), {TextureWrap::Clamp, TextureFilter::Nearest});
    addTile(Vec3(0), 4, {.texture = picture, .shading = Shading::Unlit});
    const auto redTexels = [&] {
        const Image shot = graphics().screenshot();
        int red = 0;
        for (const Vec3 point : {Vec3(-1, 0, -1), Vec3(1, 0, -1), Vec3(-1, 0, 1), Vec3(1, 0, 1)}) {
            const IVec2 pixel(camera.worldToScreen(point));
            red += shot.at(pixel.x, pixel.y) == Rgba8(kRed);
        }
        return red;
    };
    EXPECT_EQ(redTexels(), 0);
    Image& upper = picture->edit({0, 1}, {2, 1});
    upper.at(0, 1) = upper.at(1, 1) = Rgba8(kRed);
    EXPECT_EQ(picture->changedPart(), std::pair(IVec2(0, 1), IVec2(2, 2)));
    EXPECT_EQ(redTexels(), 2);
    Image& lower = picture->edit({0, 0}, {1, 1});
    lower.at(0, 0) = Rgba8(kRed);
    EXPECT_EQ(redTexels(), 3);
    EXPECT_FALSE(picture->changedPart()) << "each upload starts afresh";
}

TEST_F(Drawing, TexturesAskedForAheadArePaintedWhileGettingReadyAndOnlyOnce) {
    std::vector<std::string> painted;
    const auto lazy = [&](
                          std::string name, std::function<void()> also = [] {}) {
        return makeLazyTexture({2, 2}, [&painted, name, also] {
            painted.push_back(name);
            also();
            return Image(2, 2, kBlue);
        });
    };
    const TexturePtr icon = lazy("icon"), seen = lazy("seen"), second = lazy("second");
    // One that is painted asks for another, as a picture of a model with a painted sign would.
    const TexturePtr first = lazy("first", [&] { paintAhead(second); });
    TexturePtr gone = lazy("gone");
    for (const TexturePtr& texture : {icon, seen, icon, first, gone}) paintAhead(texture);
    gone.reset();
    seen->image();
    EXPECT_EQ(painted, std::vector<std::string>{"seen"}) << "asking paints nothing by itself";

    EXPECT_FALSE(graphics().prepare(std::chrono::steady_clock::now()));
    EXPECT_EQ(painted.size(), 1u) << "nothing is painted past the deadline";
    EXPECT_TRUE(graphics().prepare(std::chrono::steady_clock::time_point::max()));
    EXPECT_EQ(painted, (std::vector<std::string>{"seen", "first", "second", "icon"}));
    paintAhead(icon);
    EXPECT_TRUE(graphics().prepare(std::chrono::steady_clock::time_point::max()));
    EXPECT_EQ(painted.size(), 4u);
}

// A large picture painted ahead, such as a map's, was held in memory until first drawn and by the driver from then on,
// so what a run held depended on whether a match had shown it. A small one still waits to be drawn.
TEST_F(Drawing, ALargePicturePaintedAheadGoesToTheDriverAtOnceAndLetsItsPixelsGo) {
    for (const int side : {512, 256}) {
        int paintings = 0;
        const TexturePtr picture = makeLazyTexture({side, side}, [&] {
            ++paintings;
            return Image(side, side, kBlue);
        });
        paintAhead(picture);
        EXPECT_TRUE(graphics().prepare(std::chrono::steady_clock::time_point::max()));
        EXPECT_EQ(paintings, 1);
        EXPECT_TRUE(picture->isPainted());
        // Held only by the driver, the pixels are painted again if asked for.
        EXPECT_EQ(picture->image().at(0, 0), Rgba8(kBlue));
        EXPECT_EQ(paintings, side == 512 ? 2 : 1) << side;
    }
}

TEST_F(Drawing, ATextureSeenSmallShowsTheMeanOfItsTexels) {
    Image checks(64, 64, kRed);
    for (int y = 0; y < 64; ++y) {
        for (int x = (y + 1) % 2; x < 64; x += 2) checks.at(x, y) = Rgba8(kGreen);
    }
    // Sixty-four texels to the metre, and a few pixels to the metre.
    addTile(Vec3(0), 8, {.texture = makeTexture(checks), .textureScale = {8, 8}, .shading = Shading::Unlit});
    const Rgba8 seen = seenAt(Vec3(0));
    EXPECT_NEAR(seen.r, 128, 3);
    EXPECT_NEAR(seen.g, 128, 3);
}

TEST_F(Drawing, ScreenPointsAndRaysAgree) {
    camera.object().setPose({3, 4, 5}, euler(20, 70, 10));
    camera.viewport = {{0.5f, 0}, {1, 0.5f}};
    const Vec3 point = camera.object().toWorldPoint({1, 2, 9});
    for (bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        const Vec3 onScreen = camera.worldToScreen(point);
        const Ray ray = camera.screenRay(onScreen);
        EXPECT_NEAR(onScreen.z, 9, 1e-3);
        EXPECT_GT(onScreen.x, 120);
        EXPECT_LT(distance(ray.at(distance(ray.origin, point)), point), 1e-2);
        EXPECT_TRUE(camera.sees(point));
        EXPECT_FALSE(camera.sees(camera.object().toWorldPoint({0, 0, -1})));
    }
}

// A picture begun in pieces whose engine goes, as a kept one may, starts over in the next: its half-drawn bands went
// with the old context.
TEST(DrawingAcrossEngines, APictureBegunInPiecesIsFinishedInTheNextContext) {
    const Template subject("Subject",
                           [](Object& root) { root.add<MeshRenderer>(tile(3), makeMaterial(plain(kGreen))); });
    const TexturePtr icon = makeIcon(subject, {.size = {32, 32}, .yaw = 0, .pitch = 90, .margin = 0.25f});
    {
        const Engine engine;
        EXPECT_FALSE(icon->paintStep());
        EXPECT_FALSE(icon->paintStep());
    }
    const Engine engine;
    EXPECT_EQ(icon->image().at(16, 16), Rgba8(kGreen));
}

// The driver alone holds a static mesh's lists, and it loses them with its context.
TEST(DrawingAcrossEngines, AStaticMeshIsBuiltAgainForANewContextAndDrawsTheSame) {
    int rebuilds = 0;
    const MeshPtr mesh = staticTiles(rebuilds);
    const MaterialPtr material = makeMaterial(plain(kWhite));
    std::vector<Image> pictures;
    for (int run = 0; run < 2; ++run) {
        const Engine engine;
        Object& object = Object::create("Tiles").add<MeshRenderer>(mesh, material).object();
        pictures.push_back(takePicture(object, {.size = {32, 16}, .yaw = 0, .pitch = 90, .margin = 0}));
        EXPECT_FALSE(mesh->holdsLists());
        EXPECT_EQ(rebuilds, run);
    }
    EXPECT_EQ(pictures[0].at(8, 8), Rgba8(kRed));
    EXPECT_EQ(pictures[0].at(24, 8), Rgba8(kGreen));
    EXPECT_TRUE(std::equal(pictures[0].data(), pictures[0].data() + 32 * 16, pictures[1].data()));
}

TEST(DrawingAcrossEngines, AssetsOutliveTheContextTheyWereDrawnIn) {
    const MeshPtr mesh = tile(2);
    int paintings = 0;
    const TexturePtr painted = makePaintedTexture([&] {
        ++paintings;
        return Image(2, 2, kGreen);
    });
    EXPECT_EQ(paintings, 1);
    for (const auto& [texture, color, paintingsAfter] :
         {std::tuple(makeTexture(Image(2, 2, kBlue)), kBlue, 1), std::tuple(painted, kGreen, 2)}) {
        const MaterialPtr material = makeMaterial({.texture = texture, .shading = Shading::Unlit});
        for (int run = 0; run < 2; ++run) {
            const Engine engine;
            Object& object = Object::create("Tile").add<MeshRenderer>(mesh, material).object();
            EXPECT_EQ(takePicture(object, {.size = {8, 8}, .pitch = 90}).at(4, 4), Rgba8(color));
        }
        // The painted one had let its pixels go, and the second context needed them again.
        EXPECT_EQ(paintings, paintingsAfter);
    }
}

}  // namespace
}  // namespace umber
