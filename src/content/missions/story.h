#pragma once

#include <string>
#include <vector>

#include "engine/math/math.h"

// The story mode's missions as data: what each point is, where it stands and what the guide says there.
namespace umber::content::story {

/// Every kind of mission point that the story uses.
enum class Step {
    Talk,        ///< Dialogue only.
    Money,       ///< Dialogue, and the wallet grows.
    Ammo,        ///< Dialogue; the next ammunition bought counts for the mission.
    PickUp,      ///< Stop the car here and the passenger gets in.
    DropOff,     ///< And here he gets out, and pays.
    Weapons,     ///< Stop the car here and crates of guns are loaded.
    Shooting,    ///< The gangsters that stand here must die.
    HouseIn, HouseOut,
    GymIn, Bicep, Weights, Running, GymOut,
    ClubIn, ClubOut,
    Showroom,    ///< Dialogue, and the cars for sale show their buy points.
    End,         ///< Dialogue that ends the mission.
    Last,        ///< The same, for the story's last mission, which goes back to the menu.
};

/// Where a point stands: in the city, or inside one of the interiors.
enum class Where { City, House, Gym, Club };

struct Point {
    Step step;
    Where where;
    Vec2 at;  ///< (X, Z) in the city, or metres from the middle of the interior.
    std::vector<std::string> lines;
    int money = 0;
    int gangsters = 0;
    std::string hint;  ///< Pops up while the player is near the point, once it is the one to reach.
};

struct Mission {
    std::string name;
    Vec2 start;        ///< (X, Z) in the city.
    float startYaw;    ///< Degrees.
    std::vector<Point> points;
};

const std::vector<Mission>& missions();
/// Who else speaks a line: such a line starts with the name and a colon. Every other line is Rosa's.
const std::vector<std::string>& speakers();
/// What the closing screen types once the story is over.
extern const char* const kEpilogue;

}  // namespace umber::content::story
