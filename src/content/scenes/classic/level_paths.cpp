#include "content/maps/city/city_layout.h"
#include "content/scenes/classic/classic_levels.h"

namespace umber::content {
namespace {

/// Points every `spacing` metres along the ring road's centre line, clockwise.
std::vector<Vec3> ringPath(float spacing, float length) {
    std::vector<Vec3> points;
    float carried = 0;
    for (const LanePiece& piece : ringLane(0, true)) {
        constexpr int kSteps = 24;
        Vec3 last = piece.start;
        for (int i = 1; i <= kSteps; ++i) {
            const float t = float(i) / kSteps;
            const Vec3 at = piece.control ? (1 - t) * (1 - t) * piece.start + 2 * (1 - t) * t * *piece.control +
                                                t * t * piece.end
                                          : glm::mix(piece.start, piece.end, t);
            carried += glm::distance(last, at);
            last = at;
            if (carried < spacing) continue;
            carried = 0;
            points.push_back(at);
            if (float(points.size()) * spacing >= length) return points;
        }
    }
    return points;
}

}  // namespace

Quat alongPath(const std::vector<Vec3>& path, std::size_t i) {
    const Vec3 ahead = path[std::min(i + 1, path.size() - 1)] - path[i > 0 && i + 1 >= path.size() ? i - 1 : i];
    return lookRotation({ahead.x, 0, ahead.z});
}

/// The longest straight of the ring road, from its start: one side, between two corners.
std::vector<Vec3> ringStraight(int count, float spacing) {
    const std::vector<Vec3> lap = ringPath(spacing, 4000);
    const auto heading = [&](std::size_t i) { return normalized(lap[(i + 1) % lap.size()] - lap[i]); };
    for (std::size_t first = 0; first < lap.size(); ++first) {
        // The run must begin just after a corner, so that the grid stands on the straight too.
        if (glm::dot(heading((first + lap.size() - 1) % lap.size()), heading(first)) > 0.995f) continue;
        std::size_t length = 1;
        while (length < std::size_t(count) && glm::dot(heading(first + 1), heading((first + length) % lap.size())) > 0.998f)
            ++length;
        if (length < std::size_t(count)) continue;
        std::vector<Vec3> run;
        for (std::size_t i = 1; i <= std::size_t(count); ++i) run.push_back(lap[(first + i) % lap.size()]);
        return run;
    }
    return {lap.begin(), lap.begin() + std::min<std::size_t>(lap.size(), std::size_t(count))};
}

}  // namespace umber::content
