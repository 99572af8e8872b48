/*
 * Ties each finger or key to the control it pressed, as a grip, and delivers press, drag and
 * release to that control until the grip ends. An update first ends the grips whose control or key
 * has given out, then routes finger events, then looks for newly pressed keys. A finished grip
 * only loses its owner and is erased at the end, so loops over the grips are not disturbed.
 */
#include "engine/ui/touch_router.h"

#include <utility>

#include "engine/render/screen.h"
#include "engine/ui/scroll_view.h"

namespace umber::ui {
namespace {

constexpr float kScrollThreshold = 0.018f;  ///< Share of the screen's height.

void deliver(Control& control, void (Control::*handler)(const Touch&), const Touch& touch) {
    guarded(control, [&] { (control.*handler)(touch); });
}

}  // namespace

void TouchRouter::update() {
    for (Grip& grip : grips_) {
        if (grip.owner && !(grip.owner->isRunning() && grip.owner->takesTouches())) release(grip, true);
        // A key that is both held and newly pressed was let go in between. The old grip has to end
        // here, or isHeld() would turn the new press away.
        if (grip.key && (!input::keyHeld(*grip.key) || input::keyPressed(*grip.key))) release(grip, false);
    }
    for (const FingerEvent& event : input::fingerEvents()) route(event);
    for (int key = 0; key < int(Key::Count); ++key) {
        if (input::keyPressed(Key(key))) pressKey(Key(key));
    }
    std::erase_if(grips_, [](const Grip& grip) { return !grip.owner; });
}

void TouchRouter::route(const FingerEvent& event) {
    using enum FingerEvent::Phase;
    if (event.phase == Down) {
        // Gathered for each press, because handlers run since the last one may have changed what
        // shows.
        display_.gatherScreen();
        return press({event.finger, std::nullopt, display_.controlAt(event.pixel), {event.pixel, event.pixel}});
    }
    for (Grip& grip : grips_) {
        // Grips of keys carry finger 0, so without the first test a real finger 0 would move them.
        if (grip.key || grip.finger != event.finger || !grip.owner) continue;
        if (event.phase != Cancel && grip.owner->isRunning()) drag(grip, event.pixel);
        if (event.phase != Move) release(grip, event.phase == Cancel);
    }
}

void TouchRouter::pressKey(Key key) {
    display_.gatherScreen();
    for (auto item = display_.items().rbegin(); item != display_.items().rend(); ++item) {
        if (!item->control || std::ranges::count(item->control->keys, key) == 0) continue;
        const Vec2 center = item->visibleRect().center();
        // A key works only where a finger could: if something else takes the touch at the
        // control's centre, the search goes on to controls further back.
        if (display_.controlAt(center) == item->control) return press({0, key, item->control, {center, center}});
    }
}

void TouchRouter::press(Grip grip) {
    // A control has one grip at a time; a second finger or key on it is ignored.
    if (!grip.owner || isHeld(*grip.owner)) return;
    grips_.push_back(grip);
    deliver(*grip.owner, &Control::onPress, grip.touch);
}

void TouchRouter::drag(Grip& grip, Vec2 pixel) {
    if (pixel == grip.touch.position) return;
    grip.touch.delta = pixel - std::exchange(grip.touch.position, pixel);
    // This comes before the delivery, so a scroll view that takes over gets this same movement as
    // its first drag.
    if (grip.owner->yieldsToScrolling()) handOverToScrolling(grip);
    if (grip.owner) deliver(*grip.owner, &Control::onDrag, grip.touch);
}

void TouchRouter::handOverToScrolling(Grip& grip) {
    const Vec2 movement = grip.touch.position - grip.touch.start;
    // On a screen 1080 high the finger must be 19.44 pixels from where it started.
    if (length(movement) < kScrollThreshold * screen::size().y) return;
    for (const Object* around = grip.owner->object().parent(); around; around = around->parent()) {
        ScrollView* view = around->get<ScrollView>();
        if (!view || !view->isRunning() || isHeld(*view) || !view->follows(movement)) continue;
        // The old control has to hear of its cancelled release while the grip still names it.
        release(grip, true);
        grip.owner = view;
        return deliver(*view, &Control::onPress, grip.touch);
    }
}

void TouchRouter::release(Grip& grip, bool cancelled) {
    // The owner is cleared before its handler runs, so a second release of the same grip does
    // nothing.
    Control* owner = std::exchange(grip.owner, nullptr).get();
    if (owner)
        deliver(*owner, &Control::onRelease,
                {grip.touch.position, grip.touch.start, {0, 0}, cancelled || !owner->isRunning()});
}

bool TouchRouter::isHeld(const Control& control) const {
    return std::ranges::any_of(grips_, [&](const Grip& grip) { return grip.owner == &control; });
}

}  // namespace umber::ui
