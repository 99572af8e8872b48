#pragma once

namespace umber {

class Collider;

/// Hands the player's trigger contacts to whatever was touched: loot, a vehicle, a task point or a zombie wave.
struct Trigger {
    static void Enter(Collider& col);
    static void Exit(Collider& col);
};

}  // namespace umber
