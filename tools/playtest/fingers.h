#pragma once

#include <map>
#include <string>

#include "engine/input/input.h"

namespace umber::playtest {

/// The player's fingers, each known by what it holds. What they do takes effect in the next frame.
class Fingers {
public:
    void press(const std::string& holder, Vec2 pixel);
    void moveTo(const std::string& holder, Vec2 pixel);
    void release(const std::string& holder);
    void releaseAll();
    bool holds(const std::string& holder) const { return down_.contains(holder); }
    Vec2 positionOf(const std::string& holder) const { return down_.at(holder).pixel; }

private:
    struct Finger {
        FingerId id;
        Vec2 pixel;
    };

    std::map<std::string, Finger> down_;
    FingerId nextId_ = 0;
};

}  // namespace umber::playtest
