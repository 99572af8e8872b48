#include "engine/animation/animation_system.h"

#include "engine/render/camera.h"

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
    for (std::size_t i = 0, count = running_.size(); i < count; ++i) {
        Playback* playback = running_[i].get();
        if (!playback) continue;
        const float deltaTime = playback->speed * (playback->unscaled ? time::unscaledDelta() : time::delta());
        guarded(*playback, [&] { playback->animate(deltaTime, viewer ? distance(*viewer, playback->position()) : 0); });
    }
    std::erase_if(running_, [](const Ref<Playback>& playback) { return !playback; });
}

}  // namespace umber
