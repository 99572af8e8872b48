#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/animation/animator_controller.h"

namespace umber {

/// A clip that has weight in a layer, and the stretch of it that the last advance covered.
struct ActiveClip {
    const AnimatorController::BoundClip* bound = nullptr;
    float weight = 0;
    float from = 0, to = 0;  ///< Normalised times.
    bool raisesEvents = false;
    bool justBegun = false;
};

/// Plays one layer of a controller: follows transitions, keeps time, and weighs the clips of the states that are
/// fading.
class StateMachine {
public:
    using Parameters = std::span<AnimatorController::Parameter>;

    float weight;

    explicit StateMachine(const AnimatorController::Layer& layer) : weight(layer.weight), layer_(&layer) {}

    /// Takes at most one transition, moves time on and appends the clips that now have weight.
    void advance(float deltaTime, Parameters parameters, std::vector<ActiveClip>& clips);
    /// Does nothing, and answers false, for a state that the layer lacks.
    bool enter(AnimationName state, float fadeTime, float normalizedTime);
    void restart();

    const AnimatorController::Layer& layer() const { return *layer_; }
    /// During a fade these tell of the state being left.
    const AnimatorController::State& state() const { return layer_->states[reported().state]; }
    float normalizedTime() const { return reported().time; }
    bool isFading() const { return count_ > 1; }

private:
    struct Playing {
        int state = 0;
        float time = 0;
        float fade = 1;      ///< How far it has replaced the states before it, 0..1.
        float fadeRate = 0;  ///< Per second.
        bool justBegun = true;
    };

    void followTransition(Parameters parameters);
    bool tryExit(const AnimatorController::Exit& exit, Parameters parameters);
    void push(int state, float fadeTime, float normalizedTime);
    void dropOldest(int count);
    void play(Playing& playing, float share, float deltaTime, Parameters parameters, std::vector<ActiveClip>& clips);
    const Playing& reported() const { return playing_[std::max(count_ - 2, 0)]; }

    const AnimatorController::Layer* layer_;
    std::array<Playing, 4> playing_;  ///< Oldest first. A fade can be interrupted, so there may be more than two.
    int count_ = 1;
};

}  // namespace umber
