#pragma once

#include <optional>

#include "content/models/props/prop.h"
#include "content/models/props/scenery_atlas.h"
#include "engine/math/random.h"

/// Buildings stand centred on their origin, with the front toward +Z. Plans are (width, depth) in metres.
namespace umber::content::props {

struct TownBuilding {
    Vec2 plan{10, 14};
    int storeys = 3;  ///< Above the ground floor.
    Facade facade = Facade::RedBrick;
    std::optional<Shopfront> shop;  ///< The one and only; otherwise the seed chooses as many as fit.
    bool corner = false;            ///< Has shops on its +X side too.
    std::uint32_t seed = 0;
};

/// Shops below, flats or offices above, and clutter on the roof.
Prop townBuilding(const TownBuilding& design);
/// A glass tower in two or three steps, on a base of shops.
Prop tower(Vec2 plan, int storeys, Facade facade, std::uint32_t seed);
/// Walls and a roof, for far away.
Prop plainBuilding(Facade facade, Vec2 plan, int storeys);

struct Cottage {
    IVec2 bays{3, 2};  ///< Windows across the front and along the side; the door takes the middle one.
    int storeys = 1;
    Color walls;
    Color roof;
};

inline constexpr float kCottageBay = 3;  ///< Metres.

/// One or two storeys, in the colours of the region.
Cottage anyCottage(IVec2 bays, Random& random);
Prop cottage(const Cottage& design);
/// A clad shed with roller doors and a low ridge that runs from front to back.
Prop shed(Vec2 plan, float height, Color walls, Color roof);
/// A board on two legs, 8 m wide.
Prop billboard(Advert advert);
/// A name board, readable from both sides, between two posts.
Prop signboard(Sign sign, float width, float clearance);

/// Windowed walls round `base`, with no roof.
void addWalls(MeshBuilder& b, Facade facade, Vec3 base, Vec2 plan, int storeys);
/// Runs `model` once for each wall of a plan, in a scope whose origin is the foot of that wall and whose +Z is outward.
/// The sides are numbered 0 front, 1 right (+X), 2 back, 3 left.
void forEachWall(PropBuilder& p, Vec2 plan, const std::function<void(int side, float width)>& model);
/// A pitched roof with its ridge along X, and the gables under it.
void addPitchedRoof(MeshBuilder& b, Vec3 base, Vec2 plan, float rise, Color roof, Color gable);
/// Two unseen slabs along the pitches of such a roof, so that whoever lands on it stands on the tiles.
void addRoofSolids(PropBuilder& p, Vec3 base, Vec2 plan, float rise, Vec3 downhill = kForward);

}  // namespace umber::content::props
