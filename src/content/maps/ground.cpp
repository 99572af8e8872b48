/*
 * Makes the ground's textures and materials, and the shapes that ground is laid out in. A texture
 * is painted in the unit square as a pale mottle with marks over it, then repeated over the world
 * by layTexture according to the metres that one copy covers. The tile, frame, outline and band
 * functions are plain geometry for the map code to build on.
 */
#include "content/maps/ground.h"

#include <utility>

#include "content/kit/noise.h"
#include "content/kit/painter.h"
#include "engine/math/random.h"

namespace umber::content {
namespace {

constexpr int kTextureSize = 256;
// An arc of four steps has five points; plotEdge relies on this for its count.
constexpr int kCornerSteps = 4;

/// Metres covered by one copy of the texture.
float repeatOf(GroundKind kind) {
    switch (kind) {
        case GroundKind::Paving: return 4.5f;
        case GroundKind::Planks: return 4;
        case GroundKind::Slabs: return 10;
        case GroundKind::Turf:
        case GroundKind::Soil: return 5;
        case GroundKind::Track: return 6;
        default: return 9;
    }
}

/// Noise in -1..1 that repeats over the unit square, `cells` times to a side.
float tilingNoise(Vec2 point, int cells) {
    // Cell numbers wrap, so the last cell blends into the first: with 7 cells, x = 0.95 falls in
    // cell 6 and its right neighbour is 7 % 7 = 0. The point must not be negative, as % would then
    // give a negative cell.
    const IVec2 cell(point * float(cells));
    // Easing flattens the noise at the cell borders, where straight blending would show creases.
    const Vec2 inside = glm::smoothstep(Vec2(0), Vec2(1), glm::fract(point * float(cells)));
    const auto at = [&](int x, int y) { return noise::hash((cell.x + x) % cells, (cell.y + y) % cells, cells); };
    return lerp(lerp(at(0, 0), at(1, 0), inside.x), lerp(at(0, 1), at(1, 1), inside.x), inside.y) * 2 - 1;
}

void paintMottle(Painter& p, float blotches, float grit) {
    p.shade(p.area(), [=](Vec2 point) {
        // Two sizes of blotch and a fine grit. At 128 cells on a 256-pixel texture, each grain is
        // two pixels wide.
        return kWhite.shaded(0.93f + (tilingNoise(point, 7) * 0.6f + tilingNoise(point, 19)) * blotches +
                             tilingNoise(point, 128) * grit);
    });
}

/// Stones or boards, each a slightly different shade, with dark joints.
void paintCourses(Painter& p, IVec2 count, float stagger, float joint) {
    for (int row = 0; row < count.y; ++row) {
        // Starts one column early to fill the gap that the stagger leaves at the left. With one
        // column and a stagger of 0.5, an odd row has boards from -0.5 to 0.5 and from 0.5 to 1.5.
        for (int column = -1; column < count.x; ++column) {
            const Vec2 corner = Vec2(column + row % 2 * stagger, row) / Vec2(count);
            const Rect stone{corner, corner + 1.f / Vec2(count)};
            // The wrapped column gives both parts of a board cut by the edge the same shade, so
            // that the texture repeats without a seam.
            p.rect(stone, kBlack.withAlpha(0.07f * noise::hash((column + count.x) % count.x, row)));
            p.frame(stone, joint, kBlack.withAlpha(0.24f));
        }
    }
}

/// Far enough from the edges for a small mark not to be cut off.
Vec2 anywhere(Random& random) {
    return {random.range(0.012f, 0.988f), random.range(0.012f, 0.988f)};
}

void paintBlades(Painter& p, Random& random) {
    for (int i = 0; i < 900; ++i) {
        // A blade is at most 0.018 of the texture, or 9 cm where a copy covers 5 m.
        const Vec2 root = anywhere(random);
        p.line(root, root + random.insideUnitCircle() * 0.018f, 0.007f, i % 2 ? kWhite : kBlack.withAlpha(0.1f));
    }
}

void paintPebbles(Painter& p, Random& random) {
    for (int i = 0; i < 170; ++i) {
        const Vec2 center = anywhere(random);
        // One pebble in eight may grow to twice the usual limit.
        const float radius = random.range(0.003f, i % 8 ? 0.007f : 0.014f);
        // The shadow goes first, so that the stone covers all but its offset rim.
        p.circle(center + radius * 0.6f, radius, kBlack.withAlpha(0.22f))
            .circle(center, radius, kWhite.shaded(random.range(0.8f, 1)));
    }
}

void paintCracks(Painter& p, Random& random) {
    for (int crack = 0; crack < 3; ++crack) {
        Vec2 from = 0.5f + random.insideUnitCircle() * 0.3f;
        const Vec2 drift = normalized(random.insideUnitCircle()) * 0.02f;
        for (int step = 0; step < 8; ++step) {
            const Vec2 to = from + drift + random.insideUnitCircle() * 0.02f;
            // exchange hands over the old end and stores the new one, so each stroke starts where
            // the last stopped.
            p.line(std::exchange(from, to), to, 0.004f, kBlack.withAlpha(0.16f));
        }
    }
}

Image paintGround(GroundKind kind) {
    Image image(kTextureSize, kTextureSize);
    Painter p = Painter(image).part({{0, 0}, Vec2(kTextureSize)});
    // A fixed seed paints the same texture for a kind every time.
    Random random(5);
    // The mottle shades the whole area, so it has to come before the marks.
    paintMottle(p, kind == GroundKind::Paving ? 0.012f : 0.028f, kind == GroundKind::Soil ? 0.02f : 0.04f);
    if (kind == GroundKind::Soil || kind == GroundKind::Turf) paintBlades(p, random);
    if (kind == GroundKind::Track) paintPebbles(p, random);
    if (kind == GroundKind::Asphalt || kind == GroundKind::Slabs) paintCracks(p, random);
    if (kind == GroundKind::Paving) paintCourses(p, {4, 4}, 0, 0.003f);
    if (kind == GroundKind::Slabs) paintCourses(p, {2, 2}, 0, 0.003f);
    if (kind == GroundKind::Planks) paintCourses(p, {1, 12}, 0.5f, 0.004f);
    return image;
}

}  // namespace

MaterialPtr groundMaterial(GroundKind kind) {
    if (kind == GroundKind::Water) return makeMaterial({.shading = Shading::Water});
    if (kind == GroundKind::FarCountry || kind == GroundKind::Undergrowth) return makeMaterial();
    if (kind == GroundKind::Paint) return makeMaterial({.decalLayer = 2});
    const TexturePtr texture = makePaintedTexture([kind] { return paintGround(kind); });
    // Depends on the order of GroundKind: Track and Turf lie one layer above the ground, and Paint
    // has already returned with layer 2. A new kind placed after Track would be layered too.
    return makeMaterial({.texture = texture, .decalLayer = kind >= GroundKind::Track ? 1 : 0});
}

// The uvs come from position alone, so the pattern runs on unbroken between meshes whose positions
// are in world space. Turf at x = 12 gets u = 12 / 5 = 2.4.
void layTexture(Mesh& mesh, GroundKind kind) {
    MeshLists& lists = mesh.edit();
    for (std::size_t i = 0; i < lists.positions.size(); ++i)
        lists.uvs[i] = Vec2(lists.positions[i].x, lists.positions[i].z) / repeatOf(kind);
}

void forEachTile(Rect area, float largest, const std::function<void(Rect)>& visit) {
    // Rounds up, so 70 m with a limit of 38 gives two tiles of 35. An area with no width or depth
    // gives no tiles.
    const IVec2 count(glm::ceil(area.size() / largest));
    // Each corner is worked out from the whole area rather than by adding steps, so neighbours
    // share it and errors do not build up.
    const auto corner = [&](int x, int y) { return area.min + area.size() * Vec2(x, y) / Vec2(count); };
    // Rows go from low y to high, x first. Callers that draw random numbers in `visit` depend on
    // this order.
    for (int y = 0; y < count.y; ++y)
        for (int x = 0; x < count.x; ++x) visit({corner(x, y), corner(x + 1, y + 1)});
}

std::array<Rect, 4> surroundOf(Rect area, float width) {
    const Rect outer = area.grown(width);
    // The first two strips take the corners and the other two fit between them, so none overlap.
    return {{{outer.min, {outer.max.x, area.min.y}},
             {{outer.min.x, area.max.y}, outer.max},
             {{outer.min.x, area.min.y}, {area.min.x, area.max.y}},
             {{area.max.x, area.min.y}, {outer.max.x, area.max.y}}}};
}

Outline plotEdge(Rect plot, CornerRadii radii, float inset, int splits) {
    constexpr Vec2 kCorners[] = {{1, -1}, {1, 1}, {-1, 1}, {-1, -1}};
    plot = plot.grown(-inset);
    const auto point = [&](int corner, int step) {
        // The radius shrinks with the inset to keep the arcs concentric, and stops at zero. A
        // square corner still gives its full number of points, all in one place.
        const float radius = std::max(radii[corner] - inset, 0.f);
        // Corner 0 turns from -90 to 0 degrees, and each later corner carries on from there.
        const float angle = kPi / 2 * (corner - 1 + float(step) / kCornerSteps);
        return plot.center() + kCorners[corner] * (plot.size() / 2.f - radius) +
               Vec2(std::cos(angle), std::sin(angle)) * radius;
    };
    Outline edge;
    for (int corner = 0; corner < 4; ++corner) {
        for (int step = 0; step < kCornerSteps; ++step) edge.push_back(point(corner, step));
        // The first split is the end of the arc, so `splits` must be at least 1. The edge has 4 *
        // (4 + splits) points, 20 by default.
        for (int split = 0; split < splits; ++split)
            edge.push_back(lerp(point(corner, kCornerSteps), point((corner + 1) % 4, 0), float(split) / splits));
    }
    return edge;
}

void addBand(MeshBuilder& b, const Outline& outer, float outerHeight, const Outline& inner, float innerHeight) {
    const auto low = Ring::acrossY(kUp * outerHeight, outer).points,
               high = Ring::acrossY(kUp * innerHeight, inner).points;
    // Points are paired by index, so both edges need the same count and the same starting corner.
    // The remainder closes the loop.
    for (std::size_t i = 0; i < low.size(); ++i) {
        const std::size_t next = (i + 1) % low.size();
        b.quad(low[i], high.at(i), high.at(next), low[next]);
    }
}

}  // namespace umber::content
