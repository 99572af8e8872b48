#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace umber {

/// A sequence laid out in time: objects that are shown for a stretch of it, and signals that call back at a moment.
/// It plays on scaled time from its own object's frames, and stops at its end or when paused.
class Timeline : public Component {
public:
    /// Shown from `start` to `end`, hidden before and after.
    struct Activation {
        Ref<Object> target;
        float start = 0, end = 0;
    };
    struct Signal {
        float time = 0;
        std::string name;  ///< For the log and for tests.
        std::function<void()> call;
    };

    float duration = 0;
    bool playOnStart = true;
    std::vector<Activation> activations;
    std::vector<Signal> signals;

    void add(Ref<Object> target, float start, float end) { activations.push_back({std::move(target), start, end}); }
    void at(float time, std::string name, std::function<void()> call) {
        signals.push_back({time, std::move(name), std::move(call)});
    }

    void play();
    void pause() { playing_ = false; }
    void resume() { playing_ = time_ < duration; }
    /// Moves to `seconds` without raising the signals in between.
    void jump(float seconds);
    bool isPlaying() const { return playing_; }
    float time() const { return time_; }

private:
    void onStart() override;
    void onFrame() override;
    void evaluate();

    float time_ = 0;
    bool playing_ = false;
    int raised_ = 0;
};

}  // namespace umber
