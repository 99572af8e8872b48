#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "engine/input/key.h"
#include "engine/math/math.h"

namespace umber {

using FingerId = std::int64_t;

/// Pixels count from the lower left corner of the screen, with y up, here as everywhere in the engine.
struct FingerEvent {
    enum class Phase { Down, Move, Up, Cancel };

    Phase phase;
    FingerId finger;
    Vec2 pixel;
};

/// "Pressed" is true for one frame, and inside step callbacks for exactly one step, however frames and steps fall.
/// "Held" includes that frame and that step even when the press is already over.
namespace input {

/// The stick, a key pair or the frame's drag; 0 for a name that nothing has written.
float axis(std::string_view name);
bool buttonHeld(std::string_view name);
bool buttonPressed(std::string_view name);
bool keyHeld(Key key);
bool keyPressed(Key key);

/// The pointer is the mouse or the first finger, whatever it lands on.
bool pointerHeld();
bool pointerPressed();
Vec2 pointerPosition();
/// What the fingers did since the last frame, in order.
std::span<const FingerEvent> fingerEvents();

/// W, A, S, D and the arrows are bound to "Horizontal" and "Vertical" from the start.
void bindAxis(std::string_view name, Key negative, Key positive);
void bindButton(std::string_view name, Key key);

/// Several controls may hold one button; it is up when the last has let go.
void holdButton(std::string_view name);
void releaseButton(std::string_view name);
/// Lasts until it is set again.
void setAxis(std::string_view name, float value);
/// Lasts for this frame.
void addToAxis(std::string_view name, float amount);
/// A blocked axis reads 0, also from its keys.
void setAxisBlocked(std::string_view name, bool blocked);

/// What the window reports. It takes effect at the start of the next frame.
void fingerDown(FingerId finger, Vec2 pixel);
/// A finger that is not down only moves the pointer, as a hovering mouse does.
void fingerMove(FingerId finger, Vec2 pixel);
void fingerUp(FingerId finger, Vec2 pixel);
/// False for a name that keyNamed() does not know.
bool key(std::string_view name, bool down);
/// Lifts every finger and key without clicking anything, as when the window loses focus.
void releaseAll();

}  // namespace input

/// Turns the window's reports into the state of one frame.
class InputSystem {
public:
    InputSystem();
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    void beginFrame();
    /// These bracket the step callbacks of each physics step.
    void beginStep();
    void endStep();
    /// Forgets presses that no step has seen, so that those made during a pause do not fire after it.
    void dropLatchedPresses();
};

}  // namespace umber
