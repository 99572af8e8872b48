/*
 * Holds the body shapes as hulls, stacks of cross-sections at rising heights, and answers where
 * the surface lies at a given height and angle. physiqueOf picks the hulls for a build, mostly by
 * scaling those of the man. point gets its cross-section from sectionAt and, for a swell, its
 * direction from normal, which in turn compares nearby points. angleAt goes the other way, from a
 * sideways offset to an angle.
 */
#include "content/models/people/hull.h"

#include "content/models/people/skeleton.h"

namespace umber::content {
namespace {

using enum Detail;

float signedPower(float value, float exponent) {
    // The power is taken of the size alone, because a negative base with a fractional exponent
    // gives NaN.
    return std::copysign(std::pow(std::abs(value), exponent), value);
}

// Scales width and depth about the limb's own axis. Heights, shifts and the hull's x are left
// alone, so a thicker limb stays on its joint.
Hull thickened(Hull hull, float factor) {
    for (Hull::Section& section : hull.sections) {
        for (float* size : {&section.halfWidth, &section.front, &section.back}) *size *= factor;
    }
    return hull;
}

/// `jaw` widens or narrows the face below the cheekbones.
Hull head(float jaw) {
    // The lower face takes the full factor, 1.61 its square root and the cheekbones none, so the
    // change fades upward: 0.84 narrows 0.074 to 0.062 but 0.092 only to 0.084. Both ends have no
    // width, which closes the skull.
    return {0,
            0.14f,
            {{1.526f, 0, 0.062f, 0.06f, Coarse},
             {1.534f, 0.04f * jaw, 0.094f, 0.005f, Medium},
             {1.565f, 0.074f * jaw, 0.106f, -0.04f, Coarse},
             {1.61f, 0.092f * std::sqrt(jaw), 0.11f, -0.08f},
             {1.655f, 0.1f, 0.108f, -0.106f, Medium},
             {1.71f, 0.101f, 0.108f, -0.115f, Coarse},
             {1.755f, 0.09f, 0.096f, -0.104f, Medium},
             {1.786f, 0.06f, 0.062f, -0.074f, Coarse},
             {1.8f, 0, -0.005f, -0.007f, Coarse}}};
}

// The belly counts most in front at 1.12, where 0.042 moves the surface from 0.1 to 0.155. The
// lowest two sections and those from 1.39 up ignore it, so the joins to the neck and shoulders
// stay put.
Hull manTrunk(float belly) {
    return {0,
            0.2f,
            {{0.835f, 0.02f, 0.03f, -0.04f, Coarse},
             {0.885f, 0.15f, 0.078f, -0.098f, Medium},
             {0.96f, 0.168f + belly * 0.3f, 0.098f + belly * 0.4f, -0.12f, Coarse},
             {1.04f, 0.153f + belly * 0.7f, 0.098f + belly, -0.098f - belly * 0.3f, Medium},
             {1.12f, 0.148f + belly * 0.8f, 0.1f + belly * 1.3f, -0.088f - belly * 0.4f, Medium},
             {1.22f, 0.163f + belly * 0.4f, 0.116f + belly * 0.8f, -0.103f - belly * 0.3f},
             {1.31f, 0.18f, 0.13f + belly * 0.3f, -0.118f - belly * 0.2f, Medium},
             {1.39f, 0.19f, 0.11f, -0.114f},
             {1.442f, 0.178f, 0.072f, -0.088f, Coarse},
             {1.48f, 0.115f, 0.048f, -0.072f},
             {1.505f, 0.05f, 0.035f, -0.055f, Coarse}}};
}

Hull womanTrunk() {
    return {0,
            0.14f,
            {{0.845f, 0.02f, 0.03f, -0.04f, Coarse},
             {0.89f, 0.152f, 0.07f, -0.1f, Medium},
             {0.96f, 0.168f, 0.088f, -0.126f, Coarse},
             {1.04f, 0.142f, 0.082f, -0.095f, Medium},
             {1.12f, 0.116f, 0.076f, -0.068f, Medium},
             {1.22f, 0.128f, 0.094f, -0.078f},
             {1.29f, 0.146f, 0.138f, -0.09f, Medium},
             {1.37f, 0.158f, 0.1f, -0.09f},
             {1.435f, 0.178f, 0.054f, -0.07f, Coarse},
             {1.465f, 0.1f, 0.038f, -0.058f},
             {1.49f, 0.04f, 0.028f, -0.046f, Coarse}}};
}

// Starts below the top of the trunk and ends inside the head, so both ends are hidden.
Hull neck() {
    return {0,
            0,
            {{1.45f, 0.058f, 0.05f, -0.066f, Coarse},
             {1.52f, 0.05f, 0.044f, -0.056f},
             {1.61f, 0.054f, 0.05f, -0.062f, Coarse}}};
}

Hull arm(float thickness) {
    // The shoulder sections follow the joint's height, and the top three scale their rise by
    // thickness because thickened leaves heights alone. The joint has to be high enough to keep
    // the sections in ascending order.
    const float cap = bone::joint(bone::kArm).y;
    return thickened({bone::joint(bone::on(kRightSide, bone::kArm)).x,
                      0,
                      {{0.86f, 0.025f, 0.031f, -0.031f, Coarse},
                       {0.93f, 0.031f, 0.036f, -0.036f},
                       {1.04f, 0.046f, 0.05f, -0.048f},
                       {1.095f, 0.045f, 0.046f, -0.049f},
                       {1.13f, 0.044f, 0.042f, -0.05f, Coarse},
                       {1.17f, 0.045f, 0.047f, -0.048f},
                       {1.27f, 0.053f, 0.061f, -0.058f},
                       {cap - 0.035f, 0.06f, 0.067f, -0.068f, Coarse},
                       {cap + 0.008f * thickness, 0.056f, 0.06f, -0.064f, Fine, -0.006f},
                       {cap + 0.034f * thickness, 0.043f, 0.044f, -0.05f, Medium, -0.018f},
                       {cap + 0.05f * thickness, 0, 0.001f, -0.001f, Coarse, -0.045f}}},
                     thickness);
}

// The top stays open at 1.02, well inside the trunk, which starts at about 0.84.
Hull leg(float thickness) {
    return thickened({bone::joint(bone::on(kRightSide, bone::kThigh)).x,
                      0,
                      {{0.07f, 0.038f, 0.042f, -0.044f, Coarse},
                       {0.18f, 0.04f, 0.042f, -0.048f},
                       {0.37f, 0.058f, 0.054f, -0.076f, Medium},
                       {0.46f, 0.056f, 0.06f, -0.06f},
                       {0.51f, 0.058f, 0.069f, -0.056f, Coarse},
                       {0.57f, 0.063f, 0.07f, -0.064f},
                       {0.76f, 0.082f, 0.09f, -0.09f, Medium},
                       {0.89f, 0.084f, 0.088f, -0.108f, Medium},
                       {0.95f, 0.078f, 0.08f, -0.104f, Coarse, -0.004f},
                       {1.02f, 0.05f, 0.058f, -0.066f, Medium, -0.018f}}},
                     thickness);
}

}  // namespace

Hull::Section Hull::sectionAt(float y) const {
    // Needs at least two sections in ascending height. Searching without the first and last means
    // there is always one below and one above, even at the very ends. On the head, 1.7325 lies
    // halfway between 1.71 and 1.755, so the half width is 0.0955.
    const auto above = std::ranges::upper_bound(sections.begin() + 1, sections.end() - 1, y, {}, &Section::y);
    const Section &a = above[-1], &b = *above;
    const float t = inverseLerp(a.y, b.y, y);
    return {y,    lerp(a.halfWidth, b.halfWidth, t), lerp(a.front, b.front, t), lerp(a.back, b.back, t),
            Fine, lerp(a.shift, b.shift, t)};
}

Vec3 Hull::point(float y, float angle, float swell) const {
    const Section section = sectionAt(y);
    // An exponent below 1 pushes the outline out toward the corners of its box: with a squareness
    // of 0.2, the 0.707 at 45 degrees becomes 0.758.
    const float across = signedPower(std::sin(radians(angle)), 1 - squareness);
    const float ahead = signedPower(std::cos(radians(angle)), 1 - squareness);
    // Depth blends from front at 0 degrees to back at 180 and is their mean at 90.
    const Vec3 bare(x + section.shift + section.halfWidth * across, y,
                    (section.front * (1 + ahead) + section.back * (1 - ahead)) / 2);
    // The test for zero also ends the recursion, since normal asks for points without swell.
    return swell == 0 ? bare : bare + normal(y, angle) * swell;
}

Vec3 Hull::normal(float y, float angle) const {
    // Measured across a generous stretch, which rounds the light over the creases between sections.
    constexpr float kRise = 0.018f, kTurn = 12;
    // With no width the points to either side give no usable direction, so a closed end faces
    // straight up or down.
    if (sectionAt(y).halfWidth < 1e-4f) return y > sections[1].y ? kUp : -kUp;
    // Heights are held within the hull, so near an end the slope is measured from one side only.
    // The order of the cross product makes the result point outward.
    const Vec3 up = point(std::min(y + kRise, top()), angle) - point(std::max(y - kRise, bottom()), angle);
    return glm::normalize(cross(point(y, angle + kTurn) - point(y, angle - kTurn), up));
}

float Hull::angleAt(float y, float offset) const {
    const float across = std::clamp(offset / sectionAt(y).halfWidth, -1.f, 1.f);
    return degrees(std::asin(signedPower(across, 1 / (1 - squareness))));
}

Physique physiqueOf(Build build) {
    switch (build) {
        case Build::Woman: return {head(0.84f), thickened(neck(), 0.76f), womanTrunk(), arm(0.8f), leg(0.96f)};
        case Build::Heavy: return {head(1.14f), thickened(neck(), 1.2f), manTrunk(0.042f), arm(1.16f), leg(1.08f)};
        // The man is the unscaled base, returned after the switch so that every path gives a
        // value.
        case Build::Man: break;
    }
    return {head(1), neck(), manTrunk(0), arm(1), leg(1)};
}

}  // namespace umber::content
