/*
 * Builds a quay out of simple shapes and takes measured views of it, by day and then at dusk. One
 * mesh builder serves for all the samples, and each call to place turns the shapes gathered so far
 * into one object with one material. Dusk comes last because its environment and lamp stay in the
 * scene.
 */
#include "content/kit/mesh_builder.h"
#include "content/kit/palette.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "gallery.h"

namespace umber::gallery {
namespace {

using content::MeshBuilder;
namespace palette = content::palette;

MeshRenderer& place(MeshBuilder& model, Material material, bool isStatic = true) {
    auto& renderer = Object::create("Sample").add<MeshRenderer>(model.build(), makeMaterial(std::move(material)));
    renderer.isStatic = isStatic;
    return renderer;
}

Material facade() {
    Image bay(32, 32);
    // The pane is set apart from the wall by its zero alpha. It leaves 8 pixels of wall on either
    // side.
    bay.paste(Image(16, 16, palette::kGlass.withAlpha(0)), {8, 9});
    return {.texture = makeTexture(bay), .windows = true};
}

/// A quay with a sample of each kind of surface.
void buildQuay() {
    MeshBuilder b;
    b.color(palette::kPaving).block({-100, -2, 100}, {216, 2, 260});
    b.color(palette::kAsphalt).tile({-3, 0.02f, 100}, {9, 260});
    place(b, {});
    b.color(palette::kSea).tile({0, -1, 0}, {3000, 3000});
    place(b, {.shading = Shading::Water}).castShadows = false;
    const std::array walls{palette::kCream, palette::kBrick, palette::kMint, palette::kSnow};
    for (int i = 0; i < 12; ++i) {
        // The texture repeats once for each 3 m of height: for i = 2 the house is 15 m tall and
        // has 5 rows of windows.
        b.color(walls[i % 4]).uv({{0, 0}, {4, 3.f + i % 3}}).block({-18, 0, i * 18.f}, {14, 9.f + i % 3 * 3, 14});
        place(b, facade());
        b.color(palette::kBark).cylinder({5, 0, 9 + i * 14.f}, {5, 3, 9 + i * 14.f}, 0.2f);
        b.color(palette::kLeaf).sphere({5, 4, 9 + i * 14.f}, 1.9f);
        place(b, {});
    }
    for (int i = 0; i < 3; ++i) {
        b.color(palette::kRed).smooth().capsule({i * 2.f - 2, 0.4f, 2}, {i * 2.f - 2, 1.4f, 2}, 0.4f, 16);
        // Gloss runs 0, 0.5, 1 across the three capsules.
        place(b, {.gloss = i / 2.f}, false);
    }
}

const Subject lighting("lighting", [](Studio& studio) {
    buildQuay();
    studio.measuredView("lighting_day", {0, 2.4f, -4}, {0, 1.9f, 2});
    studio.measuredView("lighting_sunward", {40, 3, 70}, {10, 9, 30});
    studio.measuredView("lighting_aerial", {90, 110, -60}, {-20, 0, 90});
    Object::create("Dusk").add<Environment>(Atmosphere::dusk());
    Object::create("Lamp").add<Light>(palette::kLampLight, 7).object().setPosition({-3, 2, 4});
    studio.measuredView("lighting_dusk", {4, 2.4f, -4}, {0, 2.4f, 2});
});

}  // namespace
}  // namespace umber::gallery
