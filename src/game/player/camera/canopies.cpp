#include "game/player/camera/canopies.h"

#include <algorithm>

namespace umber {
namespace {

/// In the space in which the crown is a ball of radius 1 about the origin.
Vec3 withinCrown(const Crown& crown, Vec3 point) {
    return (point - crown.center) / Vec3(crown.across, crown.tall, crown.across);
}

}  // namespace

Canopies::Canopies(std::vector<Crown> crowns) : crowns_(std::move(crowns)) {
    std::ranges::sort(crowns_, {}, [](const Crown& crown) { return crown.center.x; });
    for (const Crown& crown : crowns_) widest_ = std::max(widest_, crown.across);
}

Vec3 Canopies::keepOut(Vec3 from, Vec3 eye) {
    // A step out of one crown may end in the next, where two trees stand close, so each is looked at once more.
    for (int pass = 0; pass < 2; ++pass) {
        bool moved = false;
        for (const Canopies* canopies : Roster<Canopies>::all()) {
            const auto west = [](const Crown& crown) { return crown.center.x; };
            const auto& all = canopies->crowns_;
            const auto first = std::ranges::lower_bound(all, eye.x - canopies->widest_, {}, west);
            const auto last = std::ranges::upper_bound(all, eye.x + canopies->widest_, {}, west);
            for (const Crown& crown : std::ranges::subrange(first, last)) {
                const Vec3 p = withinCrown(crown, eye), q = withinCrown(crown, from);
                const float inside = dot(p, p);
                if (inside >= 1 || dot(q, q) < 1) continue;
                // The root of |p + t (q - p)| = 1 between 0 and 1; it exists, for p is inside and q is not.
                const Vec3 way = q - p;
                const float a = dot(way, way), b = dot(p, way);
                const float t = (-b + std::sqrt(b * b - a * (inside - 1))) / a;
                eye = lerp(eye, from, std::min(t, 1.f));
                moved = true;
            }
        }
        if (!moved) break;
    }
    return eye;
}

}  // namespace umber
