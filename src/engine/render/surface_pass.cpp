#include "engine/render/surface_pass.h"

#include <utility>

#include <fmt/format.h>

#include "engine/render/noise_texture.h"
#include "engine/render/shaders.h"
#include "engine/render/shadow_atlas.h"

namespace umber {
namespace {

enum TextureUnit { kMaterialUnit, kShadowUnit, kNoiseUnit };

enum Feature : unsigned {
    kTextured = 1 << 0,
    kCutout = 1 << 1,
    kLit = 1 << 2,
    kGlossy = 1 << 3,
    kWater = 1 << 4,
    kScarred = 1 << 5,
    kShadows = 1 << 6,
    kSoftShadows = 1 << 7,
    kPointLights = 1 << 8,
};

/// In the order of the bits above.
constexpr std::array kFeatureDefines{"TEXTURED", "CUTOUT",  "LIT",          "GLOSSY",        "WATER",
                                     "SCARRED",  "SHADOWS", "SOFT_SHADOWS", "POINT_LIGHTS 4"};
constexpr int kLightsPerSurface = 4;
constexpr int kMaxScars = 200;
constexpr float kThinAirHeight = 110;  // Metres of climb for which one sees as far again.
constexpr float kFarFadeShare = 0.3f;  // How much of the way to the far clip things take to fade out.

std::string definesOf(unsigned features) {
    std::string defines = fmt::format("#define MAX_SCARS {}\n", kMaxScars);
    for (std::size_t bit = 0; bit < kFeatureDefines.size(); ++bit) {
        if (features >> bit & 1) defines += fmt::format("#define {}\n", kFeatureDefines[bit]);
    }
    return defines;
}

unsigned featuresOf(const Material& material, const Lighting& lighting) {
    unsigned features = (material.texture ? kTextured : 0u) | (material.blend == Blend::Cutout ? kCutout : 0u);
    if (material.shading == Shading::Unlit) return features;
    features |= kLit;
    if (lighting.shadows) features |= lighting.softShadows ? kShadows | kSoftShadows : kShadows;
    if (material.shading == Shading::Water) return features | kWater;
    if (material.shading == Shading::Scarred) features |= kScarred;
    return material.gloss > 0 || material.windows ? features | kGlossy : features;
}

/// The point lights that reach one item, as the shader wants them.
struct NearbyLights {
    std::array<Vec4, 2 * kLightsPerSurface> packed{};
    int count = 0;

    NearbyLights(std::span<const PointLight> lights, const Bounds& bounds) {
        for (const PointLight& light : lights) {
            if (distance(glm::clamp(light.position, bounds.min, bounds.max), light.position) >= light.range) continue;
            packed[2 * count] = Vec4(light.position, 1 / (light.range * light.range));
            packed[2 * count + 1] = Vec4(light.energy, 0);
            if (++count == kLightsPerSurface) break;
        }
    }
};

Vec4 fogOf(const Lighting& lighting) {
    if (lighting.view.lens.orthographic) return Vec4(0);
    const Atmosphere& air = lighting.atmosphere;
    const float thinning = 1 + std::max(lighting.view.pose.position.y, 0.f) / kThinAirHeight;
    const float depth = std::max(air.fogEnd - air.fogStart, 1.f);
    return {1 / (depth * thinning), -air.fogStart / depth, 1 / (lighting.view.lens.farClip * kFarFadeShare),
            1 - 1 / kFarFadeShare};
}

/// An orthographic picture is lit as if from far back, so that reflections do not fan out from its middle.
Vec3 eyeOf(const View& view) {
    return view.pose.position - view.forward() * (view.lens.orthographic ? 20 * view.lens.orthographicSize : 0);
}

void setAir(const gl::Program& program, const Lighting& lighting) {
    const Atmosphere& air = lighting.atmosphere;
    gl::set(program.uniform("uEye"), Vec4(eyeOf(lighting.view), lighting.seconds));
    gl::set(program.uniform("uTowardSun"), Vec4(air.towardSun(), 0));
    gl::set(program.uniform("uSunLight"), Vec4(linear(air.sunColor) * air.sunIntensity, 0));
    gl::set(program.uniform("uZenith"), air.zenith);
    gl::set(program.uniform("uHorizon"), air.horizon);
}

void setLighting(const gl::Program& program, const Lighting& lighting) {
    const Atmosphere& air = lighting.atmosphere;
    const Color windows = air.windowLight;
    setAir(program, lighting);
    gl::set(program.uniform("uViewProjection"), lighting.view.viewProjection);
    gl::set(program.uniform("uSkyLight"), Vec4(linear(air.skyLight), 0));
    gl::set(program.uniform("uGroundLight"), Vec4(linear(air.groundLight), 0));
    gl::set(program.uniform("uWindowLight"), windows.withAlpha(std::max({windows.r, windows.g, windows.b})));
    gl::set(program.uniform("uFog"), fogOf(lighting));
    if (const ShadowAtlas* shadows = lighting.shadows) {
        using enum ShadowAtlas::Cascade;
        gl::set(program.uniform("uNearShadow"), shadows->matrix(kNear));
        gl::set(program.uniform("uFarShadow"), shadows->matrix(kFar));
        gl::set(program.uniform("uShadowTexel"),
                Vec4(shadows->texelSize(kNear), shadows->texelSize(kFar), 1.f / shadows->cascadeSize(), 0));
    }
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

}  // namespace

struct SurfacePass::Variant {
    gl::Program program;
    int transform = program.uniform("uTransform");
    int normalTransform = program.uniform("uNormalTransform");
    int color = program.uniform("uColor");
    int tiling = program.uniform("uTiling");
    int emission = program.uniform("uEmission");
    int surface = program.uniform("uSurface");
    int lights = program.uniform("uLights");
    int batch = 0;

    explicit Variant(unsigned features)
        : program(shaders::kSurfaceVertex, shaders::surfaceFragment(), definesOf(features)) {
        program.setSampler("uShadows", kShadowUnit);
        program.setSampler("uNoise", kNoiseUnit);
    }

    void setMaterial(const Material& material, Color tint) const {
        const Color glow = material.emission;
        gl::set(color, material.color * tint);
        gl::set(tiling, Vec4(material.textureScale, material.textureOffset));
        gl::set(emission, glow.withAlpha(material.gloss));
        gl::set(surface,
                Vec4(material.fogged, material.windows, material.blend == Blend::Additive, !material.seeThrough()));
        for (const auto& [name, values] : material.vectorArrays) gl::set(program.uniform(name.c_str()), values);
        for (const auto& [name, value] : material.integers) gl::set(program.uniform(name.c_str()), value);
        if (material.texture) gl::bind(*material.texture, kMaterialUnit);
    }
};

SurfacePass::SurfacePass()
    : depth_(shaders::kDepthVertex, shaders::kDepthFragment),
      sky_(shaders::kSkyVertex, shaders::skyFragment()),
      noise_(makeNoiseTexture()) {
    sky_.setSampler("uNoise", kNoiseUnit);
}

SurfacePass::~SurfacePass() = default;

SurfacePass::Variant& SurfacePass::variant(unsigned features) {
    std::unique_ptr<Variant>& found = variants_[features];
    if (!found) found = std::make_unique<Variant>(features);
    return *found;
}

void SurfacePass::draw(std::span<const DrawItem* const> items, const Lighting& lighting) {
    // A painter may draw a picture of its own, which must not happen between two items.
    for (const DrawItem* item : items) {
        if (item->material->texture) item->material->texture->image();
    }
    ++batch_;
    current_ = nullptr;
    if (lighting.shadows) lighting.shadows->bind(kShadowUnit);
    for (const DrawItem* item : items) draw(*item, lighting);
}

void SurfacePass::draw(const DrawItem& item, const Lighting& lighting) {
    const unsigned features = featuresOf(*item.material, lighting);
    const bool takesLights = (features & (kLit | kWater)) == kLit;
    const NearbyLights lights(takesLights ? lighting.lights : std::span<const PointLight>(), item.bounds);
    Variant& shader = variant(lights.count > 0 ? features | kPointLights : features);
    if (std::exchange(current_, &shader) != &shader) shader.program.use();
    if (std::exchange(shader.batch, batch_) != batch_) setLighting(shader.program, lighting);

    if (features & kWater) gl::bind(*noise_, kNoiseUnit);
    if (features & kScarred) gl::set(shader.program.uniform("_PointsCount"), 0);
    if (features & kLit) gl::set(shader.normalTransform, Mat4(glm::transpose(inverse(Mat3(item.transform)))));
    if (lights.count > 0) gl::set(shader.lights, lights.packed);
    gl::set(shader.transform, item.transform);
    shader.setMaterial(*item.material, item.tint);
    gl::apply(stateOf(item));
    gl::draw(*item.mesh);
}

void SurfacePass::drawSky(const Lighting& lighting) {
    const View& view = lighting.view;
    const Atmosphere& air = lighting.atmosphere;
    const Vec2 spread = view.lens.orthographic ? Vec2(0.5f) : view.halfExtent(1);
    sky_.use();
    setAir(sky_, lighting);
    gl::set(sky_.uniform("uRays"), composeMatrix(Vec3(0), view.pose.rotation, Vec3(spread, 1)));
    gl::set(sky_.uniform("uCloudLit"), air.cloudLit.withAlpha(air.cloudCover));
    gl::set(sky_.uniform("uCloudShade"), air.cloudShade);
    gl::bind(*noise_, kNoiseUnit);
    gl::apply({.cull = gl::Cull::None, .depthWrite = false});
    gl::drawFullScreen();
}

}  // namespace umber
