#include "engine/animation/animation_system.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/scene/walk_ahead.h"

namespace umber {
namespace {

AnimationSystem* current = nullptr;

}  // namespace

void Playback::onEnable() {
    current->running_.emplace_back(this);
}

void Playback::onDisable() {
    // Emptied rather than erased, because the pass may be walking the list.
    if (current) std::ranges::replace(current->running_, Ref<Playback>(this), Ref<Playback>());
}

AnimationSystem::AnimationSystem() {
    current = this;
}

AnimationSystem::~AnimationSystem() {
    current = nullptr;
}

void AnimationSystem::update() {
    const Ref<Camera> camera = Camera::main();
    const auto viewer = camera ? std::optional(camera->position()) : std::nullopt;
    // What an event enables joins the end of the list and waits for the next frame.
    // Each figure's animator and object are sent for a few figures ahead, so that their misses overlap the work on
    // those before: after a drawn frame none of them is in the cache.
    constexpr std::size_t kPlaybacksAhead = 6, kObjectsAhead = 3;
    walkAhead(
        running_.size(), kPlaybacksAhead, [this](std::size_t i) { running_[i].prefetch(3); }, kObjectsAhead,
        [this](std::size_t i) {
            if (const Playback* ahead = running_[i].get()) prefetchLines(&ahead->object(), 2);
        },
        [&](std::size_t i) {
            Playback* playback = running_[i].get();
            if (!playback) return;
            const float deltaTime = playback->speed * (playback->unscaled ? time::unscaledDelta() : time::delta());
            guarded(*playback,
                    [&] { playback->animate(deltaTime, viewer ? distance(*viewer, playback->position()) : 0); });
        });
    std::erase_if(running_, [](const Ref<Playback>& playback) { return !playback; });
}

}  // namespace umber
