/*
 * Makes and measures flat outlines and cuts them into triangles. The sign of turn tells on which
 * side of a line a point lies; signedArea adds it up to find an outline's direction, which inset
 * and triangulate use to treat both directions alike.
 */
#include "content/kit/outline.h"

namespace umber::content::outline {
namespace {

// Twice the area of the triangle, positive when it runs anticlockwise.
float turn(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

Vec2 onUnitCircle(float angle) {
    return {std::cos(radians(angle)), std::sin(radians(angle))};
}

/// True when the triangle bulges outward and holds no other corner, so that it can be cut off.
bool isEar(const Outline& shape, const std::vector<int>& remaining, std::array<int, 3> corners, float direction) {
    const Vec2 a = shape[corners[0]], b = shape[corners[1]], c = shape[corners[2]];
    if (turn(a, b, c) * direction <= 0) return false;
    return std::ranges::none_of(remaining, [&](int index) {
        const Vec2 p = shape[index];
        // Compared by position and not by index, so that a second corner at the same place does
        // not block the ear. Other points on its edges do.
        return p != a && p != b && p != c && turn(a, b, p) * direction >= 0 && turn(b, c, p) * direction >= 0 &&
               turn(c, a, p) * direction >= 0;
    });
}

}  // namespace

Outline ellipse(Vec2 radii, int sides) {
    Outline shape;
    // The half step puts an edge instead of a corner at the bottom: 4 sides start at -45 degrees.
    for (int i = 0; i < sides; ++i) shape.push_back(onUnitCircle(-90 + 360 * (i + 0.5f) / sides) * radii);
    return shape;
}

Outline roundedRect(Vec2 size, float radius, int cornerSteps) {
    constexpr Vec2 kCorners[] = {{1, -1}, {1, 1}, {-1, 1}, {-1, -1}};
    radius = cornerSteps == 0 ? 0 : std::min({radius, size.x / 2, size.y / 2});
    Outline shape;
    for (int corner = 0; corner < 4; ++corner) {
        // The centre of the corner's arc, which turns a quarter: from -90 to 0 degrees at the
        // lower right. With no steps the radius is 0 and the single point falls here.
        const Vec2 pivot = kCorners[corner] * (size / 2.f - radius);
        for (int step = 0; step <= cornerSteps; ++step)
            shape.push_back(pivot + onUnitCircle(90 * (corner - 1 + float(step) / std::max(cornerSteps, 1))) * radius);
    }
    return shape;
}

Outline mirrored(const Outline& rightHalf) {
    Outline shape = rightHalf;
    // Runs back down the left side. Corners on the axis are their own mirror image and are not
    // repeated.
    for (auto corner = rightHalf.rbegin(); corner != rightHalf.rend(); ++corner)
        if (corner->x != 0) shape.emplace_back(-corner->x, corner->y);
    return shape;
}

Outline inset(const Outline& shape, float distance) {
    const float inward = signedArea(shape) < 0 ? -distance : distance;
    const std::size_t count = shape.size();
    Outline result;
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 in = normalized(shape[i] - shape[(i + count - 1) % count]);
        const Vec2 out = normalized(shape[(i + 1) % count] - shape[i]);
        // The floor keeps a needle-sharp corner from shooting far away.
        const Vec2 mitre = (in + out) / std::max(1 + dot(in, out), 0.3f);
        // At a square corner, (1, 0) then (0, 1), the mitre is (1, 1) and turns left into (-1, 1),
        // so both edges move by the full distance.
        result.push_back(shape[i] + Vec2(-mitre.y, mitre.x) * inward);
    }
    return result;
}

Rect bounds(const Outline& shape) {
    // An empty shape returns this unchanged, with its min above its max.
    Rect around{Vec2(kInfinity), Vec2(-kInfinity)};
    for (const Vec2& corner : shape) around = {glm::min(around.min, corner), glm::max(around.max, corner)};
    return around;
}

float distanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 span = to - from;
    // The floor avoids dividing by zero when both ends coincide; the distance is then the one to
    // that point.
    return distance(point, lerp(from, to, dot(point - from, span) / std::max(dot(span, span), 1e-12f)));
}

float signedArea(const Outline& shape) {
    float doubled = 0;
    for (std::size_t i = 2; i < shape.size(); ++i) doubled += turn(shape[0], shape[i - 1], shape[i]);
    return doubled / 2;
}

std::vector<std::array<int, 3>> triangulate(const Outline& shape) {
    const float direction = signedArea(shape) < 0 ? -1 : 1;
    std::vector<int> remaining;
    // Of neighbouring corners that coincide only the last is kept, as an edge without length would
    // spoil the ear test. The indices still refer to the full shape.
    for (std::size_t i = 0; i < shape.size(); ++i)
        if (distance(shape[i], shape[(i + 1) % shape.size()]) > 1e-6f) remaining.push_back(int(i));
    std::vector<std::array<int, 3>> triangles;
    // A whole round without an ear means that what is left has no area.
    for (std::size_t at = 0, misses = 0; remaining.size() >= 3 && misses < remaining.size(); ++at) {
        const std::size_t count = remaining.size();
        at %= count;
        const std::array corners{remaining[(at + count - 1) % count], remaining[at], remaining[(at + 1) % count]};
        if (!isEar(shape, remaining, corners, direction)) {
            ++misses;
            continue;
        }
        triangles.push_back(corners);
        // The next corner moves into this place and the loop steps past it, which spreads the cuts
        // round the shape: a hexagon loses corners 0, 2 and 4 first.
        remaining.erase(remaining.begin() + at);
        misses = 0;
    }
    return triangles;
}

}  // namespace umber::content::outline
