/*
 * Builds houses, sheds and free-standing signs from panels that show regions of the shared atlas.
 * The house and the shed lay out their walls through `forEachWall`, then add a pitched roof for
 * the eye and sloping solids of the same rise for collisions. The two have to be given matching
 * plans and directions. Signs are flat boards with a picture just in front of them.
 */
#include "content/kit/palette.h"
#include "content/models/props/buildings.h"

namespace umber::content::props {

using namespace palette;

namespace {

constexpr float kCottageStorey = 3;
constexpr Color kHouseWalls[] = {
    kCream, kSnow, kMint, Color::hex(0xf6d98a), Color::hex(0xa9d2ee), Color::hex(0xf5b9a4)};
constexpr Color kHouseRoofs[] = {kTerracotta, kSlate, kBrick, kDenim};

}  // namespace

// `plan.x` runs along the ridge and `plan.y` across it. `downhill` is a level unit vector across
// the ridge; one slope rises from either side to meet at the top. They start at the wall line, so
// the overhanging eaves are not solid.
void addRoofSolids(PropBuilder& p, Vec3 base, Vec2 plan, float rise, Vec3 downhill) {
    for (const float side : {-1.f, 1.f})
        p.slope(base + downhill * side * plan.y / 2.f, base + kUp * rise, plan.x, SolidKind::Building);
}

// The ridge runs along X. Past the walls the slope continues at the same pitch, so the eaves end
// below `base`: a depth of 8 and a rise of 2 give a drop of 2 * 0.5 / 4 = 0.25. `plan.y` must not
// be zero.
void addPitchedRoof(MeshBuilder& b, Vec3 base, Vec2 plan, float rise, Color roof, Color gable) {
    constexpr float kEaves = 0.5f, kThickness = 0.22f;
    const auto placed = b.at(base);
    const float half = plan.y / 2, reach = half + kEaves, drop = -rise * kEaves / half;
    b.color(gable).around(kUp, 2, [&] {
        b.triangle({plan.x / 2, 0, -half}, {plan.x / 2, rise, 0}, {plan.x / 2, 0, half});
    });
    // One half of the roof, repeated after half a turn: the eave edge, the underside, the two
    // sloping end edges and the cladding on top.
    b.around(kUp, 2, [&] {
        const Vec3 side = kRight * (plan.x / 2 + kEaves), eave(0, drop, reach), ridge(0, rise, 0),
                   lift = kUp * kThickness;
        b.color(kSnow).quad(eave + side, eave + side + lift, eave - side + lift, eave - side);
        b.color(kSilver).quad(eave - side, ridge - side, ridge + side, eave + side);
        b.color(kSnow).mirrored([&] { b.quad(ridge + side, ridge + side + lift, eave + side + lift, eave + side); });
        b.color(roof).uv(atlas::region(Panel::Cladding));
        b.quad(eave + side + lift, ridge + side + lift, ridge - side + lift, eave - side + lift);
    });
}

// Members in braces are evaluated from left to right, so the same random state gives the same
// storeys, walls and roof.
Cottage anyCottage(IVec2 bays, Random& random) {
    return {bays, random.intThrough(1, 2), random.pick(kHouseWalls), random.pick(kHouseRoofs)};
}

Prop cottage(const Cottage& design) {
    const Vec2 plan = Vec2(design.bays) * kCottageBay;
    const float height = design.storeys * kCottageStorey, rise = plan.y * 0.33f;
    PropBuilder p;
    forEachWall(p, plan, [&](int side, float width) {
        const int bays = design.bays[side % 2];
        p.body.groundShade(2, 0.15f).color(design.walls);
        // Counts row by row from the ground. With 3 bays, i = 4 is column 1 of storey 1, centred
        // at height 4.5.
        for (int i = 0; i < bays * design.storeys; ++i) {
            // The index is below `bays` only on the ground floor, so there is one door. An even
            // count puts it just past the middle.
            const bool door = side == 0 && i == bays / 2;
            const Vec3 center((i % bays + 0.5f) * kCottageBay - width / 2, (i / bays + 0.5f) * kCottageStorey, 0);
            p.body.uv(atlas::region(door ? Panel::CottageDoor : Panel::CottageWindow))
                .panel(center, {kCottageBay, kCottageStorey});
            if (door) p.detail.color(design.roof).taper({center.x, 2.5f, 0.5f}, {2.2f, 1}, {2, 0}, 0.4f, {0, -0.5f});
        }
        // One post at the same end of each wall makes four corners.
        p.detail.color(kSnow).block({width / 2, 0, 0}, {0.3f, height, 0.3f});
    });
    p.detail.color(kRock).block({0, -1, 0}, {plan.x + 0.2f, 1.12f, plan.y + 0.2f});
    addPitchedRoof(p.body, kUp * height, plan, rise, design.roof, design.walls.shaded(0.95f));
    p.body.color(kBrick).block({plan.x / 4, height, -plan.y / 6}, {0.8f, rise + 0.9f, 0.8f});
    addRoofSolids(p, kUp * height, plan, rise);
    return p.solid({0, -1, 0}, {plan.x, height + 1, plan.y}, SolidKind::Building).build();
}

Prop shed(Vec2 plan, float height, Color walls, Color roof) {
    PropBuilder p;
    forEachWall(p, plan, [&](int side, float width) {
        // The count is odd, so that a bay falls in the middle: a wall 20 long and 5 high gives 1 *
        // 2 + 1 = 3.
        const int bays = int(width / (height * 2.2f)) * 2 + 1;
        p.body.groundShade(height, 0.2f);
        for (int i = 0; i < bays; ++i) {
            // Doors alternate outward from the middle bay, which is itself a door: bay 1 of 3, or
            // bays 0, 2 and 4 of 5.
            const bool door = side == 0 && (i + bays / 2) % 2 == 0;
            p.body.color(walls).uv(atlas::region(door ? Panel::RollerDoor : Panel::Cladding));
            p.body.panel({width * ((i + 0.5f) / bays - 0.5f), height / 2, 0}, {width / bays, height});
        }
        p.detail.color(kSnow).block({width / 2, 0, 0}, {0.35f, height, 0.35f});
    });
    // The ridge runs along Z here, so the plan is swapped and the roof mesh turned a quarter. The
    // turn ends with the braces; the solids are placed without it and take `kRight` as downhill
    // instead.
    const Vec2 roofPlan(plan.y, plan.x);
    const float rise = plan.x * 0.18f;
    {
        const auto turned = p.body.at({}, {0, 90, 0});
        addPitchedRoof(p.body, kUp * height, roofPlan, rise, roof, walls.shaded(0.9f));
    }
    addRoofSolids(p, kUp * height, roofPlan, rise, kRight);
    return p.solid({0, -1, 0}, {plan.x, height + 1, plan.y}, SolidKind::Building).build();
}

Prop billboard(Advert advert) {
    PropBuilder p;
    p.body.color(kSlate).box({0, 4, -0.1f}, {8.3f, 4.1f, 0.2f});
    p.body.mirrored([&] { p.body.cone({2.6f, 0, -0.3f}, {2.6f, 5, -0.3f}, 0.22f, 0.16f, 3, Caps::None); });
    p.body.color(kWhite).uv(atlas::region(advert)).panel({0, 4, 0.08f}, {8, 3.8f});
    return p.build();
}

// The height is an eighth of the width, the shape of the picture. A width of 16 and a clearance of
// 5 put a board 2 high between 5 and 7, with posts up to 7.4.
Prop signboard(Sign sign, float width, float clearance) {
    const Vec2 size(width, width / 8);
    const Vec3 center(0, clearance + size.y / 2, 0);
    PropBuilder p;
    p.body.color(kSnow).box(center, {size.x + 0.2f, size.y + 0.2f, 0.25f});
    for (const float side : {-1.f, 1.f})
        p.solidBlock(kSnow, {side * (width / 2 + 0.25f), -0.5f, 0}, {0.4f, clearance + size.y + 0.9f, 0.4f});
    // Turning the panel half way round, rather than reflecting it, keeps the lettering readable
    // from behind.
    p.body.color(kWhite).uv(atlas::region(sign)).around(kUp, 2, [&] { p.body.panel(center + kForward * 0.17f, size); });
    return p.build();
}

}  // namespace umber::content::props
