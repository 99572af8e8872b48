/*
 * Queues what the window reports and, at the start of a frame, turns it into the key, button and
 * pointer state that the getters read. All of it sits in one state that the free functions and
 * InputSystem share. A press sets one flag for the frame and one for the steps; which of them a
 * getter reads depends on whether it runs between beginStep() and endStep(). Writes to named
 * buttons and axes skip the queues and take effect at once.
 */
#include "engine/input/input.h"

#include <array>
#include <bitset>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace umber {
namespace {

struct Switch {
    int holders = 0;
    bool pressedForFrame = false;
    bool pressedForStep = false;

    void hold() {
        ++holders;
        pressedForFrame = pressedForStep = true;
    }
    // A release without a matching hold leaves the count at 0; a negative count would swallow the
    // next hold.
    void release() { holders = std::max(holders - 1, 0); }
};

struct Axis {
    float value = 0;
    float frameAmount = 0;
    bool blocked = false;
    std::vector<std::pair<Key, Key>> keys;
};

struct KeyEvent {
    Key key;
    bool down;
};

constexpr size_t kKeyCount = size_t(Key::Count);

struct State {
    std::map<std::string, Switch, std::less<>> buttons;
    std::map<std::string, Axis, std::less<>> axes;
    std::vector<std::pair<Key, std::string>> buttonKeys;
    std::array<Switch, kKeyCount> keys;
    Switch pointer;
    std::optional<FingerId> pointerFinger;
    Vec2 pointerPosition;
    std::vector<FingerEvent> fingerEvents;
    bool inStep = false;

    std::vector<FingerEvent> queuedFingers;
    std::vector<KeyEvent> queuedKeys;
    std::map<FingerId, Vec2> fingersDown;
    std::bitset<kKeyCount> keysDown;
};

State state;

// Finds a known name without building a string. An unknown one gets a default entry, even when it
// is only being read.
template <class Map>
auto& entry(Map& map, std::string_view name) {
    const auto found = map.find(name);
    return found != map.end() ? found->second : map[std::string(name)];
}

bool pressed(const Switch& control) {
    return state.inStep ? control.pressedForStep : control.pressedForFrame;
}

bool held(const Switch& control) {
    return control.holders > 0 || pressed(control);
}

void clearOnEverySwitch(bool Switch::*flag) {
    for (auto& [name, button] : state.buttons) button.*flag = false;
    for (Switch& key : state.keys) key.*flag = false;
    state.pointer.*flag = false;
}

void queueKey(Key key, bool down) {
    if (state.keysDown[size_t(key)] == down) return;  // The keyboard repeats a held key.
    state.keysDown[size_t(key)] = down;
    state.queuedKeys.push_back({key, down});
}

void applyKey(KeyEvent event) {
    const auto change = event.down ? &Switch::hold : &Switch::release;
    (state.keys[size_t(event.key)].*change)();
    for (const auto& [key, button] : state.buttonKeys) {
        if (key == event.key) (entry(state.buttons, button).*change)();
    }
}

void followPointer(const FingerEvent& event) {
    using enum FingerEvent::Phase;
    // While one finger is followed, the others are ignored. Once it lifts, another finger still
    // down can move the pointer but does not press it.
    if (state.pointerFinger && *state.pointerFinger != event.finger) return;
    state.pointerPosition = event.pixel;
    if (event.phase == Down) {
        state.pointerFinger = event.finger;
        state.pointer.hold();
    } else if (event.phase != Move) {
        state.pointerFinger.reset();
        state.pointer.release();
    }
}

}  // namespace

namespace input {

float axis(std::string_view name) {
    const Axis& axis = entry(state.axes, name);
    if (axis.blocked) return 0;
    float value = axis.value;
    for (const auto& [negative, positive] : axis.keys) value += float(keyHeld(positive)) - float(keyHeld(negative));
    // With a value of 0.5 and the positive key held, 1.5 is clamped to 1; a frame amount of 3 then
    // makes it 4, because that part is added after the clamp.
    return std::clamp(value, -1.f, 1.f) + axis.frameAmount;
}

bool buttonHeld(std::string_view name) {
    return held(entry(state.buttons, name));
}
bool buttonPressed(std::string_view name) {
    return pressed(entry(state.buttons, name));
}
bool keyHeld(Key key) {
    return held(state.keys.at(size_t(key)));
}
bool keyPressed(Key key) {
    return pressed(state.keys.at(size_t(key)));
}
bool pointerHeld() {
    return held(state.pointer);
}
bool pointerPressed() {
    return pressed(state.pointer);
}
Vec2 pointerPosition() {
    return state.pointerPosition;
}
std::span<const FingerEvent> fingerEvents() {
    return state.fingerEvents;
}

void bindAxis(std::string_view name, Key negative, Key positive) {
    entry(state.axes, name).keys.emplace_back(negative, positive);
}

void bindButton(std::string_view name, Key key) {
    state.buttonKeys.emplace_back(key, name);
}
void holdButton(std::string_view name) {
    entry(state.buttons, name).hold();
}
void releaseButton(std::string_view name) {
    entry(state.buttons, name).release();
}
void setAxis(std::string_view name, float value) {
    entry(state.axes, name).value = value;
}
void addToAxis(std::string_view name, float amount) {
    entry(state.axes, name).frameAmount += amount;
}
void setAxisBlocked(std::string_view name, bool blocked) {
    entry(state.axes, name).blocked = blocked;
}

void fingerDown(FingerId finger, Vec2 pixel) {
    // A second Down without an Up first cancels the old touch; otherwise the pointer would gain
    // two holders and a single Up would leave it held.
    if (state.fingersDown.contains(finger)) state.queuedFingers.push_back({FingerEvent::Phase::Cancel, finger, pixel});
    state.fingersDown[finger] = pixel;
    state.queuedFingers.push_back({FingerEvent::Phase::Down, finger, pixel});
}

void fingerMove(FingerId finger, Vec2 pixel) {
    if (const auto found = state.fingersDown.find(finger); found != state.fingersDown.end()) found->second = pixel;
    state.queuedFingers.push_back({FingerEvent::Phase::Move, finger, pixel});
}

void fingerUp(FingerId finger, Vec2 pixel) {
    // When a finger lifts after releaseAll() has cancelled it, it is no longer known here, so its
    // touch does not end twice.
    if (state.fingersDown.erase(finger)) state.queuedFingers.push_back({FingerEvent::Phase::Up, finger, pixel});
}

bool key(std::string_view name, bool down) {
    const auto known = keyNamed(name);
    if (known) queueKey(*known, down);
    return known.has_value();
}

void releaseAll() {
    for (const auto& [finger, pixel] : state.fingersDown) {
        state.queuedFingers.push_back({FingerEvent::Phase::Cancel, finger, pixel});
    }
    state.fingersDown.clear();
    // queueKey() skips the keys that are already up. Buttons held through holdButton() and values
    // from setAxis() stay as they are.
    for (size_t key = 0; key < kKeyCount; ++key) queueKey(Key(key), false);
}

}  // namespace input

InputSystem::InputSystem() {
    // The state outlives any one InputSystem, so it is reset here, before the bindings, which the
    // reset would erase.
    state = {};
    input::bindAxis("Horizontal", Key::A, Key::D);
    input::bindAxis("Horizontal", Key::Left, Key::Right);
    input::bindAxis("Vertical", Key::S, Key::W);
    input::bindAxis("Vertical", Key::Down, Key::Up);
}

void InputSystem::beginFrame() {
    // Only the frame's flags are cleared. The flags for steps must survive a frame that runs no
    // step, or its presses would never reach one.
    clearOnEverySwitch(&Switch::pressedForFrame);
    for (auto& [name, axis] : state.axes) axis.frameAmount = 0;

    for (KeyEvent event : state.queuedKeys) applyKey(event);
    state.queuedKeys.clear();
    // The swap hands over the new events and the clear then drops the last frame's, so a span
    // taken from fingerEvents() must not be kept across frames.
    state.fingerEvents.swap(state.queuedFingers);
    state.queuedFingers.clear();
    for (const FingerEvent& event : state.fingerEvents) followPointer(event);
}

void InputSystem::beginStep() {
    state.inStep = true;
}

void InputSystem::endStep() {
    state.inStep = false;
    // When a frame runs two steps, the first sees the press and the second does not.
    dropLatchedPresses();
}

void InputSystem::dropLatchedPresses() {
    clearOnEverySwitch(&Switch::pressedForStep);
}

}  // namespace umber
