/*
 * Assembles town houses, towers and plain blocks from pictures of walls and shops. Ground floors
 * are modelled one wall at a time, each as if it stood at z = 0 facing +Z, and `forEachWall` puts
 * them in place; the upper walls and the roof are then stacked by height. Where a seed is given,
 * one `Random` passes through the helpers in a fixed order, so a draw added, removed or moved
 * changes whatever is drawn after it. Shapes for a close view go to `detail`, their cruder
 * counterparts to `standIn`.
 */
#include "content/kit/palette.h"
#include "content/models/props/buildings.h"
#include "content/models/props/street_furniture.h"
#include "engine/math/random.h"

namespace umber::content::props {
namespace {

using namespace palette;
using atlas::kShopSize;
using atlas::kStorey;

// The height of the shop picture, so doors and windows keep their painted height.
constexpr float kGroundFloor = kShopSize.y;
constexpr Color kRoofs[] = {Color::hex(0x8f939c), Color::hex(0xa79f93), Color::hex(0x7d8794), Color::hex(0xa8806c)};

// Rounds to the nearest whole window, which is then stretched to fit: 10 m gives 3 bays of 3.33.
// The minimum of 1 keeps callers from dividing by zero.
int baysIn(float width) {
    return std::max(1, int(std::lround(width / atlas::kBay)));
}

/// One wall in the plane z = 0. The picture holds three bays by three storeys, so it is laid in pieces of that size.
void addWall(MeshBuilder& b, Facade facade, float width, float foot, int storeys, float storey = kStorey) {
    // Puts back the caller's colour and picture at the end.
    const auto restore = b.scope();
    const Rect picture = atlas::region(facade);
    const IVec2 cells(baysIn(width), storeys);
    const Vec2 cell(width / cells.x, storey);
    b.color(kWhite);
    for (int y = 0; y < cells.y; y += 3) {
        for (int x = 0; x < cells.x; x += 3) {
            // What is left at the far edge may be less than a whole picture. With 5 bays the
            // pieces are 3 and 2 wide, and the second shows two thirds of the picture, so windows
            // are cut off whole instead of being squeezed.
            const Vec2 span(glm::min(cells - IVec2(x, y), 3));
            const Vec2 middle = (Vec2(x, y) + span / 2.f) * cell;
            b.uv(Rect{picture.min, picture.min + picture.size() * span / 3.f});
            b.panel({width / 2 - middle.x, foot + middle.y, 0}, span * cell);
        }
    }
}

void addShop(PropBuilder& p, Shopfront shop, float x, float width) {
    const auto restore = p.body.scope();
    p.body.color(kWhite).uv(atlas::region(shop)).panel({x, kGroundFloor / 2, 0}, {width, kGroundFloor});
    // Relies on the order of `Shopfront`: from `Cafe` on a shop has an awning, apart from the two
    // named here.
    const bool striped = shop == Shopfront::Pizza ||
                         (shop >= Shopfront::Cafe && shop != Shopfront::Pharmacy && shop != Shopfront::Fashion);
    const Color brand = atlas::brandColor(shop);
    // Coverings are fixed at about 3.1, just below the painted board, which starts at 3.16. That
    // of `Flats` spans only the door, not the windows.
    if (striped)
        addAwning(p.detail, {x, 3.1f, 0}, width * 0.92f, 1.1f, brand);
    else if (shop == Shopfront::Flats)
        p.detail.color(brand).box({x, 3.1f, 0.5f}, {2.8f, 0.16f, 1});
    else
        p.detail.color(brand.shaded(0.8f)).box({x, 3.05f, 0.35f}, {width * 0.94f, 0.14f, 0.7f});
}

// The shops before `Cafe`, other than `Flats`, are not drawn here and appear only when a design
// asks for them.
Shopfront anyShop(Random& random) {
    return random.chance(0.22f) ? Shopfront::Flats : Shopfront(random.intBelow(int(Shopfront::Cafe), kShopfrontCount));
}

/// Fills a wall's ground floor with shops, and with piers where they do not reach.
void addShopRow(PropBuilder& p, float width, Facade facade, std::optional<Shopfront> only, Random& random) {
    // A wall of 20 m takes 2 units of 10, each with a shop 9.2 wide and piers of 0.4. A single
    // requested shop stretches to 11.5 at most, 15 % over its painted width, and leaves piers of
    // 4.25. A unit has to be wider than 0.8.
    const int count = only ? 1 : std::max(1, int(width / 8.5f));
    const float unit = width / count, shopWidth = std::min(unit - 0.8f, kShopSize.x * 1.15f),
                pier = (unit - shopWidth) / 2;
    for (int i = 0; i < count; ++i) {
        const float x = (i + 0.5f) * unit - width / 2;
        addShop(p, only ? *only : anyShop(random), x, shopWidth);
        for (const float side : {-1.f, 1.f}) {
            const float at = x + side * (unit - pier) / 2;
            p.body.color(atlas::wallColor(facade)).panel({at, kGroundFloor / 2, 0}, {pier, kGroundFloor});
        }
    }
    p.detail.color(atlas::trimColor(facade));
    // One more pilaster than there are shops, so the outer two close the ends. The 0.5 taken off
    // the width keeps them inside the wall's edges.
    for (int i = 0; i <= count; ++i)
        p.detail.block({(width - 0.5f) * (float(i) / count - 0.5f), 0, 0}, {0.48f, kGroundFloor, 0.3f});
    // This ledge covers the seam between the shop pictures and the wall above.
    p.detail.box({0, kGroundFloor + 0.12f, 0.05f}, {width, 0.28f, 0.5f});
}

void addBalconies(MeshBuilder& b, float width, int storeys, Color color) {
    const int bays = baysIn(width);
    b.color(color);
    // Every third bay, starting at 0 for an even count and 1 for an odd one: 5 bays give 1 and 4.
    // A wall of a single bay gets none. Rows begin at the second upper storey and stop after four.
    for (int bay = bays % 2; bay < bays; bay += 3)
        for (int storey = 1; storey < std::min(storeys, 5); ++storey)
            b.box({width * ((bay + 0.5f) / bays - 0.5f), kGroundFloor + storey * kStorey + 0.55f, 0.45f},
                  {2.4f, 0.9f, 0.9f});
}

void addFireEscape(MeshBuilder& b, float x, int storeys) {
    b.color(kGunmetal);
    // At most four landings, however tall the house is.
    for (int storey = 0; storey < std::min(storeys, 4); ++storey) {
        const Vec3 landing(x, kGroundFloor + storey * kStorey + 0.6f, 0.5f);
        b.box(landing, {3.6f, 0.1f, 1})
            .beam(landing + Vec3(-1.8f, 0.9f, 0.47f), landing + Vec3(1.8f, 0.9f, 0.47f), Vec2(0.06f), Caps::None);
        b.beam(landing + Vec3(-1.77f, 0, 0.47f), landing + Vec3(-1.77f, 0.9f, 0.47f), Vec2(0.06f), Caps::None);
        b.beam(landing + Vec3(1.77f, 0, 0.47f), landing + Vec3(1.77f, 0.9f, 0.47f), Vec2(0.06f), Caps::None);
        // A flight leads down to the landing below, so the lowest one has none.
        if (storey > 0)
            b.beam(landing + Vec3(-1.3f, -kStorey, 0.1f), landing + Vec3(1.3f, 0, 0.1f), {0.6f, 0.1f}, Caps::None);
    }
}

/// A cornice with a low wall behind it close by, and a plain band from afar.
void addFlatRoof(PropBuilder& p, Vec2 plan, float height, Color trim, Color deck) {
    // An outline of the plan, moved outward by `grow` on each side and set `y` above the roof; a
    // negative value moves it inward.
    const auto ring = [&](float grow, float y) {
        return Ring::acrossY(kUp * (height + y), outline::roundedRect(plan + grow * 2, 0, 0));
    };
    p.body.color(deck).tile({0, height, 0}, plan);
    // The section runs out from the wall, up the face, inward across the top and down to the deck.
    p.detail.color(trim).loft({ring(0, -0.2f), ring(0.35f, 0.2f), ring(0.35f, 0.7f), ring(-0.3f, 0.7f), ring(-0.3f, 0)},
                              Caps::None);
    p.standIn.color(trim).loft({ring(0.05f, -0.1f), ring(0.3f, 0.7f)}, Caps::None);
    // The deck is raised to the top of the band, and its extra 0.6 matches the band's growth of
    // 0.3 on both sides.
    p.standIn.color(deck).tile({0, height + 0.7f, 0}, plan + 0.6f);
}

// `sides` sets how round the tank is, so one function serves both the close and the distant model.
void addWaterTank(MeshBuilder& b, Vec3 foot, int sides) {
    b.color(kWood).cylinder(foot + kUp * 1.5f, foot + kUp * 4.f, 1.4f, sides, Caps::None);
    b.color(kSlate).cone(foot + kUp * 4.f, foot + kUp * 5.f, 1.6f, 0, sides, Caps::None);
    b.color(kGunmetal).cone(foot, foot + kUp * 1.5f, 0.7f, 1.4f, 4, Caps::None);
}

void addRoofClutter(PropBuilder& p, Vec2 plan, float height, Color walls, Random& random) {
    // The farthest that the middle of an object may be from the centre. A plan of 12 by 14 gives
    // 3.4 and 4, which leaves 2.6 and 3 m to the edges. The plan has to be larger than 5.2 by 6
    // for this to be positive.
    const Vec3 reach(plan.x / 2 - 2.6f, 0, plan.y / 2 - 3);
    // Takes fractions of that reach, from -1 to 1, and returns a point on the deck.
    const auto spot = [&](float x, float z) { return reach * Vec3(x, 0, z) + kUp * height; };
    const float side = random.chance(0.5f) ? 1 : -1;
    constexpr Vec3 kStairHead{2.8f, 2.4f, 3.4f};
    // The head of the stairs, with its door toward the middle of the roof and a coping like the parapet's: a bare
    // block in the walls' colour read from the air as a panel of flat paint.
    for (MeshBuilder* b : {&p.detail, &p.standIn}) {
        b->color(walls).block(spot(side, -1), kStairHead);
        b->color(kSnow).block(spot(side, -1) + kUp * kStairHead.y, {kStairHead.x + 0.3f, 0.25f, kStairHead.z + 0.3f});
    }
    p.detail.color(kGunmetal).block(spot(side, -1) + kForward * (kStairHead.z / 2), {1.1f, 2, 0.12f});
    p.solid(spot(side, -1), kStairHead, SolidKind::Building);
    for (int i = random.intThrough(1, 2); i > 0; --i) {
        // These units stand on the other side from the stairs, one behind the other at -0.8 and
        // -0.2 of the reach.
        const Vec3 unit = spot(-side * random.range(0.3f, 1), i * 0.6f - 1.4f);
        p.detail.color(kSilver).block(unit, {1.8f, 1.1f, 1.3f});
        p.detail.color(kGunmetal).patch(unit + kUp * 1.12f, outline::ellipse(Vec2(0.5f), 6));
    }
    // A single draw decides between a water tank (25 %), a billboard (13 %), a sloping wedge (22
    // %) and nothing (40 %).
    const float extra = random.value();
    if (extra < 0.25f) {
        addWaterTank(p.detail, spot(-side, 0.7f), 8);
        addWaterTank(p.standIn, spot(-side, 0.7f), 5);
    } else if (extra < 0.38f) {
        // The range ends at `Burger`, which leaves out the adverts after it in the enum.
        p.put(billboard(Advert(random.intThrough(0, int(Advert::Burger)))), {spot(0, 1.1f)});
    } else if (extra < 0.6f) {
        p.detail.color(kDenim).taper(spot(0, 0.5f), {4.5f, 3}, {4.5f, 0}, 1, {0, 1.5f});
        p.standIn.color(kDenim).tile(spot(0, 0.5f) + kUp, {4.5f, 3});
    }
}

}  // namespace

// Sides 0 to 3 face +Z, +X, -Z and -X. Even ones are `plan.x` wide and stand half of `plan.y` from
// the centre, odd ones the reverse: with a plan of 20 by 12, side 0 is 20 wide at z = 6 and side 1
// is 12 wide at x = 10.
void forEachWall(PropBuilder& p, Vec2 plan, const std::function<void(int, float)>& model) {
    for (int side = 0; side < 4; ++side) {
        const Quat outward = euler(0, side * 90.f, 0);
        const Mat4 foot = composeMatrix(outward * kForward * plan[1 - side % 2] / 2.f, outward);
        // The three meshes are moved together and stay so until `model` returns, so it can add to
        // any of them in wall coordinates.
        const auto body = p.body.at(foot), detail = p.detail.at(foot), standIn = p.standIn.at(foot);
        model(side, plan[side % 2]);
    }
}

// Places walls as `forEachWall` does, but in one mesh and on a base that may be above the ground.
void addWalls(MeshBuilder& b, Facade facade, Vec3 base, Vec2 plan, int storeys) {
    for (int side = 0; side < 4; ++side) {
        const Vec3 angles(0, side * 90, 0);
        const auto foot = b.at(base + euler(angles) * kForward * plan[1 - side % 2] / 2.f, angles);
        addWall(b, facade, plan[side % 2], 0, storeys);
    }
}

Prop townBuilding(const TownBuilding& design) {
    Random random(design.seed);
    const Facade facade = design.facade;
    const float height = kGroundFloor + design.storeys * kStorey;
    // Compares by position in `Facade`, as do the tests below, so the order of that enum decides
    // which houses get ladders, balconies or pitched roofs.
    const bool brick = facade <= Facade::BrownStone;
    PropBuilder p;
    p.body.groundShade(3, 0.18f);
    p.detail.groundShade(3, 0.18f);
    addWalls(p.body, facade, kUp * kGroundFloor, design.plan, design.storeys);
    forEachWall(p, design.plan, [&](int side, float width) {
        // Shops go on side 0, and on side 1 too at a corner. The other walls get one row of
        // windows stretched to the height of the ground floor.
        if (side > (design.corner ? 1 : 0)) return addWall(p.body, facade, width, 0, 1, kGroundFloor);
        addShopRow(p, width, facade, design.shop, random);
        // The ladder is centred on the line between the first two bays from the -X end: a wall of
        // 15 m has 5 bays and puts it at -4.5.
        if (brick && random.chance(0.6f))
            addFireEscape(p.detail, width * (1.f / baysIn(width) - 0.5f), design.storeys);
        else if (!brick && facade < Facade::Offices && random.chance(0.6f))
            addBalconies(p.detail, width, design.storeys,
                         facade == Facade::WhiteFlats ? kOrange : atlas::trimColor(facade));
    });
    p.solid({}, {design.plan.x, height, design.plan.y}, SolidKind::Building);
    // Low houses in the four plastered colours take a pitched roof and return here, before the
    // flat roof and its clutter are drawn.
    if (design.storeys <= 2 && !brick && facade < Facade::SkyFlats) {
        addPitchedRoof(p.body, kUp * height, design.plan, 3, random.chance(0.7f) ? kTerracotta : kSlate,
                       atlas::wallColor(facade));
        addRoofSolids(p, kUp * height, design.plan, 3);
        return p.build();
    }
    // The deck colour is drawn before the clutter, which continues with the same `random`.
    addFlatRoof(p, design.plan, height, atlas::trimColor(facade), random.pick(kRoofs));
    addRoofClutter(p, design.plan, height, atlas::wallColor(facade), random);
    return p.build();
}

// All four sides have shops, but only side 0 gets the large canopy over the entrance.
Prop tower(Vec2 plan, int storeys, Facade facade, std::uint32_t seed) {
    Random random(seed);
    PropBuilder p;
    forEachWall(p, plan, [&](int side, float width) {
        addShopRow(p, width, facade, std::nullopt, random);
        if (side == 0) p.detail.color(kSteel).box({0, kGroundFloor + 0.4f, 0.9f}, {width * 0.5f, 0.2f, 1.8f});
    });
    p.solid({}, {plan.x, kGroundFloor, plan.y}, SolidKind::Building);
    float height = kGroundFloor;
    // Integer division makes the shaft a multiple of 3, the storeys in one picture: 30 storeys
    // give 60 / 9 * 3 = 18, in steps of 3, 18 and 9. The last step has at least 2, so a low tower
    // may come out taller than asked: 10 becomes 3 + 6 + 2 = 11.
    const int shaft = storeys * 2 / 9 * 3;
    for (const int step : {3, shaft, std::max(storeys - 3 - shaft, 2)}) {
        // The lowest step keeps the full plan; the next two each lose 3 to 6 m both ways. The plan
        // has to be more than 12 m each way for the top to keep any width.
        if (height > kGroundFloor) plan -= Vec2(random.range(3, 6), random.range(3, 6));
        addWalls(p.body, facade, kUp * height, plan, step);
        p.solid(kUp * height, {plan.x, step * kStorey, plan.y}, SolidKind::Building);
        height += step * kStorey;
        // Each step gets its own roof, which shows as a terrace around the narrower one above.
        addFlatRoof(p, plan, height, atlas::trimColor(facade), random.pick(kRoofs));
    }
    p.solidBlock(kSteel, kUp * height, {plan.x * 0.45f, 3, plan.y * 0.45f}, SolidKind::Building);
    const Vec3 top = kUp * (height + 3);
    // The top is either a pyramid 9 high or a mast of 13 in two colours, standing on the 3 m
    // block.
    if (random.chance(0.4f))
        p.body.color(kMint.shaded(0.8f)).taper(top, plan * 0.5f, {0, 0}, 9);
    else
        p.body.color(kSnow)
            .cone(top, top + kUp * 8.f, 0.4f, 0.25f, 3, Caps::None)
            .color(kRed)
            .cone(top + kUp * 8.f, top + kUp * 13.f, 0.25f, 0.1f, 3);
    return p.build();
}

// Walls start at the ground with no shops. Nothing is random here: the roof colour follows from
// the storeys, so 6 takes entry 6 % 4 = 2.
Prop plainBuilding(Facade facade, Vec2 plan, int storeys) {
    PropBuilder p;
    const Vec3 top = kUp * (storeys * kStorey);
    addWalls(p.body, facade, {}, plan, storeys);
    p.body.color(kRoofs[storeys % std::size(kRoofs)]).block(top, {plan.x + 0.5f, 0.7f, plan.y + 0.5f});
    p.body.color(atlas::trimColor(facade)).block(top + Vec3(plan.x / 6, 0, 0), {plan.x / 3, 3, plan.y / 3});
    return p.solid({}, {plan.x, top.y, plan.y}, SolidKind::Building).build();
}

}  // namespace umber::content::props
