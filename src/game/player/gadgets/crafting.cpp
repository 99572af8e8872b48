/*
 * Previews the chosen building piece as a ghost where the camera looks, and builds it there for
 * wood. onFrame casts a ray and poses the ghost, either free on the ground or in a wall slot, and
 * CreateModel builds at the pose the ghost was last given. `current` indexes the pieces, ghosts
 * and masks alike, and holder is the wall slot that the next piece will use up.
 */
#include "game/player/gadgets/crafting.h"

#include "engine/physics/physics.h"

namespace umber {

void CraftingSys::hideGhosts() const {
    for (const Ref<Object>& ghost : dummymodel)
        if (ghost) ghost->hide();
}

void CraftingSys::SwitchCraftModel(int x) {
    if (x < 0 || x >= int(pieces.size())) return;
    current = x;
    // Each ghost is made like its piece, so it carries the piece's offset.
    const Crafted* crafted = x < int(dummymodel.size()) && dummymodel[x] ? dummymodel[x]->get<Crafted>() : nullptr;
    offset = crafted ? crafted->offset : Vec3();
    hideGhosts();
    if (crafting && x < int(dummymodel.size()) && dummymodel[x]) dummymodel[x]->show();
    // A piece without a mask of its own keeps the mask of the one before.
    if (x < int(allmasks.size())) detectionlayer = allmasks[x];
}

void CraftingSys::SwitchCraft() {
    SwitchCraft(!crafting);
}

void CraftingSys::SwitchCraft(bool on) {
    if (on && woodsCount <= 0) return;
    crafting = on;
    if (!on) hideGhosts();
}

void CraftingSys::onFrame() {
    if (!crafting || !maincamera || current >= int(dummymodel.size()) || !dummymodel[current]) return;
    Object& ghost = *dummymodel[current];
    const Vec3 from = maincamera->position(), ahead = maincamera->forward();
    if (const auto hit = physics::raycast(from, ahead, distance, detectionlayer, Triggers::Hit)) {
        point = hit->point;
        hitobject = hit->object;
        tagname = hit->object->tag();
    } else {
        point = from + ahead * distance;
        tagname = "Null";
        hitobject = nullptr;
    }
    if (tagname == "Null") {
        holder = nullptr;
    } else if (tagname == "Terrain" || tagname == "ground") {
        ghost.setPosition(point + offset);
        Vec3 way = ghost.position() - object().position();
        way.y = 0;
        // The ghost faces away from the player and stays upright. Straight above or below him the
        // level way has no length to normalise, so the old rotation is kept.
        if (length(way) > 1e-3f) ghost.setRotation(lookRotation(normalized(way)));
        ghost.show();
        holder = nullptr;
    } else if (tagname == "WallData" && hitobject) {
        holder = hitobject->get<DataHolder>();
        if (holder && holder->data) ghost.setPose(holder->data->pose());
        ghost.show();
    }
}

void CraftingSys::CreateModel() {
    if (woodsCount > 0) {
        if (current < int(pieces.size()) && current < int(dummymodel.size()) && dummymodel[current]) {
            const Object& ghost = *dummymodel[current];
            instantiate(pieces[current], ghost.position(), ghost.rotation(), instpt.get());
        }
        if (holder) {
            holder->object().hide();
            holder = nullptr;
        }
        woodsCount -= kCost;
    } else if (crafting) {
        // Crafting ends on the first call after the wood has run out, not on the one that uses it
        // up.
        SwitchCraft(false);
    }
}

}  // namespace umber
