#pragma once

#include <vector>

#include "content/models/people/look.h"
#include "engine/math/math.h"

namespace umber::content {

enum class Detail { Fine, Medium, Coarse };

/// The bare surface of a head, a trunk or a limb, as level sections from the bottom up.
/// Skin, clothes, hair and faces are all laid over one, and so fit every build.
struct Hull {
    struct Section {
        float y;
        float halfWidth;
        float front, back;               ///< Z of its two ends.
        Detail keptUpTo = Detail::Fine;  ///< The coarsest mesh that still has a ring here.
        float shift = 0;                 ///< X of its middle, from the centre line.
    };

    float x = 0;           ///< Of its centre line.
    float squareness = 0;  ///< 0 for elliptic sections; 0.25 is halfway to a box.
    std::vector<Section> sections;

    float bottom() const { return sections.front().y; }
    float top() const { return sections.back().y; }
    /// `angle` is in degrees from the front toward +X, and `swell` in metres off the surface.
    Vec3 point(float y, float angle, float swell = 0) const;
    Vec3 normal(float y, float angle) const;
    /// The angle at which the front of the surface is `offset` metres from the centre line.
    float angleAt(float y, float offset) const;

private:
    Section sectionAt(float y) const;
};

/// Limbs are those of the right side.
struct Physique {
    Hull head, neck, trunk, arm, leg;
};

Physique physiqueOf(Build build);

}  // namespace umber::content
