#pragma once

#include <cstdint>

/// Game time, in seconds. It is constant within a frame; inside a physics step, now() and delta() are the step's.
namespace umber::time {

float now();
float delta();
/// Unaffected by the scale and by holds.
float unscaledNow();
float unscaledDelta();
std::int64_t frameCount();

/// 0 pauses steps and scaled waits. The scale survives scene loads.
float scale();
void setScale(float scale);

/// The length of a physics step.
float step();
void setStep(float seconds);
bool inStep();
/// How far the frame's time lies past the last step, as 0..1 of a step.
float stepFraction();

/// Holds game time still for as long as it lives, without touching the scale.
class Hold {
public:
    Hold();
    ~Hold();
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;
};

}  // namespace umber::time
