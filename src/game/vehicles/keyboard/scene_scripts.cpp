/*
 * Runs a yard where a figure turns towards clicked points, boards a car and leaves it, while
 * triggers and collisions set off splashes, ramp pushes and coin payments. Boarding and camera
 * meet in PhysicsCharacterController: CarBoarding writes insideVehicle and targetCar, and
 * PlayerTracker reads them every frame to choose what the camera follows. CarBoarding also starts
 * the door swing and resets the figure's walking target. Coins live in the stored preferences, and
 * the label is rewritten from them at each payment.
 */
#include "game/vehicles/keyboard/scene_scripts.h"

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/storage/prefs.h"
#include "game/vehicles/keyboard/car_motor.h"

namespace umber {

void LookAt::onLateFrame() {
    if (target) object().lookAt(target->position());
}

void PlayerTracker::onFrame() {
    if (!camTarget || !playerController) return;
    // Falls back to the figure when it is marked as inside but no car is set.
    camTarget->target = playerController->insideVehicle && playerController->targetCar ? playerController->targetCar
                                                                                        : Ref<Object>(playerController->object());
}

void AnimationPlay::onStart() {
    if (anim) anim->play();
}

// Swaps the two sets of wheels, so that one set is hidden whenever the other is shown. Animators
// are switched on the water set alone.
void chaseenemy::wet(bool inWater) {
    if (wheel) wheel->setActive(inWater);
    if (wheel1) wheel1->setActive(!inWater);
    for (const Ref<Object>& part : Rearwheel)
        if (part) part->setActive(inWater);
    for (const Ref<Object>& part : carwheels)
        if (part) part->setActive(!inWater);
    for (const Ref<Object>& part : Rearwheel)
        if (part)
            if (auto* spinning = part->get<Animator>()) spinning->setEnabled(inWater);
}

void chaseenemy::onTriggerEnter(Collider& other) {
    if (other.object().hasTag("ramp")) onRamp = true;
}

void chaseenemy::onTriggerStay(Collider& other) {
    const bool water = other.object().hasTag("water");
    if (water && watersplash) watersplash->show();
    // Staying in a trigger without the water tag also comes through here and brings back the dry
    // wheels.
    wet(water);
}

void chaseenemy::onTriggerExit(Collider& other) {
    if (other.object().hasTag("ramp")) onRamp = false;
    if (!other.object().hasTag("water")) return;
    if (watersplash) watersplash->hide();
    for (const Ref<Object>& part : Rearwheel)
        if (part)
            if (auto* spinning = part->get<Animator>()) spinning->setEnabled(false);
}

// The trigger callbacks just flip the flag; the push is repeated on every physics step while it is
// set.
void chaseenemy::onStep() {
    if (!onRamp) return;
    if (auto* body = get<RigidBody>()) body->addForce(object().forward() * 10000.f + kUp * 3000.f);
}

void moneyadd::pay(int amount, int effect) {
    const int total = prefs::getInt("Coins") + amount;
    prefs::setInt("Coins", total);
    if (coins) coins->setText(std::to_string(total));
    // An effect index outside the list, or an empty slot, skips the effect; the coins are already
    // stored by then.
    if (effect >= 0 && effect < int(particl.size()) && particl[effect]) {
        // Hidden first, so that showing it starts it afresh even if it is still visible from the
        // last payment.
        particl[effect]->hide();
        particl[effect]->show();
    }
}

void moneyadd::rearm() {
    oncetime = false;
    if (!particl.empty() && particl[0]) particl[0]->hide();
}

// A "Ring" plays the sound and starts the pause, while a "Ring1" also pays 50. The oncetime lock
// is shared with the ball collisions, so a ring blocks a ball payment too until rearm() runs 1.5 s
// later.
void moneyadd::onTriggerEnter(Collider& other) {
    if (oncetime) return;
    const bool ring = other.object().hasTag("Ring"), bonus = other.object().hasTag("Ring1");
    if (!ring && !bonus) return;
    oncetime = true;
    if (sound) sound->hide(), sound->show();
    if (bonus) pay(50, 2);
    callLater("wait", 1.5f, &moneyadd::rearm);
}

void moneyadd::onCollisionEnter(const Collision& collision) {
    Object& ball = collision.object;
    if (oncetime || !ball.hasTag("Ball")) return;
    const float speed = glm::length(collision.relativeVelocity);
    // Tested before the lock is taken, so a soft touch does not block the harder hit that follows
    // it.
    if (speed <= 10) return;
    oncetime = true;
    // The kick upwards grows with the impact: at a speed of 20 it is 460.
    if (collision.body) collision.body->addForce(kUp * 23.f * speed);
    if (sound) sound->hide(), sound->show();
    pay(10, 0);
    callLater("wait", 1.75f, &moneyadd::rearm);
}

void CharacterDriverController::onStart() {
    // All targets start at the figure's own place, which leaves nothing to turn towards before the
    // first click.
    movementTargetPosition = attackPos = lookAtPos = position();
    if (help) help->setText(kHelp);
}

void CharacterDriverController::onFrame() {
    const Ref<Camera> camera = Camera::main();
    // Gives a point only if the first thing hit within 500 units belongs to the floor, so a click
    // on an object standing in front of the floor is ignored.
    const auto pointed = [&]() -> std::optional<Vec3> {
        if (!camera || !floorPlane) return std::nullopt;
        const auto hit = physics::raycast(camera->screenRay(input::pointerPosition()), 500);
        if (!hit || !hit->object->isInside(*floorPlane)) return std::nullopt;
        return hit->point;
    };
    if (!input::keyHeld(Key::LeftAlt)) {
        if (input::pointerPressed())
            if (const auto at = pointed()) movementTargetPosition = *at, wasAttacking = false;
        const bool right = input::keyHeld(Key::MouseRight);
        // Compared with the last stored state, so holding the button acts once per press.
        if (right && !rightButtonDown)
            if (const auto at = pointed()) {
                movementTargetPosition = position();
                // Placed 20 units out in the clicked direction, which keeps the heading steady
                // however near the click was.
                attackPos = position() + normalized(*at - position()) * 20.f;
                if (animator) animator->setTrigger("Use"), animator->setBool("Idling", true);
                wasAttacking = true;
            }
        rightButtonDown = right;
    }
    if (animator) {
        if (input::keyPressed(Key::P)) animator->setTrigger("Pain");
        if (input::keyPressed(Key::A)) animator->setInt("Death", 1);
        if (input::keyPressed(Key::B)) animator->setInt("Death", 2);
        if (input::keyPressed(Key::C)) animator->setInt("Death", 3);
        if (input::keyPressed(Key::N)) animator->setTrigger("NonCombat");
        animator->setInt("WeaponState", WeaponState);
    }
    Vec3 toward = wasAttacking ? attackPos - position() : movementTargetPosition - position();
    // Height is dropped, so the figure turns about the vertical and does not tilt.
    toward.y = 0;
    const float left = glm::length(toward);
    // A shorter vector gives no dependable direction, so the present heading is kept.
    if (left > 0.05f) {
        const Quat goal = lookRotation(toward);
        // Capped at 1 so that a long frame does not overshoot: at rotateSpeed 20, a frame of 0.05
        // s already completes the turn.
        object().setRotation(glm::slerp(object().rotation(), goal, std::min(1.f, rotateSpeed * time::delta())));
    }
    if (animator) animator->setBool("Idling", wasAttacking || left < 0.5f);
}

}  // namespace umber

namespace umber {

// Null when there is no car, no entry point or no object in the first one; onFrame then does
// nothing.
Object* CarBoarding::entry() const {
    if (!doors || doors->entryPoints.empty()) return nullptr;
    return doors->entryPoints.front().entryPoint.get();
}

void CarBoarding::onFrame() {
    Object* door = entry();
    if (!person || !door) return;
    const bool inside = person->insideVehicle;
    // Measured on the ground plane, so a difference in height does not count against reach.
    const bool near = glm::distance(flattened(position()), flattened(door->position())) <= reach;
    if (button) button->setActive(inside || near);
    if (driving) driving->setActive(inside);
    // Inside, the figure rides along at the door, so that it steps out where the car now stands.
    if (inside) object().setPosition(flattened(door->position()) + kUp * position().y);
    const bool asked = input::keyPressed(Key::MouseRight) || input::buttonPressed("EnterExit");
    // Being near matters for getting in; from inside, a press is accepted wherever the figure is.
    if (!asked || (!inside && !near)) return;
    // `inside` still holds the state before the press. On boarding it is false, so the figure is
    // hidden and the door plays its enter curve; on leaving, both are reversed.
    person->insideVehicle = !inside;
    person->targetCar = inside ? Ref<Object>() : Ref<Object>(doors->object());
    if (figure) figure->setActive(inside);
    doors->swing(0, !inside);
    // Whatever way it was walking before, it stands still where it got out.
    if (auto* walker = get<CharacterDriverController>()) walker->movementTargetPosition = position();
}

}  // namespace umber
