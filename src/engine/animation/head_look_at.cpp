/*
 * Eases a direction in the object's space toward the target, or toward the main camera's view, and
 * turns the avatar's head along it. The direction's length serves as interest, so the turn fades
 * in and out with it.
 */
#include "engine/animation/head_look_at.h"

#include "engine/animation/animator.h"
#include "engine/render/camera.h"

namespace umber {

void HeadLookAt::onEnable() {
    direction_ = velocity_ = {};
}

void HeadLookAt::onAnimatorIk() {
    if (!animator_) animator_ = get<Animator>();
    Avatar* avatar = animator_->avatar();
    if (!avatar || !avatar->head) return;
    const Vec3 eyes = avatar->head->position();
    direction_ = smoothDamp(direction_, wantedDirection(eyes), velocity_, smoothTime, time::delta());
    const float interest = length(direction_);
    // Too short a direction is skipped before the division. At length 0.5 and the default weight,
    // the head turns with weight 0.35.
    if (interest > 0.01f) avatar->lookAt(eyes + object().toWorldDirection(direction_ / interest), weight * interest);
}

Vec3 HeadLookAt::wantedDirection(Vec3 eyes) const {
    const Ref<Camera> camera = Camera::main();
    if (!target && !camera) return {};
    const Vec3 way =
        object().toLocalDirection(target ? normalized(target->position() - eyes) : camera->object().forward());
    return angleBetween(way, kForward) > giveUpAngle ? Vec3() : way;
}

}  // namespace umber
