/*
 * Finds the point under the crosshair each frame and splits the direction from gun to point in
 * two. The pitch goes to the animator at once, while the twist is kept for onAnimatorIk, which
 * turns the waist on top of the animated pose.
 */
#include "game/player/guns/gun_aim.h"

#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "game/core/state/global_constant.h"
#include "game/player/control/character_info.h"
#include "game/player/control/third_person_user_control.h"

namespace umber {
namespace {

constexpr float kRangeRate = 12;  ///< Share of a change of range made up in a second.

}  // namespace

void GunAim::onWake() {
    animator_ = require<Animator>();
    control_ = require<ThirdPersonUserControl>();
}

void GunAim::onFrame() {
    animator_->setInt("Gun", GlobalConstant::CurrrentGun);
    animator_->setBool("Carrying", GlobalConstant::isMoving || GlobalConstant::isFastRunnig);
    if (!GlobalConstant::isShootControlOn || !control_->m_Cam) return;

    // The rig above the camera, so that the kick of a shot is not aimed after.
    const Object& view = control_->m_Cam->root();
    const Ray sight{view.position(), view.forward()};
    const Vec3 gun = position() + kUp * gunHeight + view.right() * gunSide;
    const auto hit = physics::raycast(sight, farthest, targets, Triggers::Ignore);
    // The floor keeps the point ahead of the gun: with the camera 3 m from it and nearest at 5, a
    // wall 4 m away counts as 8 m.
    const float range = std::max(hit ? hit->distance : farthest, distance(sight.origin, gun) + nearest);
    range_ = lerp(range_, range, time::delta() * kRangeRate);

    const Vec3 line = object().toLocalDirection(normalized(sight.at(range_) - gun));
    twist_ = std::clamp(yawOf(line), -maxTwist, maxTwist);
    // The clamp keeps rounding from pushing asin out of its domain. Aiming up gives a negative
    // pitch.
    animator_->setFloat("AimPitch", -degrees(std::asin(std::clamp(line.y, -1.f, 1.f))));
}

void GunAim::onAnimatorIk() {
    // Scaled by the clip's weight, so a twist left from earlier fades out with the aiming pose.
    const float twist = twist_ * animator_->getFloat("Aiming");
    if (twist == 0) return;
    Object& waist = *control_->charInfo->bagParent->parent();
    waist.setRotation(axisAngle(kUp, twist) * waist.rotation());
}

}  // namespace umber
