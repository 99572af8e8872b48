#pragma once

#include <vector>

#include "engine/render/roster.h"
#include "engine/scene/component.h"
#include "game/player/camera/crown.h"

namespace umber {

/// The crowns of a map's trees, which the cameras keep out of.
class Canopies : public Component {
public:
    explicit Canopies(std::vector<Crown> crowns);

    /// `eye`, or, if that is inside a crown that `from` is not in, the point where the way from `eye` to `from`
    /// leaves it.
    static Vec3 keepOut(Vec3 from, Vec3 eye);

private:
    void onEnable() override { roster_.join(*this); }
    void onDisable() override { roster_.leave(); }

    std::vector<Crown> crowns_;  ///< From west to east, so that a look-up reads only a narrow band of them.
    float widest_ = 0;           ///< Metres.
    Roster<Canopies> roster_;
};

}  // namespace umber
