/*
 * Writes touches into the named input axes: turning the view adds to the mouse axes, while a stick
 * sets its own pair through tilt(). A touch layout shows and enables these controls by number.
 */
#include "engine/ui/touch_kit.h"

#include "engine/input/input.h"
#include "engine/render/screen.h"

namespace umber::ui {

void turnView(const Touch& touch) {
    // Both axes are divided by the height: 108 pixels on a screen 1080 high add 4.5 either way.
    const Vec2 amount = touch.delta * kLookPerScreenHeight / float(screen::size().y);
    input::addToAxis("Mouse X", amount.x);
    input::addToAxis("Mouse Y", amount.y);
}

void Stick::setAnswering(bool answering) {
    answering_ = answering;
    // When the stick is not running, onEnable() applies the stored state later.
    if (isRunning()) blockAxes(!answering);
}

Vec2 Stick::pixelFor(Vec2 value) const {
    // The reverse of tilt(): with a dead zone of 0.12 and a reach of 110, a value of 0.5 lies at
    // 0.56 of the reach, 61.6 units out.
    const Vec2 offset = normalized(value) * lerp(deadZone, 1, length(value)) * reach;
    return object().toWorldPoint({element().localRect().center() + offset, 0});
}

void Stick::onDrag(const Touch& touch) {
    tilt(clampLength((element().toLocal(touch.position) - element().localRect().center()) / reach, 1));
}

void Stick::onDisable() {
    tilt({0, 0});
    // A block left behind would keep the axes from answering their keys.
    blockAxes(false);
}

void Stick::blockAxes(bool blocked) {
    input::setAxisBlocked(horizontalAxis, blocked);
    input::setAxisBlocked(verticalAxis, blocked);
}

void Stick::tilt(Vec2 share) {
    const Vec2 value = normalized(share) * inverseLerp(deadZone, 1, length(share));
    input::setAxis(horizontalAxis, value.x);
    input::setAxis(verticalAxis, value.y);
    if (knob) knob->setAnchoredPosition(share * reach);
}

void TouchLayout::switchZones(std::initializer_list<int> numbers, bool on) const {
    const auto change = [on](const Ref<TouchZone>& zone) {
        if (!zone) return;
        zone->setShown(on);
        zone->setAnswering(on);
    };
    for (int number : numbers) {
        if (number < 0) continue;
        if (size_t(number) < zones.size()) change(zones[number]);
        if (size_t(number) < sharing.size())
            for (const Ref<TouchZone>& zone : sharing[number]) change(zone);
    }
}

void TouchLayout::switchStick(int number, bool on) const {
    // Unlike the zones, a number without a stick is not skipped: at() throws.
    stick(number).setShown(on);
    stick(number).setAnswering(on);
}

}  // namespace umber::ui
