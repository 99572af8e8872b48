/*
 * Lays thin shells over a hull and paints them from a strip of dyes. `dress` and `dye` set the
 * state: the hull, the columns, the texel and the shade. `cover`, `mark` and `stroke` then turn
 * their shapes into rows of spots, each a height, an angle and a distance off the surface, and
 * `addGrid` places those on the hull and joins them into triangles. The hull is held by pointer,
 * so it must be set before any of these and outlive them.
 */
#include "content/models/people/tailor.h"

#include "content/models/people/person.h"

namespace umber::content {

TexturePtr skinTexture(const Dyes& dyes) {
    const Color lips = lerp(dyes.skin, palette::kMaroon, 0.55f);
    // One texel per dye, in the order of the `Dye` enum, which `Tailor::dye` turns into a place on
    // the strip.
    const std::array<Color, int(Dye::Count)> colors{
        dyes.skin, dyes.hair, dyes.eyes, dyes.top,       dyes.shirt,    dyes.trim,      dyes.legs,       dyes.shoes,
        dyes.gear, dyes.hat,  lips,      palette::kSnow, palette::kInk, palette::kGold, palette::kMaroon};
    Image image(int(colors.size()), 1);
    for (int i = 0; i < image.width(); ++i) image.at(i, 0) = colors[i];
    // Nearest filtering keeps neighbouring dyes from bleeding into each other.
    return makeTexture(std::move(image), {TextureWrap::Clamp, TextureFilter::Nearest});
}

Edge edgeThrough(std::vector<Vec2> points) {
    return Edge([points = std::move(points)](float angle) {
        // Both sides share one profile, as the points go by degrees from the front and must
        // ascend. Through (0, 1.0), (90, 1.2) and (180, 1.1), angles of 135 and -135 both give
        // 1.15. The search stops short of the last point, so there is one to interpolate toward
        // even at the very back.
        const float round = std::abs(deltaAngle(0, angle));
        const auto next =
            std::find_if(points.begin() + 1, points.end() - 1, [&](Vec2 point) { return point.x > round; });
        return lerp(next[-1].y, next->y, inverseLerp(next[-1].x, next->x, round));
    });
}

Tailor& Tailor::dye(Dye dye, float shade) {
    texel_ = {(float(dye) + 0.5f) / float(Dye::Count), 0.5f};
    shade_ = kWhite.shaded(shade);
    // Set on the pen for lofts and boxes, and kept in the two fields for `addGrid`, which builds
    // its own vertices.
    uv(texel_).color(shade_);
    return *this;
}

void Tailor::dress(const Hull& hull, int columns) {
    hull_ = &hull;
    columns_ = columns;
}

void Tailor::dressHead() {
    dress(body.head, byDetail(16, 8, 5));
    bone(bone::kHead);
}

std::vector<float> Tailor::rowsOf(const Cut& cut) const {
    Vec2 span(kInfinity, -kInfinity);
    // Edges may wave, so their extremes are found by sampling every 5 degrees.
    for (float angle = cut.arc.x; angle <= cut.arc.y; angle += 5) {
        span = {std::min(span.x, cut.from.at(angle)), std::max(span.y, cut.to.at(angle))};
    }
    std::vector<float> rows{span.x};
    for (const Hull::Section& section : hull_->sections) {
        // A ring marked `Coarse` survives in every mesh, one marked `Fine` only in the finest.
        // Rings within 4 mm of either end are dropped to avoid slivers.
        if (section.keptUpTo >= detail && section.y > span.x + 0.004f && section.y < span.y - 0.004f)
            rows.push_back(section.y);
    }
    rows.push_back(span.y);
    return rows;
}

void Tailor::cover(const Cut& cut) {
    // The count is for a full turn: an arc of 120 degrees at 16 columns needs 5.33, so it gets 6.
    const int columns =
        std::max(1, int(std::ceil((cut.arc.y - cut.arc.x) / 360 * float(cut.columns ? cut.columns : columns_))));
    std::vector<Spot> spots;
    // Rows keep to the hull's own heights and bunch up against a shaped edge, so layers never cut through one another.
    const auto addRow = [&](float y, bool turnedIn) {
        for (int column = 0; column <= columns; ++column) {
            const float angle = lerp(cut.arc.x, cut.arc.y, float(column) / float(columns));
            // Where the upper edge dips below the lower one, the column shrinks to nothing instead
            // of turning inside out.
            const float from = cut.from.at(angle), to = std::max(from, cut.to.at(angle));
            // Rows beyond an edge pile up on it. With rows at 1.0, 1.1 and 1.2 and a lower edge of
            // 1.15 here, the heights become 1.15, 1.15 and 1.2.
            const float height = std::clamp(y, from, to);
            spots.push_back(
                {height, angle, turnedIn ? -0.004f : cut.swell + cut.flare * inverseLerp(to, from, height)});
        }
    };
    const std::vector<float> rows = rowsOf(cut);
    // An extra row at the lower edge, tucked 4 mm beneath the hull's surface, closes the gap under
    // the cloth.
    if (cut.hemmed && fine()) addRow(rows.front(), true);
    for (const float y : rows) addRow(y, false);
    addGrid(spots, columns + 1);
}

void Tailor::mark(Vec2 center, const Outline& shape, float swell, bool onBack) {
    std::vector<Spot> spots;
    for (const bool rim : {true, false}) {
        // Repeats the first point to close the rim. The second row is the centre over and over,
        // which makes the grid a fan.
        for (std::size_t i = 0; i <= shape.size(); ++i) {
            Spot spot = frontSpot(rim ? center + shape[i % shape.size()] : center, swell);
            if (onBack) spot.angle += 180;
            spots.push_back(spot);
        }
    }
    addGrid(spots, int(shape.size()) + 1);
}

void Tailor::stroke(const std::vector<Vec3>& points, float swell) {
    std::vector<Spot> spots;
    for (const float edge : {-1.f, 1.f}) {
        // Z is half the line's thickness, so a stroke tapers to a point where it is 0. Points that
        // run toward +X wind like the columns of `cover`.
        for (const Vec3& point : points) spots.push_back(frontSpot({point.x, point.y + edge * point.z}, swell));
    }
    addGrid(spots, int(points.size()));
}

Vec3 Tailor::frontPoint(Vec2 at, float swell) const {
    return hull_->point(at.y, hull_->angleAt(at.y, at.x), swell);
}

void Tailor::bothSides(const std::function<void(Side)>& model) {
    // The model is written for the right side; the mirrored pass is told it is the left, so that
    // it picks that side's bones.
    mirrored([&] { model(isMirrored() ? kLeftSide : kRightSide); });
}

void Tailor::addGrid(const std::vector<Spot>& spots, int rowLength) {
    MeshLists grid;
    for (const Spot& spot : spots) {
        grid.positions.push_back(hull_->point(spot.y, spot.angle, spot.swell));
        grid.normals.push_back(hull_->normal(spot.y, spot.angle));
        grid.uvs.push_back(texel_);
    }
    const auto addTriangle = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        const Vec3 area = cross(grid.positions[b] - grid.positions[a], grid.positions[c] - grid.positions[a]);
        // Collapsed rows and fans yield triangles without area, which are left out here.
        if (squaredLength(area) > 1e-13f) grid.indices.insert(grid.indices.end(), {a, b, c});
    };
    for (int i = 0; i + rowLength < int(spots.size()); ++i) {
        // The last spot of a row has no neighbour to its right; joining it would stretch a
        // triangle back to the start of the next row.
        if (i % rowLength == rowLength - 1) continue;
        addTriangle(i, i + 1, i + rowLength + 1);
        addTriangle(i, i + rowLength + 1, i + rowLength);
    }
    add(Mesh(std::move(grid)), shade_);
}

}  // namespace umber::content
