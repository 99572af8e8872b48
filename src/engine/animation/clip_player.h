#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animation_system.h"

namespace umber {

/// Plays one clip at a time with no blending: a lid that opens, a text that floats away.
class ClipPlayer final : public Playback {
public:
    std::vector<Clip> clips;
    bool playOnEnable = true;  ///< Starts the first clip over each time it is shown or enabled.

    ClipPlayer() = default;
    explicit ClipPlayer(Clip clip, bool playAtOnce = true) : clips{std::move(clip)}, playOnEnable(playAtOnce) {}

    /// Starts the first clip.
    void play() { start(clips.at(0)); }
    /// False when it has no clip of that name.
    bool play(std::string_view name);
    /// Leaves everything where it is, as does reaching the end of a clip that does not loop.
    void stop() { playing_ = nullptr; }
    bool isPlaying() const { return playing_ != nullptr; }

private:
    void onEnable() override;
    void onDisable() override;
    void animate(float deltaTime, float viewerDistance) override;
    void start(Clip clip);
    void show(const AnimationClip& clip, float progress);

    Clip playing_;
    std::vector<Ref<Object>> targets_;  ///< Of the node tracks, then of the value tracks.
    float time_ = 0;                    ///< Normalised.
    bool justBegun_ = false;
};

}  // namespace umber
