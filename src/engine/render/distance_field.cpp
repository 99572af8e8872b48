/*
 * Turns coverage into signed distances in three stages. Pixels beside the outline first get an
 * estimated crossing point, sweeps then pass those points from neighbour to neighbour, and the
 * distance to the point each pixel kept takes its sign from the coverage.
 */
#include "engine/render/distance_field.h"

namespace umber {
namespace {

/// Where the outline crosses a pixel that it partly covers: off its centre, against the slope of the coverage.
Vec2 outlinePoint(std::span<const float> coverage, IVec2 size, IVec2 pixel) {
    const auto at = [&](int dx, int dy) { return coverage[(pixel.y + dy) * size.x + pixel.x + dx]; };
    const Vec2 slope{at(1, -1) + 2 * at(1, 0) + at(1, 1) - at(-1, -1) - 2 * at(-1, 0) - at(-1, 1),
                     at(-1, 1) + 2 * at(0, 1) + at(1, 1) - at(-1, -1) - 2 * at(0, -1) - at(1, -1)};
    // The slope points towards the inside. A coverage of 0.3 moves the point 0.2 pixels that way,
    // and 0.8 moves it 0.3 pixels outwards.
    return Vec2(pixel) + normalized(slope) * (0.5f - at(0, 0));
}

bool onOutline(std::span<const float> coverage, int index, int width) {
    const bool inside = coverage[index] >= 0.5f;
    for (int step : {-1, 1, -width, width}) {
        const float neighbour = coverage[index + step];
        const bool crosses = (neighbour >= 0.5f) != inside;
        // Of two pixels astride the outline, the one closer to half covered marks it: 0.4 beats
        // 0.9. A tie marks both.
        if (crosses && std::abs(coverage[index] - 0.5f) <= std::abs(neighbour - 0.5f)) return true;
    }
    return false;
}

/// Hands each pixel the nearest outline point known to the neighbours that the sweep has already passed.
void sweep(std::vector<Vec2>& nearest, IVec2 size, int direction) {
    const int count = size.x * size.y;
    // The furthest look back is a row and a pixel, so starting here keeps it within the image in
    // both directions.
    for (int n = size.x + 1; n < count; ++n) {
        const int index = direction > 0 ? n : count - 1 - n;
        const Vec2 pixel(index % size.x, index / size.x);
        // At the ends of a row some of these wrap round to the opposite edge. The offer is still a
        // real position measured afresh, so it wins only if it is nearer.
        for (int back : {1, size.x - 1, size.x, size.x + 1}) {
            const Vec2 offered = nearest[index - back * direction];
            const Vec2 toOffered = offered - pixel, toKnown = nearest[index] - pixel;
            if (dot(toOffered, toOffered) < dot(toKnown, toKnown)) nearest[index] = offered;
        }
    }
}

}  // namespace

std::vector<float> distanceField(std::span<const float> coverage, IVec2 size) {
    // A far-off point stands for none found yet, so a mask without an outline yields distances in
    // the thousands.
    std::vector<Vec2> nearest(coverage.size(), Vec2(1e4f));
    // The border is skipped because the outline tests read neighbours on all sides.
    for (int y = 1; y < size.y - 1; ++y) {
        for (int x = 1; x < size.x - 1; ++x) {
            if (onOutline(coverage, y * size.x + x, size.x))
                nearest[y * size.x + x] = outlinePoint(coverage, size, {x, y});
        }
    }
    // A forward sweep carries points only to later pixels and a backward one only to earlier ones;
    // the last passes on what the backward one found.
    for (int direction : {1, -1, 1}) sweep(nearest, size, direction);

    std::vector<float> field(coverage.size());
    for (int i = 0; i < int(field.size()); ++i) {
        // A coverage of exactly 0.5 counts as inside, as it does when the outline is marked.
        field[i] = std::copysign(distance(nearest[i], Vec2(i % size.x, i / size.x)), coverage[i] - 0.5f);
    }
    return field;
}

}  // namespace umber
