/*
 * Chooses which renderers stand for an object by comparing its size with the height of the picture
 * at its distance. One function picks the level and the per-view questions build on it. The first
 * level that passes wins, so their shares must fall from one to the next.
 */
#include "engine/render/detail_group.h"

#include "engine/render/view.h"

namespace umber {
namespace {

bool holds(const DetailGroup::Level& level, const Renderer& renderer) {
    return std::ranges::any_of(level.renderers, [&](const Ref<Renderer>& member) { return member == &renderer; });
}

}  // namespace

DetailGroup::DetailGroup(std::vector<Level> levels) : Component(priority::kEngine) {
    setLevels(std::move(levels));
}

void DetailGroup::setLevels(std::vector<Level> levels) {
    // The old renderers are let go before the new ones are claimed, so one that is in both sets
    // ends up pointing at this group.
    for (const Level& level : levels_) {
        for (const Ref<Renderer>& renderer : level.renderers) {
            if (renderer) renderer->detailGroup_ = nullptr;
        }
    }
    levels_ = std::move(levels);
    Bounds bounds;
    for (const Level& level : levels_) {
        for (const Ref<Renderer>& renderer : level.renderers) {
            renderer->detailGroup_ = this;
            bounds.include(renderer->bounds());
        }
    }
    size_ = std::max({bounds.size().x, bounds.size().y, bounds.size().z, 0.f});
}

const DetailGroup::Level* DetailGroup::levelFor(const View& view, float reach) const {
    const float pictureHeight = 2 * view.halfExtent(distance(view.pose.position, position())).y;
    for (const Level& level : levels_) {
        // A 2 metre object where the picture spans 20 metres fills 0.1 of it, so a level with a
        // share of 0.05 passes; a reach of 2 makes that count as 0.2.
        if (size_ * reach > level.screenHeight * pictureHeight) return &level;
    }
    return nullptr;
}

bool DetailGroup::shows(const Renderer& renderer, const View& view, float reach) const {
    const Level* level = levelFor(view, reach);
    return level && holds(*level, renderer);
}

bool DetailGroup::standsInFor(const Renderer& renderer, const View& view, float reach) const {
    return !levels_.empty() && holds(levels_.back(), renderer) && levelFor(view, reach);
}

bool DetailGroup::castsFor(const Renderer& renderer, const View& view, float reach) const {
    const Level* level = levelFor(view, reach);
    if (!level) return false;
    // The level points into the vector, so the next one is its neighbour. Of three levels, the
    // first in the picture casts with the second, and the third casts with itself.
    return holds(level + 1 == levels_.data() + levels_.size() ? *level : level[1], renderer);
}

bool DetailGroup::showsFromAfar(const Renderer& renderer) const {
    // With a share of 0, any positive size passes at every distance.
    return !levels_.empty() && levels_.back().screenHeight <= 0 && holds(levels_.back(), renderer);
}

}  // namespace umber
