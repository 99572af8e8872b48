#pragma once

#include "engine/nav/nav_agent.h"
#include "engine/nav/route.h"

// For the navigation module's own sources.
namespace umber::nav {

/// The mesh in use and everything that walks on it. The lists hold enabled components, in the order of enabling.
class Crowd {
public:
    std::vector<NavAgent*> agents;
    std::vector<NavObstacle*> obstacles;

    void add(NavSurface& surface);
    void remove(NavSurface& surface);
    /// Null when no mesh is in use.
    Finder* finder() const { return finder_.get(); }
    /// Whether this frame can afford another search.
    bool canSearch() const;
    void update(float deltaTime);

private:
    /// An agent or an obstacle as the others see it this frame.
    struct Disc {
        Vec3 position, velocity;
        float radius;
        NavAgent* agent;
    };

    void useLatestSurface();
    void planPending();
    void move(const Disc& self, float deltaTime) const;

    std::vector<NavSurface*> surfaces_;
    std::unique_ptr<Finder> finder_;
    std::vector<Disc> discs_;
    std::size_t nextToPlan_ = 0;
};

Crowd& crowd();

}  // namespace umber::nav
