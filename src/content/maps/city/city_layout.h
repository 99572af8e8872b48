#pragma once

#include <array>
#include <optional>
#include <vector>

#include "content/maps/cover.h"

namespace umber::content {

/// The measures of the street plan, in metres. Roads are at height 0 and traffic keeps right.
namespace city {
inline constexpr float kPitch = 80;              ///< From one street to the next.
inline constexpr float kStreetHalfWidth = 6.5f;  ///< To the kerb: a lane and a row of parked cars.
inline constexpr float kLaneOffset = 2.1f;       ///< From a street's centre line to the middle of its lane.
inline constexpr float kStopLine = 13;           ///< From a junction's centre.
inline constexpr float kRingReach = 240;         ///< From the city's centre to the ring road's centre line.
inline constexpr float kRingHalfWidth = 8;
inline constexpr float kRingCornerRadius = 18;
inline constexpr float kRingLaneOffsets[] = {2, 5.8f};  ///< Of its two lanes each way.
inline constexpr float kKerb = 0.14f;                   ///< The height of every pavement, yard and lawn.
inline constexpr float kPavementWidth = 4.5f;
inline constexpr float kFrontGarden = 4;  ///< From the pavement to a house in the suburb.
inline constexpr float kShore = -264;     ///< The Z at which the promenade gives way to the beach.
inline constexpr float kSeaLevel = -0.5f;
}  // namespace city

struct Junction {
    Vec3 center;
    std::vector<int> streets;  ///< Two to four of `CityLayout::streets`.
    bool hasSignals = false;
};

/// A straight two-way street from the centre of one junction to that of the next, east or north of it.
struct Street {
    int from = 0, to = 0;  ///< Of `CityLayout::junctions`; `to` is -1 for a link that ends on the ring road.
    Vec3 start, end;

    Vec3 direction() const { return normalized(end - start); }
};

/// A signal post that the map has put up; see `props::kSignalLamps`. It faces the traffic that it stops.
struct Signal {
    Pose pose;
    int junction = 0, street = 0;
};

/// A stretch of lane: straight, or a quadratic curve pulled toward `control`.
struct LanePiece {
    Vec3 start, end;
    std::optional<Vec3> control;
};

enum class District { Downtown, Midtown, OldTown, Suburb, Park, Stadium, Heliport };

struct Block {
    Rect kerb;  ///< (X, Z).
    District district;

    /// What lies within the pavement.
    Rect interior() const { return kerb.grown(-city::kPavementWidth); }
    /// The corners of a walk round the block, clear of the street furniture.
    std::array<Vec3, 4> pavementLoop() const;
};

enum class Venue { House, Gym, Club, PizzaShop, GunShop, Showroom };

/// The site of one building.
struct Lot {
    Vec3 front;  ///< The middle of its edge on the pavement.
    float yaw;   ///< Toward the street.
    Vec2 size;   ///< Width and depth.
    District district;
    bool corner = false;
    std::optional<Venue> venue;
};

/// The stadium's floor, walled in all round.
struct Arena {
    Vec3 center;
    Vec2 size;
    std::vector<Pose> westSpawns, eastSpawns;  ///< Twenty each.
    std::vector<CoverPiece> cover;
    std::vector<Pose> coverPoints;
};

/// Four blocks of the old town, which `quarantineFence()` shuts off.
struct Quarter {
    Rect area;
    Pose playerStart;
    std::vector<Pose> spawns;  ///< At the ends of its streets, then in its back yards.
};

struct CityLayout {
    Rect playArea;
    std::vector<Junction> junctions;
    std::vector<Street> streets;    ///< A closed network inside the ring road: no dead ends.
    std::vector<Street> ringLinks;  ///< From its edge out to the ring road.
    std::vector<Signal> signals;
    std::vector<Pose> parkingSpots;  ///< At the kerb, facing with the traffic.
    std::vector<Block> blocks;
    std::vector<Lot> lots;
    std::vector<Vec3> fightingYards;  ///< The centres of the area "FightingArea": back yards, about 26 m across.

    Pose playerStart;  ///< On the pavement by the park, looking downtown.
    Rect park;
    Vec3 fountain;
    Arena arena;
    Quarter quarter;
    Rect promenade;
    Rect pier;
    Vec3 helipad;
    Rect openLot;  ///< Bare level asphalt beside the helipad.

    /// A step outside the door, looking at it.
    Pose door(Venue venue) const;
};

/// Worked out once, in well under a millisecond, without generating the map.
const CityLayout& cityLayout();

/// A whole lap of the ring road, `offset` metres to the right of its centre line. Pieces end at every link.
std::vector<LanePiece> ringLane(float offset, bool clockwise);

}  // namespace umber::content
