/*
 * Moves a clock along a list of signals, with raised_ as the index of the next one to call. play,
 * jump and onFrame set the time and then run evaluate, which switches the targets and calls what
 * is due. Both onStart and play sort the signals, since evaluate and jump rely on their order.
 */
#include "engine/animation/timeline.h"

#include <algorithm>

namespace umber {

void Timeline::onStart() {
    std::ranges::stable_sort(signals, {}, &Signal::time);
    if (playOnStart) play();
}

void Timeline::play() {
    time_ = 0;
    raised_ = 0;
    playing_ = true;
    std::ranges::stable_sort(signals, {}, &Signal::time);
    evaluate();
}

void Timeline::jump(float seconds) {
    time_ = std::clamp(seconds, 0.f, duration);
    // Signals at exactly the new time are skipped too: with signals at 1, 2 and 3, a jump to 2
    // sets raised_ to 2, leaving the one at 3 next.
    raised_ = int(std::ranges::upper_bound(signals, time_, {}, &Signal::time) - signals.begin());
    evaluate();
}

void Timeline::onFrame() {
    if (!playing_) return;
    time_ = std::min(time_ + time::delta(), duration);
    evaluate();
    // Cleared only after evaluate, which calls no signal while stopped, so that one at exactly the
    // duration is still raised.
    if (time_ >= duration) playing_ = false;
}

void Timeline::evaluate() {
    for (const Activation& clip : activations)
        if (clip.target) clip.target->setActive(time_ >= clip.start && time_ < clip.end);
    // A signal may pause or jump the timeline, so each is taken afresh.
    while (playing_ && raised_ < int(signals.size()) && signals[raised_].time <= time_) {
        const Signal& signal = signals[raised_++];
        if (signal.call) signal.call();
    }
}

}  // namespace umber
