#pragma once

#include <memory>
#include <string>

#include "engine/scene/ref.h"

namespace umber {

class Object;
class Texture;

enum class Team { Player, AI, Free };

/// One line of a match's scoreboard, shared by the contestant and the board.
struct Info {
    std::string name;
    std::shared_ptr<Texture> flag;
    int Kill = 0;
    bool IsDied = false;
    Team team = Team::Free;
};

using InfoPtr = std::shared_ptr<Info>;

namespace Bramoli {

/// One hit. Attackers reuse their record, so a receiver that needs it later keeps a copy.
struct Damage {
    float value = 0;
    InfoPtr info;  ///< The attacker's; a zombie has none.
    int weaponID = 0;
    Ref<Object> enemy;
};

}  // namespace Bramoli
}  // namespace umber
