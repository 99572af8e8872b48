/*
 * Keeps one clock for the whole program and answers the time functions from it. Each frame,
 * beginFrame() moves the time on, then nextStep() is called until it returns false; after a true
 * result, now() and delta() speak for the step.
 */
#include "engine/scene/time.h"

#include "engine/math/math.h"
#include "engine/scene/frame_clock.h"

namespace umber {
namespace {

/// A longer frame slows the game down instead of piling up catch-up steps.
constexpr float kLongestFrame = 0.1f;
constexpr float kShortestStep = 0.001f;

constinit FrameClock state;

}  // namespace

FrameClock& frameClock() {
    return state;
}

void FrameClock::beginFrame(float realSeconds) {
    unscaledDelta = std::clamp(realSeconds, 0.f, kLongestFrame);
    delta = holds > 0 ? 0 : unscaledDelta * scale;
    unscaledNow += unscaledDelta;
    now += delta;
    ++frameCount;
}

bool FrameClock::nextStep() {
    // With a step of 0.02, stepNow at 1.00 and now at 1.05, two calls step to 1.02 and 1.04. The
    // third returns false, and stepFraction() is then 0.5.
    inStep = delta > 0 && stepNow + step <= now;
    if (inStep) stepNow += step;
    return inStep;
}

namespace time {

float now() {
    return float(state.inStep ? state.stepNow : state.now);
}
float delta() {
    return state.inStep ? state.step : state.delta;
}
float unscaledNow() {
    return float(state.unscaledNow);
}
float unscaledDelta() {
    return state.unscaledDelta;
}
std::int64_t frameCount() {
    return state.frameCount;
}
float scale() {
    return state.scale;
}
void setScale(float scale) {
    state.scale = std::max(scale, 0.f);
}
float step() {
    return state.step;
}
void setStep(float seconds) {
    // A step of zero would keep nextStep() from ever catching up and make stepFraction() divide by
    // zero.
    state.step = std::max(seconds, kShortestStep);
}
bool inStep() {
    return state.inStep;
}
float stepFraction() {
    return clamp01(float(state.now - state.stepNow) / state.step);
}

Hold::Hold() {
    ++state.holds;
}
Hold::~Hold() {
    --state.holds;
}

}  // namespace time
}  // namespace umber
