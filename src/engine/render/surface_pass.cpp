/*
 * Draws the world's surfaces and sky with programs built on demand for each atmosphere and set of
 * features. For each item, `draw` derives the features from its material and the lighting, finds
 * the matching `Variant`, and sets just what has changed since the last item. `current_` remembers
 * the program in use and `batch_` numbers the calls, so that lighting is set once per variant and
 * call. The `prepare` methods go through the same steps ahead of time, so that the driver's work
 * is done before an item is first seen.
 */
#include "engine/render/surface_pass.h"

#include <map>
#include <optional>
#include <set>
#include <utility>

#include <fmt/format.h>

#include "engine/render/noise_texture.h"
#include "engine/render/shaders.h"
#include "engine/render/shadow_atlas.h"

namespace umber {
namespace {

// `Variant` assigns units to the shadow and noise samplers alone. In OpenGL a sampler left
// unassigned reads unit 0, so the material's has to stay first.
enum TextureUnit { kMaterialUnit, kShadowUnit, kNoiseUnit };

enum Feature : unsigned {
    // The position of a bit is also its index in `kFeatureDefines`, so a new feature needs an
    // entry at the same place in both.
    kTextured = 1 << 0,
    kCutout = 1 << 1,
    kLit = 1 << 2,
    kGlossy = 1 << 3,
    kWater = 1 << 4,
    kScarred = 1 << 5,
    kShadows = 1 << 6,
    kSoftShadows = 1 << 7,
    /// One to `kLightsPerSurface`, counted by a uniform: a variant of its own for each count cost more than a
    /// megabyte of the driver's code apiece, for the few surfaces that a light reaches.
    kPointLights = 1 << 8,
    kWindows = 1 << 9,
    kEmissive = 1 << 10,
    kFogged = 1 << 11,
    kAdditive = 1 << 12,
    kSolid = 1 << 13,
    /// Leaves out a share of the pixels: a variant of its own, since a fragment that may be left out cannot have its
    /// depth tested before it is shaded, and the others should not pay for that.
    kFaded = 1 << 14,
};

/// In the order of the bits above.
constexpr std::array kFeatureDefines{"TEXTURED", "CUTOUT",  "LIT",          "GLOSSY",       "WATER",
                                     "SCARRED",  "SHADOWS", "SOFT_SHADOWS", "POINT_LIGHTS", "WINDOWS",
                                     "EMISSIVE", "FOGGED",  "ADDITIVE",     "SOLID",        "FADED"};
constexpr std::size_t kAtmospheresKept = 8;
constexpr int kLightsPerSurface = 4;
constexpr int kMaxScars = 200;
constexpr float kThinAirHeight = 110;  // Metres of climb for which one sees as far again.

std::string definesOf(unsigned features) {
    std::string defines =
        fmt::format("#define MAX_SCARS {}\n#define MAX_POINT_LIGHTS {}\n", kMaxScars, kLightsPerSurface);
    for (std::size_t bit = 0; bit < kFeatureDefines.size(); ++bit) {
        // Features 5, which is `kTextured | kLit`, define TEXTURED and LIT.
        if (features >> bit & 1) defines += fmt::format("#define {}\n", kFeatureDefines[bit]);
    }
    return defines;
}

unsigned featuresOf(const Material& material, const Lighting& lighting, bool faded = false) {
    const auto when = [](bool condition, Feature feature) { return condition ? feature : 0u; };
    // A see-through material never takes the faded variant, so fading does not add a program for
    // it.
    const unsigned plain = when(faded && !material.seeThrough(), kFaded) |
                           when(material.texture != nullptr, kTextured) |
                           when(material.blend == Blend::Cutout, kCutout) |
                           when(material.blend == Blend::Additive, kAdditive) | when(!material.seeThrough(), kSolid) |
                           when(material.fogged, kFogged) | when(linear(material.emission) != Vec3(0), kEmissive);
    // Unlit materials leave before the lighting is looked at, so the same variant serves them with
    // and without shadows.
    if (material.shading == Shading::Unlit) return plain;
    const unsigned lit = plain | kLit | when(lighting.shadows, kShadows) | when(lighting.softShadows, kSoftShadows);
    // Water ignores scars, windows and gloss, which keeps those settings from multiplying its
    // variants.
    if (material.shading == Shading::Water) return lit | kWater;
    return lit | when(material.shading == Shading::Scarred, kScarred) | when(material.windows, kWindows) |
           when(material.gloss > 0 || material.windows, kGlossy);
}

/// The point lights that reach one item, as the shader wants them.
struct NearbyLights {
    // Two vectors for each light: its position with the inverse square of its range, then its
    // energy.
    std::array<Vec4, 2 * kLightsPerSurface> packed{};
    int count = 0;

    NearbyLights(std::span<const PointLight> lights, const Bounds& bounds) {
        for (const PointLight& light : lights) {
            // Measures from the light to the nearest point of the box: a light 2 m outside with a
            // range of 1.5 is passed over. A range of zero is passed over too, so the division
            // below never meets it.
            if (distance(glm::clamp(light.position, bounds.min, bounds.max), light.position) >= light.range) continue;
            packed[2 * count] = Vec4(light.position, 1 / (light.range * light.range));
            packed[2 * count + 1] = Vec4(light.energy, 0);
            // The first four that reach the item are taken, in the order of the list and not by
            // distance or strength.
            if (++count == kLightsPerSurface) break;
        }
    }

    unsigned feature() const { return count == 0 ? 0u : unsigned(kPointLights); }
};

Vec2 fogOf(const View& view) {
    if (view.lens.orthographic) return Vec2(0);
    // At a height of 110 m with a far clip of 500 this gives (0.5, 0.002). Heights below zero
    // count as zero, which keeps the divisor at 1 or more.
    return 1.f / Vec2(1 + std::max(view.pose.position.y, 0.f) / kThinAirHeight, view.lens.farClip);
}

/// An orthographic picture is lit as if from far back, so that reflections do not fan out from its middle.
Vec3 eyeOf(const View& view) {
    return view.pose.position - view.forward() * (view.lens.orthographic ? 20 * view.lens.orthographicSize : 0);
}

// Sets what is the same for all items of one picture. The program must already be in use, and the
// shadow cascades aimed.
void setLighting(const gl::Program& program, const Lighting& lighting) {
    gl::set(program.uniform("uEye"), Vec4(eyeOf(lighting.view), lighting.seconds));
    gl::set(program.uniform("uViewProjection"), lighting.view.viewProjection);
    gl::set(program.uniform("uFog"), fogOf(lighting.view));
    // Without shadows the variant is built without SHADOWS, so there is nothing further to set.
    if (!lighting.shadows) return;
    gl::set(program.uniform("uNearShadow"), lighting.shadows->placement(ShadowAtlas::kNear));
    gl::set(program.uniform("uFarShadow"), lighting.shadows->placement(ShadowAtlas::kFar));
    gl::set(program.uniform("uShadowTexel"), 1.f / lighting.shadows->cascadeSize());
}

gl::State stateOf(const DrawItem& item) {
    const Material& material = *item.material;
    return {
        .blend = material.blend,
        .cull = item.cull(),
        .mirrored = item.mirrored(),
        .depthTest = !material.alwaysOnTop,
        .depthWrite = !material.seeThrough(),
        .depthBias = -float(material.decalLayer),
    };
}

/// What the driver's code for a variant depends on: the features, the blending and depth, and the sampling.
std::uint64_t preparedKey(unsigned features, const gl::State& state, const Material& material) {
    // Each part has its own bits: filter from 0, wrap from 2, depth writing at 6, depth testing at
    // 7, blending from 8 and features from 16. An enum that outgrows its gap would make different
    // states look alike.
    const Sampling sampling = material.texture ? material.texture->sampling() : Sampling{};
    return std::uint64_t(features) << 16 | std::uint64_t(state.blend) << 8 | std::uint64_t(state.depthTest) << 7 |
           std::uint64_t(state.depthWrite) << 6 | std::uint64_t(sampling.wrap) << 2 | std::uint64_t(sampling.filter);
}

}  // namespace

// One compiled program with the places of its uniforms. `program` has to be declared first, since
// the initialisers after it ask it for those places.
struct SurfacePass::Variant {
    gl::Program program;
    int transform = program.uniform("uTransform");
    int color = program.uniform("uColor");
    int tiling = program.uniform("uTiling");
    int emission = program.uniform("uEmission");
    int lights = program.uniform("uLights");
    int lightCount = program.uniform("uLightCount");
    int fade = program.uniform("uFade");
    // The `batch_` for which the lighting was last set; `prepare` puts it back to 0 so that the
    // next draw sets it again.
    int batch = 0;

    Variant(unsigned features, const Atmosphere& atmosphere)
        : program(shaders::kSurfaceVertex, shaders::surfaceFragment(atmosphere), definesOf(features)) {
        program.setSampler("uShadows", kShadowUnit);
        program.setSampler("uNoise", kNoiseUnit);
    }

    // Writes to the program in use, so that must be this one. The gloss travels in the alpha of
    // the emission.
    void setMaterial(const Material& material, Color tint) const {
        gl::set(color, material.color * tint);
        gl::set(tiling, Vec4(material.textureScale, material.textureOffset));
        gl::set(emission, material.emission.withAlpha(material.gloss));
        // These names come from the material, so unlike the fixed uniforms they are looked up on
        // each call.
        for (const auto& [name, values] : material.vectorArrays) gl::set(program.uniform(name.c_str()), values);
        for (const auto& [name, value] : material.integers) gl::set(program.uniform(name.c_str()), value);
        if (material.texture) gl::bind(*material.texture, kMaterialUnit);
    }
};

/// The programs of one atmosphere.
struct SurfacePass::Shaders {
    explicit Shaders(const Atmosphere& atmosphere) : atmosphere(atmosphere) {}

    // Builds a program only the first time its features are asked for. The nodes of a map stay in
    // place, so `current_` remains valid as others are added.
    Variant& variant(unsigned features) { return variants.try_emplace(features, features, atmosphere).first->second; }

    Atmosphere atmosphere;
    std::map<unsigned, Variant> variants;
    std::optional<gl::Program> sky;
    /// Variants that have been drawn with, each with a state and sampling, as told by `preparedKey`.
    std::set<std::uint64_t> prepared;
    bool skyPrepared = false;
    bool used = true;  ///< Since `markUnused`.
};

SurfacePass::SurfacePass() : depth_(shaders::kDepthVertex, shaders::kDepthFragment), noise_(makeNoiseTexture()) {}

// Defined here because `Shaders` is complete only in this file, and destroying the list needs its
// full type.
SurfacePass::~SurfacePass() = default;

SurfacePass::Shaders& SurfacePass::shadersFor(const Atmosphere& atmosphere) {
    auto found = std::ranges::find(shaders_, atmosphere, &Shaders::atmosphere);
    if (found == shaders_.end()) {
        // The list runs from the latest used to the longest unused, so the last is the one to give
        // up when the ninth atmosphere arrives.
        if (shaders_.size() == kAtmospheresKept) shaders_.pop_back();
        found = shaders_.insert(shaders_.end(), std::make_unique<Shaders>(atmosphere));
    }
    // Brings the one found to the front and keeps the order of the rest: asking for C in A, B, C
    // gives C, A, B.
    std::rotate(shaders_.begin(), found, found + 1);
    shaders_.front()->used = true;
    return *shaders_.front();
}

// Starts a round: mark, then draw or prepare whatever is still wanted, then call `letUnusedGo`.
// Each use of an atmosphere through `shadersFor` sets its mark again.
void SurfacePass::markUnused() {
    for (const std::unique_ptr<Shaders>& shaders : shaders_) shaders->used = false;
}

void SurfacePass::letUnusedGo() {
    std::erase_if(shaders_, [](const std::unique_ptr<Shaders>& shaders) { return !shaders->used; });
    // The variant it points to may have just been destroyed.
    current_ = nullptr;
}

void SurfacePass::draw(std::span<const DrawItem* const> items, const Lighting& lighting) {
    // A painter may draw a picture of its own, which must not happen between two items.
    for (const DrawItem* item : items) {
        if (item->material->texture) item->material->texture->paint();
    }
    // A new number makes each variant set its lighting again when it is first used in this call.
    ++batch_;
    // Another program may have come into use since the last call, and `shadersFor` below may
    // destroy the variant that this points to.
    current_ = nullptr;
    if (lighting.shadows) lighting.shadows->bind(kShadowUnit);
    Shaders& shaders = shadersFor(lighting.atmosphere);
    for (const DrawItem* item : items) draw(*item, lighting, shaders);
}

void SurfacePass::draw(const DrawItem& item, const Lighting& lighting, Shaders& shaders) {
    const unsigned features = featuresOf(*item.material, lighting, item.fade < 1);
    // Lit surfaces other than water take point lights; the rest get an empty list and so no
    // `kPointLights` bit.
    const bool takesLights = (features & (kLit | kWater)) == kLit;
    const NearbyLights lights(takesLights ? lighting.lights : std::span<const PointLight>(), item.bounds);
    Variant& shader = shaders.variant(features | lights.feature());
    // The program has to be in use before anything below, or the uniforms would go to the previous
    // one.
    if (std::exchange(current_, &shader) != &shader) shader.program.use();
    if (std::exchange(shader.batch, batch_) != batch_) setLighting(shader.program, lighting);

    if (features & kWater) gl::bind(*noise_, kNoiseUnit);
    // A default that `setMaterial` may overwrite from the material's integers. Without it, an item
    // that gives no count would inherit the one of the item drawn before it.
    if (features & kScarred) gl::set(shader.program.uniform("_PointsCount"), 0);
    if (lights.count > 0) {
        gl::set(shader.lights, lights.packed);
        gl::set(shader.lightCount, lights.count);
    }
    gl::set(shader.transform, item.transform);
    if (features & kFaded) gl::set(shader.fade, item.fade);
    shader.setMaterial(*item.material, item.tint);
    gl::apply(stateOf(item));
    gl::draw(*item.mesh);
}

bool SurfacePass::prepare(const DrawItem& item, const Lighting& lighting, bool withPointLights) {
    const Material& material = *item.material;
    bool built = false;
    for (const bool faded : {false, true}) {
        if (faded && !item.mayFade) break;
        // The call stands before `|| built`, so the faded variant is prepared even when the plain
        // one has just been built.
        built = prepare(item, featuresOf(material, lighting, faded), lighting, withPointLights) || built;
    }
    return built;
}

bool SurfacePass::prepare(const DrawItem& item, unsigned features, const Lighting& lighting, bool withPointLights) {
    const Material& material = *item.material;
    const bool takesLights = (features & (kLit | kWater)) == kLit;
    const gl::State state = stateOf(item);
    Shaders& shaders = shadersFor(lighting.atmosphere);
    bool built = false;
    // Prepares the variant without point lights first, then the one with them. One such variant is
    // enough, as the number of lights is a uniform.
    for (const unsigned lights : {0u, unsigned(kPointLights)}) {
        if (lights != 0 && (!takesLights || !withPointLights)) break;
        // Inserting doubles as the test: a key already there means that this combination has been
        // drawn with, and there is nothing to do.
        if (!shaders.prepared.insert(preparedKey(features | lights, state, material)).second) continue;
        Variant& shader = shaders.variant(features | lights);
        shader.program.use();
        // The program was switched without the bookkeeping of `draw`, so what `current_` says no
        // longer holds.
        current_ = nullptr;
        shader.batch = 0;
        setLighting(shader.program, lighting);
        if (lighting.shadows) lighting.shadows->bind(kShadowUnit);
        if (features & kWater) gl::bind(*noise_, kNoiseUnit);
        // Every corner at the origin: the triangle covers no pixel, but the driver builds all it would need.
        gl::set(shader.transform, Mat4(0));
        if (features & kFaded) gl::set(shader.fade, 1.f);
        shader.setMaterial(material, item.tint);
        gl::apply(state);
        gl::draw(*item.mesh, 0, 1);
        built = true;
    }
    return built;
}

bool SurfacePass::prepareSky(const Lighting& lighting) {
    // Sets the flag and reads its old value in one step, so the sky is prepared once for as long
    // as the atmosphere's programs are kept.
    if (std::exchange(shadersFor(lighting.atmosphere).skyPrepared, true)) return false;
    // Unlike the triangle in `prepare`, this fills the bound target with a real sky, so whatever
    // is to be seen there has to be drawn afterwards.
    drawSky(lighting);
    current_ = nullptr;
    return true;
}

void SurfacePass::drawSky(const Lighting& lighting) {
    const View& view = lighting.view;
    // Half the size of the view at a distance of 1. An orthographic view has parallel rays and no
    // such spread, so a fixed one stands in to give the sky some breadth.
    const Vec2 spread = view.lens.orthographic ? Vec2(0.5f) : view.halfExtent(1);
    std::optional<gl::Program>& sky = shadersFor(lighting.atmosphere).sky;
    if (!sky) sky.emplace(shaders::kSkyVertex, shaders::skyFragment(lighting.atmosphere));
    sky->setSampler("uNoise", kNoiseUnit);
    gl::set(sky->uniform("uEye"), Vec4(view.pose.position, lighting.seconds));
    // Scales the screen's corners by the spread and turns them with the camera. The translation is
    // zero because these are directions: half extents of (1, 0.5) take the corner (1, 1) to (1,
    // 0.5) before the turn.
    gl::set(sky->uniform("uRays"), composeMatrix(Vec3(0), view.pose.rotation, Vec3(spread, 1)));
    gl::bind(*noise_, kNoiseUnit);
    // Leaves the depth as it was, so the sky cannot hide a surface drawn after it.
    gl::apply({.cull = gl::Cull::None, .depthWrite = false});
    gl::drawFullScreen();
}

}  // namespace umber
