#include "content/templates/pick_ups.h"

#include "content/maps/city/city_layout.h"
#include "content/maps/docks/docks_layout.h"
#include "content/maps/island/island_layout.h"
#include "content/scenes/gameplay/features.h"
#include "engine/physics/collider.h"
#include "game/core/layers.h"

namespace umber::content {
namespace {

/// Lays pick-ups out one after another, going round a list of kinds.
class Dealer {
public:
    Dealer(Object& parent, std::vector<Template> kinds) : parent_(parent), kinds_(std::move(kinds)) {}

    void dealAt(Vec3 point) { instantiate(kinds_[dealt_++ % kinds_.size()], point, {}, &parent_); }

private:
    Object& parent_;
    std::vector<Template> kinds_;
    std::size_t dealt_ = 0;
};

Dealer supplies(Object& parent) {
    return {parent, {ammoTemplate(), healthBagTemplate(), ammoTemplate()}};
}

/// On a corner of every other block, away from the stadium's walls.
void stockCity(Object& parent) {
    Dealer dealer(parent, {ammoTemplate(), healthBagTemplate(), cashTemplate(), ammoTemplate(), jumpPadTemplate()});
    const std::vector<Block>& blocks = cityLayout().blocks;
    for (std::size_t i = 0; i < blocks.size(); ++i)
        if (blocks[i].district != District::Stadium && i % 2 == 0) dealer.dealAt(blocks[i].pavementLoop()[i / 2 % 4]);
}

/// Along the streets that cross the quarter, so that fetching them means leaving the middle.
void stockQuarter(Object& parent) {
    Dealer dealer = supplies(parent);
    const Vec2 middle = cityLayout().quarter.area.center();
    for (const float reach : {16.f, 44.f})
        for (const float bearing : {0.f, 90.f, 180.f, 270.f})
            dealer.dealAt(Vec3(middle.x, 0, middle.y) + euler(0, bearing, 0) * kForward * reach);
}

void stockCover(Object& parent, const std::vector<Pose>& points, std::size_t count) {
    Dealer dealer = supplies(parent);
    for (std::size_t i = 0; i < count; ++i) dealer.dealAt(points.at(i * points.size() / count).position);
}

void stockDocks(Object& parent) {
    const DocksLayout& docks = docksLayout();
    stockCover(parent, docks.coverPoints, 12);
    for (const DocksRoute& route : {docks.routes.front(), docks.routes.back()})
        instantiate(jumpPadTemplate(), route.waypoints.at(route.waypoints.size() / 2), {}, &parent);
}

/// Behind the villages' cover; the loot boxes have the open ground.
void stockIsland(Object& parent) {
    stockCover(parent, islandLayout().coverPoints, 27);
}

/// A row of one of each, along the lawn's edge.
void stockResort(Object& parent) {
    Dealer dealer(parent,
                  {healthBagTemplate(), ammoTemplate(), cashTemplate(), jumpPadTemplate(), bubbleRingTemplate()});
    const Rect lawn = islandLayout().resort.lawn;
    for (int i = 0; i < 5; ++i) dealer.dealAt(island::onGround(lawn.min + Vec2(2 + 4 * i, 2)));
}

/// A small trigger at each spot beside a cover piece, which a bot under fire from a second attacker looks for.
void markCover(const std::vector<Pose>& points) {
    Object& parent = Object::create("CoverSpots");
    for (const Pose& point : points) {
        Object& spot = parent.addChild("Cover", point.position, point.rotation);
        spot.setLayer(layers::kCover);
        spot.add<SphereCollider>(0.5f, Vec3(0, 0.5f, 0)).setTrigger(true);
    }
}

const std::vector<Pose>* coverOf(Match match) {
    switch (match) {
        case Match::Royale: return &islandLayout().coverPoints;
        case Match::Deathmatch: return &docksLayout().coverPoints;
        case Match::Arena: return &cityLayout().arena.coverPoints;
        default: return nullptr;
    }
}

}  // namespace

void addPickUps(const Gameplay& scene) {
    if (const std::vector<Pose>* cover = coverOf(scene.match)) markCover(*cover);
    Object& parent = Object::create("PickUps");
    switch (scene.match) {
        case Match::Missions: return stockCity(parent);
        case Match::Royale: return stockIsland(parent);
        case Match::Deathmatch: return stockDocks(parent);
        case Match::Hub: return stockResort(parent);
        case Match::Zombies: return stockQuarter(parent);
        case Match::Arena: return stockCover(parent, cityLayout().arena.coverPoints, 6);
    }
}

}  // namespace umber::content
