/*
 * Builds the GLSL text of the depth, surface and sky programs. An atmosphere's sun, colours and
 * fog are written in as #define constants, so each atmosphere has fragment text of its own, and
 * changing such a value takes a new program. The vertex text is the same for all of them. Macros
 * such as LIT and TEXTURED switch parts of a surface on, and must be defined alike for both stages
 * so that their inputs and outputs match.
 */
#include "engine/render/shaders.h"

#include <fmt/format.h>

#include "engine/render/shadow_atlas.h"

namespace umber::shaders {
namespace {

/// What the surfaces and the sky both know about the air. Colours are sRGB unless they are called light.
constexpr const char* kAir = R"glsl(
uniform vec4 uEye;        // w: seconds
uniform sampler2D uNoise; // rg: the slope of ripples; b: clouds; a: ripple height
out vec4 fragment;

vec3 skyGradient(float height) {
    float low = 1.0 - clamp(height, 0.0, 1.0);
    low *= low;
    return mix(kZenith, kHorizon, low * low);
}
)glsl";

// Repeated squaring stands in for pow: halo is the cosine to the sun to the 8th power and corona
// to the 64th. The disc's soft edge runs from about 2.6 to 2 degrees off the sun's centre. Clouds
// show where the noise passes 1 - kCloudCover: a cover of 0.4 starts them at 0.6, and they are
// densest from 0.65. The 0.3 added to the ray's height keeps the division finite at the horizon.
constexpr const char* kSky = R"glsl(
in vec3 vRay;

void main() {
    vec3 ray = normalize(vRay);
    float facing = max(dot(ray, kTowardSun), 0.0);
    float halo = facing * facing;
    halo *= halo;
    halo *= halo;
    float corona = halo * halo;
    corona *= corona;
    corona *= corona;
    float aboveFog = smoothstep(0.0, 0.14, ray.y);
    vec3 sun = sqrt(kSunLight);
    vec3 color = skyGradient(ray.y) + sun * aboveFog * (0.16 * halo + 0.3 * corona * corona);
    color += sun * smoothstep(0.9990, 0.9994, facing);

    vec2 at = ray.xz / (max(ray.y, 0.0) + 0.3) * 0.3 + uEye.w * vec2(0.0016, 0.0006);
    float density = textureLod(uNoise, at, 0.0).b - (1.0 - kCloudCover);
    // Seen from below, the part of a cloud nearer the horizon is its shaded underside.
    float above = textureLod(uNoise, at - ray.xz * 0.016, 0.0).b - (1.0 - kCloudCover);
    float shade = clamp(0.25 + (above - density) * 5.0 + density * 1.1, 0.0, 1.0);
    vec3 cloud = mix(kCloudLit, kCloudShade, shade) + sun * 0.15 * halo;
    fragment = vec4(mix(color, cloud, smoothstep(0.0, 0.05, density) * aboveFog * 0.95), 1.0);
}
)glsl";

// The near cascade has the left half of the shadow texture and the far one the right, so x goes
// from -1..1 to 0..0.5 or 0.5..1. Far shadows fade into full sun between 0.89 and 0.99 of their
// reach, which hides where they end. Lights are summed in linear terms, and the square root of the
// sum scales the sRGB base. Fog comes after embers and emission, so it veils them too. A uFade of
// 0.5 passes orders 0 to 7 of the pattern, which is 8 pixels of 16.
constexpr const char* kSurface = R"glsl(
uniform vec2 uFog;       // x: 1 / how much the air has thinned; y: 1 / far clip
uniform vec4 uEmission;  // w: gloss
in vec3 vWorld;
in vec4 vColor;

#ifdef TEXTURED
uniform sampler2D uTexture;
in vec2 vUv;
#endif

#ifdef SHADOWS
uniform highp sampler2DShadow uShadows;
// From the sun's axes to -1..1 across each cascade: w scales, then xyz moves.
uniform vec4 uNearShadow;
uniform vec4 uFarShadow;
uniform float uShadowTexel;

float outermost(vec3 v) { return max(max(abs(v.x), abs(v.y)), abs(v.z)); }

float sunlight(vec3 normal) {
    vec3 place = kToSunAxes * vWorld;
    vec3 near = place * uNearShadow.w + uNearShadow.xyz, far = place * uFarShadow.w + uFarShadow.xyz;
    bool isNear = outermost(near) < 0.99;
    // Looking up a point just off the surface stops it from shadowing itself.
    vec3 at = (isNear ? near : far) + kToSunAxes * normal * (2.6 * uShadowTexel);
    float beyond = clamp(outermost(at) * 10.0 - 8.9, 0.0, isNear ? 0.0 : 1.0);
    at = at * vec3(0.25, 0.5, 0.5) + vec3(isNear ? 0.25 : 0.75, 0.5, 0.5);
#ifdef SOFT_SHADOWS
    vec3 a = vec3(0.35, 0.3, 0.0) * uShadowTexel, b = vec3(-0.15, 0.7, 0.0) * uShadowTexel;
    return max(beyond, 0.25 * (texture(uShadows, at + a) + texture(uShadows, at - a) +
                               texture(uShadows, at + b) + texture(uShadows, at - b)));
#else
    return max(beyond, texture(uShadows, at));
#endif
}
#else
float sunlight(vec3 normal) { return 1.0; }
#endif

#ifdef POINT_LIGHTS
uniform vec4 uLights[2 * MAX_POINT_LIGHTS];  // pairs of position with 1 / range squared, and energy
uniform int uLightCount;

vec3 pointLight(vec3 normal) {
    vec3 sum = vec3(0.0);
    for (int i = 0; i < min(uLightCount, MAX_POINT_LIGHTS); ++i) {
        vec3 toLight = uLights[2 * i].xyz - vWorld;
        float squared = dot(toLight, toLight) + 1e-4;
        float falloff = max(1.0 - squared * uLights[2 * i].w, 0.0);
        float facing = max(dot(normal, toLight) * inversesqrt(squared) * 0.8 + 0.2, 0.0);
        sum += uLights[2 * i + 1].rgb * (falloff * falloff * facing);
    }
    return sum;
}
#else
vec3 pointLight(vec3 normal) { return vec3(0.0); }
#endif

#ifdef SCARRED
uniform vec4 _Points[MAX_SCARS];
uniform vec4 _Data[MAX_SCARS];
uniform int _PointsCount;
in vec3 vLocal;

vec3 scar(inout vec4 base) {
    vec4 sum = vec4(0.0);
    for (int i = 0; i < min(_PointsCount, MAX_SCARS); ++i) {
        float radius = max(1.0 - _Points[i].w, 1e-3);
        sum = max(sum, _Data[i] * clamp(1.0 - distance(vLocal, _Points[i].xyz) / radius, 0.0, 1.0));
    }
    if (sum.w > 0.55) discard;
    base.rgb *= 1.0 - min(sum.x * 1.5, 0.85);
    return vec3(1.4, 0.3, 0.05) * sum.z + vec3(1.0, 0.8, 0.4) * sum.y * sum.y;
}
#endif

#ifdef LIT
in vec3 vNormal;

// Close to x to the 64th, without the cost of pow.
float highlight(float x) {
    x = max(x * 8.0 - 7.0, 0.0);
    x *= x;
    x *= x;
    return x * x;
}

vec4 light(vec4 base, vec3 toEye) {
#ifdef WATER
    vec4 swell = texture(uNoise, vWorld.xz * 0.017 + uEye.w * vec2(0.009, 0.005));
    vec4 chop = texture(uNoise, vWorld.zx * vec2(0.071, -0.059) + swell.rg * 0.06 + uEye.w * vec2(0.012, 0.02));
    vec2 slope = swell.rg + chop.rg - 1.0;
    vec3 normal = normalize(vec3(slope.x, 3.0, slope.y));
    // Thin bright threads where the chop passes through a height, on the tops of the swell only.
    float thread = (1.0 - smoothstep(0.008, 0.028, abs(chop.a - 0.64))) * smoothstep(0.42, 0.62, swell.a);
    float patches = smoothstep(0.49, 0.53, mix(swell.a, chop.a, 0.55));
    base.rgb = base.rgb * (0.9 + 0.14 * swell.a) + vec3(0.02, 0.045, 0.035) * patches + thread * 0.3;
#else
    vec3 normal = normalize(gl_FrontFacing ? vNormal : -vNormal);
#endif
    float facing = dot(normal, kTowardSun);
    vec3 sun = kSunLight * sunlight(normal);
    // A little bounce from the sun's side tells apart the walls that are all in shade.
    vec3 ambient = mix(kGroundLight, kSkyLight, normal.y * 0.35 + 0.65) * (1.0 + 0.2 * facing);
    vec3 color = base.rgb * sqrt(ambient + sun * max(facing, 0.0) + pointLight(normal));

#if defined(GLOSSY) || defined(WATER)
    float cosine = max(dot(normal, toEye), 0.0);
    vec3 mirrored = 2.0 * cosine * normal - toEye;
    float grazing = (1.0 - cosine) * (1.0 - cosine);
    float glint = highlight(dot(mirrored, kTowardSun));
#ifdef WATER
    float mirror = 0.04 + 0.55 * grazing * grazing;
    color = mix(color, skyGradient(abs(mirrored.y)), mirror) + sun * (0.15 * glint + smoothstep(0.55, 0.7, glint) * 0.6);
#else
#ifdef WINDOWS
    float window = 1.0 - base.a;
#else
    float window = 0.0;
#endif
    float gloss = max(uEmission.w, window);
    float mirror = gloss * (0.16 + 0.5 * grazing * grazing);
    vec3 surroundings = skyGradient(mirrored.y) * clamp(1.0 + mirrored.y * 4.0, 0.45, 1.0);
    color = mix(color, surroundings, mirror) + sun * (glint * gloss * 0.7);
    color = mix(color, kWindowLight, window * max(kWindowLight.r, max(kWindowLight.g, kWindowLight.b)));
#endif
    base.a += (1.0 - base.a) * mirror;
#endif
    return vec4(color, base.a);
}
#endif

#ifdef FADED
uniform float uFade;  // share of the pixels drawn

// Where this pixel comes in a 4 by 4 ordered pattern, from 0 to 1: each sixteenth of fade leaves out one more pixel of
// every sixteen, spread evenly, so the surface thins rather than breaking into blotches.
float screenDoor() {
    const float kOrder[16] = float[16](0.0, 8.0, 2.0, 10.0, 12.0, 4.0, 14.0, 6.0, 3.0, 11.0, 1.0, 9.0, 15.0, 7.0, 13.0, 5.0);
    ivec2 cell = ivec2(gl_FragCoord.xy) & 3;
    return (kOrder[cell.y * 4 + cell.x] + 0.5) / 16.0;
}
#endif

void main() {
#ifdef FADED
    if (screenDoor() >= uFade) discard;
#endif
    vec4 color = vColor;
#ifdef TEXTURED
    color *= texture(uTexture, vUv);
#endif
#ifdef CUTOUT
    if (color.a < 0.5) discard;
#endif
#ifdef SCARRED
    vec3 embers = scar(color);
#endif
    vec3 toEye = uEye.xyz - vWorld;
    float range = length(toEye);
#ifdef LIT
    color = light(color, toEye / range);
#endif
#ifdef SCARRED
    color.rgb += embers;
#endif
#ifdef EMISSIVE
    color.rgb += uEmission.rgb;
#endif
#ifdef FOGGED
    // The haze stops short of hiding the hills; only the far clip takes the last of them.
    float haze = 0.86 * clamp((range * uFog.x - kFogStart) / kFogDepth, 0.0, 1.0);
    float farFade = clamp((range * uFog.y - 0.75) / 0.25, 0.0, 1.0);
    float clarity = (1.0 - haze) * (1.0 - farFade * farFade);
#ifdef ADDITIVE
    color.rgb *= clarity;
#else
    color.rgb = mix(skyGradient(-toEye.y / range), color.rgb, clarity);
#endif
#endif
#ifdef SOLID
    color.a = 1.0;
#endif
    fragment = color;
}
)glsl";

// The exponent makes GLSL read even a whole number as a float, where a bare 2 would be an int.
std::string literal(float value) {
    return fmt::format("{:e}", value);
}
std::string literal(Vec3 value) {
    return fmt::format("vec3({:e}, {:e}, {:e})", value.x, value.y, value.z);
}
std::string literal(Color value) {
    return literal(Vec3(value.r, value.g, value.b));
}
// Both glm and GLSL build a matrix from columns, so they go in as they come, with no transposing.
std::string literal(const Mat3& value) {
    return fmt::format("mat3({}, {}, {})", literal(value[0]), literal(value[1]), literal(value[2]));
}

std::string constantsOf(const Atmosphere& air) {
    std::string text;
    const auto define = [&](const char* name, auto value) {
        text += fmt::format("#define {} {}\n", name, literal(value));
    };
    define("kTowardSun", air.towardSun());
    // Asking ShadowAtlas for the axes keeps the shader's shadow lookup in step with it.
    define("kToSunAxes", ShadowAtlas::toSunAxes(air.towardSun()));
    // Sun, sky and ground go in as linear light, because the surface shader adds them up before it
    // takes the square root.
    define("kSunLight", linear(air.sunColor) * air.sunIntensity);
    define("kSkyLight", linear(air.skyLight));
    define("kGroundLight", linear(air.groundLight));
    // From here on the colours stay as they are, since they are mixed in after that square root.
    define("kWindowLight", air.windowLight);
    define("kZenith", air.zenith);
    define("kHorizon", air.horizon);
    define("kCloudLit", air.cloudLit);
    define("kCloudShade", air.cloudShade);
    define("kCloudCover", air.cloudCover);
    define("kFogStart", air.fogStart);
    // At least 1, since the shader divides by it. A start of 50 and an end of 250 give 200, so a
    // scaled range of 150 is half way and gets a haze of 0.43.
    define("kFogDepth", std::max(air.fogEnd - air.fogStart, 1.f));
    return text;
}

}  // namespace

// Here uTransform must lead straight to clip space, while in the surface shader it stops at the
// world.
const char* const kDepthVertex = R"glsl(
uniform mat4 uTransform;
layout(location = 0) in vec3 aPosition;

void main() { gl_Position = uTransform * vec4(aPosition, 1.0); }
)glsl";

const char* const kDepthFragment = "void main() {}";

// The cofactors divided by the determinant are the inverse transpose, which keeps normals upright
// on surfaces under uneven scale: stretching x by 2 halves the normal's x. The division also
// carries the sign that a mirrored object needs. The normal's length is left to the fragment
// stage. Scars are placed by the untransformed position, so they stay put on a moving object.
const char* const kSurfaceVertex = R"glsl(
uniform mat4 uViewProjection;
uniform mat4 uTransform;
uniform vec4 uColor;
uniform vec4 uTiling;
layout(location = 0) in vec3 aPosition;
layout(location = 3) in vec4 aColor;
out vec3 vWorld;
out vec4 vColor;
#ifdef LIT
layout(location = 1) in vec3 aNormal;
out vec3 vNormal;
#endif
#ifdef TEXTURED
layout(location = 2) in vec2 aUv;
out vec2 vUv;
#endif
#ifdef SCARRED
out vec3 vLocal;
#endif

void main() {
    vWorld = (uTransform * vec4(aPosition, 1.0)).xyz;
    gl_Position = uViewProjection * vec4(vWorld, 1.0);
    vColor = aColor * uColor;
#ifdef LIT
    mat3 axes = mat3(uTransform);
    mat3 cofactors = mat3(cross(axes[1], axes[2]), cross(axes[2], axes[0]), cross(axes[0], axes[1]));
    vNormal = cofactors * aNormal / dot(axes[0], cofactors[0]);
#endif
#ifdef TEXTURED
    vUv = aUv * uTiling.xy + uTiling.zw;
#endif
#ifdef SCARRED
    vLocal = aPosition;
#endif
}
)glsl";

// Needs no vertex buffer: vertices 0, 1 and 2 land at (-1, -1), (-1, 3) and (3, -1), one triangle
// that covers the whole screen. With z equal to w it lies at the far plane, behind the solid
// things drawn before it.
const char* const kSkyVertex = R"glsl(
uniform mat4 uRays;
out vec3 vRay;

void main() {
    vec2 corner = vec2(gl_VertexID == 2 ? 3.0 : -1.0, gl_VertexID == 1 ? 3.0 : -1.0);
    vRay = mat3(uRays) * vec3(corner, 1.0);
    gl_Position = vec4(corner, 1.0, 1.0);
}
)glsl";

// The constants must come first, as the code after them uses their names, and the air before the
// surface, which calls skyGradient.
std::string surfaceFragment(const Atmosphere& air) {
    return constantsOf(air) + kAir + kSurface;
}
// Sharing the air with the surfaces makes their fog fade towards the same gradient that the sky
// shows.
std::string skyFragment(const Atmosphere& air) {
    return constantsOf(air) + kAir + kSky;
}

}  // namespace umber::shaders
