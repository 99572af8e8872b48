/*
 * Plays a clip straight onto the objects that its tracks name. start() looks the targets up once;
 * animate() then moves the normalised time on, shows the pose and calls the events due in that
 * step.
 */
#include "engine/animation/clip_player.h"

#include <utility>

namespace umber {

bool ClipPlayer::play(std::string_view name) {
    const auto found = std::ranges::find(clips, name, &AnimationClip::name);
    if (found != clips.end()) start(*found);
    return found != clips.end();
}

void ClipPlayer::onEnable() {
    Playback::onEnable();
    if (playOnEnable && !clips.empty()) play();
}

void ClipPlayer::onDisable() {
    Playback::onDisable();
    stop();
}

void ClipPlayer::start(Clip clip) {
    targets_.clear();
    // show() walks the tracks in this same order with one running index, so every track gets an
    // entry, even one whose object is missing.
    for (const auto& track : clip->nodes) targets_.emplace_back(findAnimatedNode(object(), track.node));
    for (const auto& track : clip->values) targets_.emplace_back(findAnimatedNode(object(), track.node));
    playing_ = std::move(clip);
    time_ = 0;
    justBegun_ = true;
}

void ClipPlayer::animate(float deltaTime, float) {
    const Clip clip = playing_;
    if (!clip) return;
    // Half a second of a two-second clip adds 0.25.
    const float from = time_, to = time_ += deltaTime / clip->duration;
    const bool justBegun = std::exchange(justBegun_, false);
    // Stopping comes before the events, so that a clip started by an event is left playing. The
    // local copy of the clip lets its last pose still be shown.
    if (!clip->loops && to >= 1) stop();
    show(*clip, clip->progressAt(to));
    for (const auto& event : clip->events) {
        int due = clip->timesDue(event, from, to, justBegun);
        for (; due > 0 && isRunning(); --due) guarded(*this, [&] { event.call(object()); });
    }
}

void ClipPlayer::show(const AnimationClip& clip, float progress) {
    std::size_t next = 0;
    for (const auto& track : clip.nodes) {
        Object* node = targets_.at(next++).get();
        if (node && !track.positions.empty()) node->setLocalPosition(sampleAt(track.positions, progress));
        if (node && !track.rotations.empty()) node->setLocalRotation(sampleAt(track.rotations, progress));
        if (node && !track.scales.empty()) node->setLocalScale(sampleAt(track.scales, progress));
    }
    for (const auto& track : clip.values) {
        if (Object* node = targets_.at(next++).get()) track.setter(*node, sampleAt(track.values, progress));
    }
}

}  // namespace umber
