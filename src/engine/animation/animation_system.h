#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"

namespace umber {

/// A component that is moved on in the frame's animation pass for as long as it is running.
class Playback : public Component {
public:
    float speed = 1;
    bool unscaled = false;  ///< Goes on while the game is paused.

protected:
    Playback() : Component(priority::kEngine) {}

    void onEnable() override;
    void onDisable() override;

private:
    friend class AnimationSystem;

    /// `viewerDistance` is in metres from the main camera.
    virtual void animate(float deltaTime, float viewerDistance) = 0;
};

/// Runs every animator and clip player once a frame, in the order they were enabled.
class AnimationSystem {
public:
    AnimationSystem();
    ~AnimationSystem();
    AnimationSystem(const AnimationSystem&) = delete;
    AnimationSystem& operator=(const AnimationSystem&) = delete;

    void update();

private:
    friend class Playback;

    std::vector<Ref<Playback>> running_;
};

}  // namespace umber
