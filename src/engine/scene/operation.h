#pragma once

#include <utility>

#include "engine/scene/callback.h"

namespace umber {

/// Work that ends in a later frame. Copies share one state, and a routine can `co_await` it.
class Operation {
public:
    bool done() const { return state_->done; }
    /// 0..1. A held scene load stays at exactly 0.9.
    float progress() const { return state_->progress; }
    /// A held operation stops short of its last stage until it is let go.
    void setHeld(bool held) { state_->held = held; }
    bool held() const { return state_->held; }

    void onDone(Callback<> listener) {
        if (done()) return listener();
        state_->listeners.subscribe(std::move(listener));
    }

    /// For whoever does the work.
    void setProgress(float progress) { state_->progress = progress; }
    void finish() {
        state_->progress = 1;
        state_->done = true;
        std::exchange(state_->listeners, {})();
    }

private:
    struct State {
        float progress = 0;
        bool held = false;
        bool done = false;
        Event<> listeners;
    };

    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace umber
