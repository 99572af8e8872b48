/*
 * Hands tweens to the current world's scheduler and builds those that move, scale or turn an
 * object. These run on fixed channels, so a new move replaces the object's earlier move but leaves
 * its scaling alone.
 */
#include "engine/scene/tween.h"

#include "engine/scene/world.h"

// glm::mix does not clamp, which the eases that overshoot rely on.
namespace umber {

void tween(Object& target, Tween how, std::function<void(float)> apply, const char* channel) {
    World::current().scheduler().addTween(target, std::move(how), std::move(apply), channel);
}

void tweenLocalPosition(Object& target, Vec3 to, Tween how) {
    // The start is read when the tween is added, not when its delay ends, so a move made during
    // the delay is overwritten by a blend from the older position.
    const auto move = [&target, from = target.localPosition(), to](float t) {
        target.setLocalPosition(glm::mix(from, to, t));
    };
    tween(target, std::move(how), move, "position");
}

void tweenLocalScale(Object& target, Vec3 to, Tween how) {
    const auto grow = [&target, from = target.localScale(), to](float t) {
        target.setLocalScale(glm::mix(from, to, t));
    };
    tween(target, std::move(how), grow, "scale");
}

void tweenLocalEuler(Object& target, Vec3 from, Vec3 to, Tween how) {
    const auto turn = [&target, from, to](float t) { target.setLocalRotation(euler(glm::mix(from, to, t))); };
    tween(target, std::move(how), turn, "rotation");
}

void cancelTweens(const Object& target) {
    World::current().scheduler().cancelTweens(target);
}

}  // namespace umber
