/*
 * Moves a character over surfaces at any angle by treating myNormal as its up direction. Each step
 * pushes the body against that normal, and each frame a ray cast the opposite way finds the
 * surface whose normal myNormal then eases towards. Jumping at a wall within range starts a
 * routine that carries the pose onto it, and the jumping flag suspends steering until the routine
 * ends.
 */
#include "game/player/moves/wall_walker.h"

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"

namespace umber {

void QM_CharController::onStart() {
    myNormal = object().up();
    if (!rbody) rbody = get<RigidBody>();
    if (!boxCollider) boxCollider = get<BoxCollider>();
    if (rbody) {
        rbody->setFrozenRotation({true, true, true});
        // World gravity would pull the character off walls and ceilings; onStep supplies the pull
        // instead.
        rbody->setUseGravity(false);
    }
    if (boxCollider) distGround = boxCollider->size().y - boxCollider->center().y;
}

void QM_CharController::onStep() {
    // Scaled by mass so that the acceleration equals gravity whatever the body weighs.
    if (rbody) rbody->addForce(-gravity * rbody->mass() * myNormal);
}

Quat QM_CharController::uprightFacing(Vec3 up) const {
    // Keeps the heading while tilting to the new up: right (1,0,0) and up (0,1,0) give a forward
    // of (0,0,1), the axis that walking moves along.
    return lookRotation(glm::cross(object().right(), up), up);
}

Pose QM_CharController::wallLanding(Vec3 point, Vec3 normal) const {
    return {point + normal * (distGround + 0.5f), uprightFacing(normal)};
}

void QM_CharController::onFrame() {
    if (jumping) return;
    const float dt = time::delta();
    if (input::buttonPressed("Jump")) {
        // A wall ahead takes precedence; the button becomes a hop along myNormal only when this
        // ray misses.
        if (const auto wall = physics::raycast(position(), object().forward(), jumpRange, LayerMask::all(), Triggers::Ignore))
            return jumpToWall(wall->point, wall->normal);
        if (isGrounded && rbody) rbody->setVelocity(rbody->velocity() + jumpSpeed * myNormal);
    }
    object().rotateBy({0, input::axis("Horizontal") * turnSpeed * dt, 0});
    if (const auto ground = physics::raycast(position(), -myNormal, kInfinity, LayerMask::all(), Triggers::Ignore)) {
        isGrounded = ground->distance <= distGround + deltaGround;
        surfaceNormal = ground->normal;
    } else {
        isGrounded = false;
        // With no surface below, the character eases back to the world's upright.
        surfaceNormal = kUp;
    }
    // At a lerpSpeed of 10, a frame of 0.02 s covers a fifth of the way; the clamp stops frames
    // longer than 0.1 s from overshooting.
    myNormal = normalized(glm::mix(myNormal, surfaceNormal, std::clamp(lerpSpeed * dt, 0.f, 1.f)));
    object().setRotation(glm::slerp(object().rotation(), uprightFacing(myNormal), std::clamp(lerpSpeed * dt, 0.f, 1.f)));
    object().setPosition(position() + object().rotation() * Vec3(0, 0, input::axis("Vertical") * moveSpeed * dt));
}

void QM_CharController::jumpToWall(Vec3 point, Vec3 normal) {
    jumping = true;
    // Kinematic, so that the push from onStep does not disturb the interpolated pose.
    if (rbody) rbody->setKinematic(true);
    startRoutine(jumpTime(object().pose(), wallLanding(point, normal), normal));
}

Routine QM_CharController::jumpTime(Pose from, Pose to, Vec3 normal) {
    for (float t = 0;;) {
        t += time::delta();
        if (t >= 1) break;
        object().setPose(glm::mix(from.position, to.position, t), glm::slerp(from.rotation, to.rotation, t));
        co_await nextFrame();
    }
    object().setPose(to);
    // Set before the body is released, or the pull and the ground ray would still point towards
    // the old surface.
    myNormal = normal;
    if (rbody) rbody->setKinematic(false);
    jumping = false;
}

}  // namespace umber
