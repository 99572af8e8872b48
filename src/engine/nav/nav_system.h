#pragma once

#include <memory>

namespace umber {

namespace nav {
class Crowd;
}

/// Owns the state of navigation. One exists at a time, and outlives every surface, agent and obstacle.
class NavSystem {
public:
    NavSystem();
    ~NavSystem();

    /// Moves the agents; once a frame.
    void update(float deltaTime);

private:
    std::unique_ptr<nav::Crowd> crowd_;
};

}  // namespace umber
