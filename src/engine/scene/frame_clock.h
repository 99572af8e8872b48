#pragma once

#include <cstdint>

namespace umber {

/// The state behind the `time` functions. Totals are doubles so that hours of play do not drift.
struct FrameClock {
    double now = 0;
    double unscaledNow = 0;
    double stepNow = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    float step = 0.02f;
    bool inStep = false;
    int holds = 0;
    std::int64_t frameCount = 0;

    void beginFrame(float realSeconds);
    /// Enters the next physics step that is due, or leaves the last one and returns false.
    bool nextStep();
};

FrameClock& frameClock();

}  // namespace umber
