/*
 * Animates the menu's set with independent components that share no state. Some work frame by
 * frame from the pointer or the clock, while the model change and the wheel swing are timed by
 * routines. The sprite is fitted to the camera once, at the start.
 */
#include "game/core/classic/showcase.h"

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/element.h"

namespace umber {

void CamRotate::onFrame() {
    // Starting from the press position makes the first drag step zero, so the object doesn't jump.
    if (input::pointerPressed()) prevPos = input::pointerPosition();
    if (!input::pointerHeld()) {
        object().rotateBy({0, speed * time::delta(), 0});
        return;
    }
    const Vec2 pointer = input::pointerPosition();
    // Five pixels make one degree, against the drag: 50 pixels to the right turn it by -10.
    object().rotateBy({0, (pointer.x - prevPos.x) / -5, 0});
    prevPos = pointer;
}

void RobotAnimationDummyControl::onEnable() {
    log::debug("start is here ");
    startRoutine(loop());
}

void RobotAnimationDummyControl::onDisable() {
    // Without this, enabling the component again would run a second loop beside the first.
    stopRoutines();
}

Routine RobotAnimationDummyControl::loop() {
    log::debug("HERE I AM ");
    co_await seconds(delay);
    for (bool toCar = true;; toCar = !toCar) {
        if (anim) anim->setTrigger(toCar ? "robot to car" : "car to robot");
        co_await seconds(5);
    }
}

void RotateWheel::onStart() {
    startRoutine(swing());
}

Routine RotateWheel::swing() {
    co_await seconds(3);
    firstRotate = true;
    co_await seconds(0.5f);
    firstRotate = false;
    secRotate = true;
    co_await seconds(0.5f);
    firstRotate = secRotate = false;
}

void RotateWheel::onFrame() {
    if (!firstRotate && !secRotate) return object().setLocalRotation({});
    const Vec3 goal{0, firstRotate ? 25.f : -25.f, 0};
    // A frame of 0.02 seconds gives 0.002, so the first step from straight covers 0.05 of the 25
    // degrees.
    const float t = std::min(1.f, 0.1f * time::delta());
    object().setLocalRotation(euler(glm::mix(object().localEulerAngles(), goal, t)));
}

void ScrollController::onFrame() {
    if (input::pointerPressed()) {
        isValueChange = false;
        log::debug("MouseDonw");
        return;
    }
    if (isValueChange || !scrollContant) return;
    const Vec2 at = scrollContant->anchoredPosition();
    // Searching from the back finds the greatest height not above the content only if the list
    // ascends: with 0, 100 and 200, a content at 150 snaps to 100. Below them all nothing moves,
    // and the search runs again next frame.
    for (auto height = itemScroll_Posy.rbegin(); height != itemScroll_Posy.rend(); ++height) {
        if (at.y < *height) continue;
        scrollContant->setAnchoredPosition({at.x, *height});
        isValueChange = true;
        return;
    }
}

void ScrollController::onTriggerEnter(Collider& other) {
    log::debug("{}name", other.object().name());
}

Vec2 SpriteResize::fillScale(float halfHeight, float aspect, Vec2 spriteSize) {
    // Half-height 5, aspect 2 and a 4 by 4 sprite give 5.02 by 2.5; the width gets the small
    // extra. Neither side of the sprite may be zero.
    return {2 * halfHeight * aspect / spriteSize.x + 0.02f, 2 * halfHeight / spriteSize.y};
}

void SpriteResize::onStart() {
    auto* sprite = get<SpriteRenderer>();
    const Ref<Camera> camera = Camera::main();
    if (!sprite || !camera) return;
    object().setLocalScale(Vec3(1));
    const Rect pixels = camera->pixelRect();
    const Vec2 scale = fillScale(camera->orthographicSize, pixels.size().x / pixels.size().y, sprite->size);
    object().setLocalScale({scale.x, scale.y, 1});
}

}  // namespace umber
