#pragma once

#include <functional>
#include <vector>

#include "content/kit/mesh_builder.h"
#include "content/models/people/hull.h"
#include "content/models/people/skeleton.h"

namespace umber::content {

/// The texels of a person's texture: those of Dyes, then some that never change or follow from the skin.
enum class Dye { Skin, Hair, Eyes, Top, Shirt, Trim, Legs, Shoes, Gear, Hat, Lips, White, Dark, Metal, Wound, Count };

/// The height of a garment's edge: level, or changing with the angle round the body, -180..180.
struct Edge {
    Edge(float y) : at([y](float) { return y; }) {}
    Edge(std::function<float(float angle)> height) : at(std::move(height)) {}

    std::function<float(float)> at;
};

/// An edge through (angle, height) points from 0 to 180 degrees, the same on both sides.
Edge edgeThrough(std::vector<Vec2> points);

/// A piece of a hull's surface.
struct Cut {
    Edge from, to;
    float swell = 0;      ///< Metres off the surface.
    Vec2 arc{-180, 180};  ///< Degrees round it.
    bool hemmed = false;  ///< Turns its lower edge in, so that it has a thickness.
    float flare = 0;      ///< Metres more of swell at the lower edge.
    int columns = 0;      ///< Round the whole hull; 0 for as many as the part being dressed has.
};

/// A mesh builder with what it takes to model one person at one level of detail.
class Tailor : public MeshBuilder {
public:
    Tailor(const Look& look, Detail detail) : look(look), detail(detail), body(physiqueOf(look.build)) { smooth(); }

    const Look& look;
    const Detail detail;
    const Physique body;

    bool fine() const { return detail == Detail::Fine; }
    bool coarse() const { return detail == Detail::Coarse; }
    int byDetail(int fine, int medium, int coarse) const { return std::array{fine, medium, coarse}[int(detail)]; }

    /// `shade` darkens it below 1.
    Tailor& dye(Dye dye, float shade = 1);
    /// Makes `hull` the surface that what follows is laid on, with this many columns round it.
    void dress(const Hull& hull, int columns);
    /// Dresses the head and follows its bone.
    void dressHead();
    void cover(const Cut& cut);
    /// A flat convex mark on the front of the surface, or its back. Points are (metres from the centre line, height).
    void mark(Vec2 center, const Outline& shape, float swell, bool onBack = false);
    /// A line on the front through (across, height, half its thickness) points.
    void stroke(const std::vector<Vec3>& points, float swell);
    Vec3 frontPoint(Vec2 at, float swell) const;

    /// Runs `model` for the right side, then mirrored for the left.
    void bothSides(const std::function<void(Side)>& model);

private:
    struct Spot {
        float y, angle, swell;
    };

    std::vector<float> rowsOf(const Cut& cut) const;
    Spot frontSpot(Vec2 at, float swell) const { return {at.y, hull_->angleAt(at.y, at.x), swell}; }
    /// Rows run from the bottom up and each toward greater angles.
    void addGrid(const std::vector<Spot>& spots, int rowLength);

    const Hull* hull_ = nullptr;
    int columns_ = 0;
    Vec2 texel_;
    Color shade_;
};

// Each of these models what the tailor's look has of that kind, which may be nothing.
void modelHead(Tailor& tailor);
void modelMask(Tailor& tailor);
void modelGlasses(Tailor& tailor);
void modelHair(Tailor& tailor);
void modelHat(Tailor& tailor);
void modelTrunk(Tailor& tailor);
void modelPelvis(Tailor& tailor);
void modelArms(Tailor& tailor);
void modelLegs(Tailor& tailor);
void modelShoe(Tailor& tailor, Side side);

}  // namespace umber::content
